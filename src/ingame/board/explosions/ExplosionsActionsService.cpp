/*
 * Turns cells to check into explosions and runs each one to the point where the bubble leaves the
 * board. CheckForExplosions asks the finder for match groups and islands, and
 * TryExplodeBubbleInIndex is the gate that admits a bubble once, marks it and starts the sequence
 * for its view type. Chains to neighbours and bomb areas spread synchronously through that same
 * gate, while the coroutines play the animations and free the cells later. The IsExploding mark is
 * what ends the recursion, so it has to be set before anything spreads.
 */
#include "ingame/board/explosions/ExplosionsActionsService.h"

#include "engine/content/Record.h"
#include "engine/tasks/Waits.h"
#include "ingame/board/bubbles/BombBubbleViews.h"
#include "ingame/board/bubbles/MissionTargetBubbleView.h"
#include "ingame/board/bubbles/NormalBubbleView.h"
#include "ingame/board/bubbles/PowerUpBubbleViews.h"
#include "ingame/board/explosions/BombAreas.h"

#include <algorithm>
#include <array>
#include <chrono>

namespace quillmoor {
namespace {

constexpr float MILLISECONDS_PER_SECOND = 1000.0f;

/// Up, right, down, left: the order in which a bubble's explosion sets off its neighbours.
constexpr std::array<BoardIndex, 4> CHAIN_NEIGHBOURS{BoardIndex::Up, BoardIndex::Right, BoardIndex::Down,
                                                     BoardIndex::Left};

} // namespace

ExplosionsActionsService::ExplosionsActionsService(quill::Injector& in)
    : _cells(in), _cellsActions(in), _bubblesFactory(in), _lifeCycles(in), _finder(in), _bombsCreator(in),
      _movesCounter(in), _moves(in), _data(in), _missionFlights(in), _gravitySettings(in), _log(in) {}

// Match groups go first, then the shot's sensitive neighbours, then islands. The island search
// treats exploding bubbles as gone, so it has to run after the matches have been marked to find
// what they cut off.
void ExplosionsActionsService::CheckForExplosions() {
    if (_data->IndexesToCheckForExplosions().empty()) {
        return;
    }
    // The finder empties the list it is given, and explosions may queue more cells meanwhile, so
    // it works on a copy.
    std::vector<BoardIndex> toCheck = _data->IndexesToCheckForExplosions();
    for (std::vector<BoardIndex>& group : _finder->GetExplosionsByMatch(toCheck, nullptr)) {
        ExplodeMatchGroup(std::move(group));
    }
    CheckUserBubbleSensitiveNeighbors();
    for (const BoardIndex index : _finder->GetExplosionsByIslands()) {
        TryExplodeBubbleInIndex({index, ExplosionTrigger::MATCH});
    }
    // Cells queued by this check's own explosions are covered by it.
    _data->IndexesToCheckForExplosions().clear();
}

// Keeps repeats out of the queue. The finder removes one entry for each member of a group, so a
// second entry for the same cell could make it report the same group again.
void ExplosionsActionsService::AddIndexToCheck(BoardIndex index) {
    std::vector<BoardIndex>& queue = _data->IndexesToCheckForExplosions();
    if (std::find(queue.begin(), queue.end(), index) == queue.end()) {
        queue.push_back(index);
    }
}

// Takes the group by value because it reorders it: with the bomb in B, the group A, B, C, D
// explodes as A, C, D, B. Listeners get the reordered group before any of its bubbles is marked as
// exploding.
void ExplosionsActionsService::ExplodeMatchGroup(std::vector<BoardIndex> group) {
    const auto [bombType, bombIndex] = _bombsCreator->OnMatchExploding(group);
    const bool createsBomb = bombType != BombType::NA;
    // The bubble that becomes the bomb explodes last, after the others have started gathering to it. A
    // group without a bomb is told the zero cell, and that cell goes last too, so that the order of a
    // group's explosions follows one rule whatever its size.
    if (const auto found = std::find(group.begin(), group.end(), bombIndex); found != group.end()) {
        group.erase(found);
        group.push_back(bombIndex);
    }
    _onMatchOrBombExploded(group);
    const glm::vec3 bombPosition{_cells->BoardIndexToPosition(bombIndex), 0.0f};
    for (const BoardIndex index : group) {
        TryExplodeBubbleInIndex({index, createsBomb, bombPosition, ExplosionTrigger::MATCH});
    }
}

// Lets a shot set off sensitive bubbles beside it even when it completes no match. The flag falls
// only after a full pass, so a call that returns early leaves the check open for later in the
// move; ResetDataOnMoveFinished raises it again.
void ExplosionsActionsService::CheckUserBubbleSensitiveNeighbors() {
    // Outside a move the shot bubble is history, and its pooled state may hold another bubble by now.
    if (!_shouldCheckUserBubbleSensitiveNeighbors || !_moves->IsDuringMove()) {
        return;
    }
    const BubbleStateData* shot = _moves->MoveBubble();
    if (shot == nullptr || shot->ActivePowerUp != PcType::NONE) {
        return;
    }
    for (const BubbleStateData* neighbour : _cells->GetNeighborsBubblesStates(shot->Position)) {
        if (neighbour->ShouldExplodeByNeighborExplodes() && !neighbour->IsExploding && !neighbour->IsMoving) {
            TryExplodeBubbleInIndex({CellUnder(neighbour->Position), ExplosionTrigger::MATCH});
            // The shot goes together with the neighbour it set off. With a second sensitive
            // neighbour this call is simply refused, as the shot is already marked.
            TryExplodeBubbleInIndex({CellUnder(shot->Position), ExplosionTrigger::MATCH});
        }
    }
    _shouldCheckUserBubbleSensitiveNeighbors = false;
}

// Returns true only if this call started an explosion. An empty cell, a moving bubble, or one
// already exploding or turning into a bomb is refused, so callers may pass any cell, including
// repeats and cells that GetCell does not find.
bool ExplosionsActionsService::TryExplodeBubbleInIndex(IndexExplosionData explosionData) {
    const InGameCellStateBase* cell = _cells->GetCell(explosionData.Index);
    if (cell == nullptr || cell->Bubble == nullptr || cell->Bubble->IsMoving || cell->Bubble->IsExploding ||
        cell->Bubble->IsDuringBombCreating) {
        return false;
    }
    BubbleViewBase* view = _cells->GetBubble(explosionData.Index);
    if (view == nullptr) {
        return false;
    }
    BubbleStateData& state = view->StateData();
    // Marked before anything else, so that no chain comes back to this bubble.
    state.IsExploding = true;

    if (auto* powerUp = dynamic_cast<PowerUpBubbleViewBase*>(view)) {
        // The sequence gets its own copy of the explosion data, since it outlives this call.
        _sequences.Run(PowerUpExplosionAsync(powerUp, explosionData));
    } else if (auto* normal = dynamic_cast<NormalBubbleView*>(view)) {
        _sequences.Run(NormalExplosionAsync(normal, explosionData));
        ExplodeSensitiveNeighbors(explosionData.Index, explosionData.ExplosionTrigger);
    } else if (auto* key = dynamic_cast<MissionTargetBubbleView*>(view)) {
        _sequences.Run(KeyExplosionAsync(key, explosionData));
        ExplodeSensitiveNeighbors(explosionData.Index, explosionData.ExplosionTrigger);
    } else if (auto* bomb = dynamic_cast<BombBubbleViewBase*>(view)) {
        // A bomb spreads by its area instead of by its four neighbours.
        ExplodeBombArea(*bomb, explosionData.Index);
    } else {
        // The bubble stays where it is, marked as exploding, so nothing tries it again.
        _log->Error("Failed to explode bubble {}", view->ToString());
        return false;
    }
    // Reached after the chain has spread, so bubbles set off by this one are counted and announced
    // before it.
    UpdateCounters();
    _onExplosion(state);
    return true;
}

void ExplosionsActionsService::ExplodeSensitiveNeighbors(BoardIndex index, ExplosionTrigger trigger) {
    // A boost takes exactly the cells it names.
    if (trigger == ExplosionTrigger::BOOST) {
        return;
    }
    // The neighbours are gathered before any of them explodes, so an explosion that spreads
    // further cannot change which ones are chosen.
    std::vector<const BubbleStateData*> sensitive;
    for (const BoardIndex offset : CHAIN_NEIGHBOURS) {
        const BubbleStateData* neighbour = _cells->GetBubbleState(index + offset);
        if (neighbour != nullptr && neighbour->ShouldExplodeByNeighborExplodes()) {
            sensitive.push_back(neighbour);
        }
    }
    for (const BubbleStateData* neighbour : sensitive) {
        // A chained bubble explodes as a match whatever set off the first one, so it plays the
        // match timing and passes the chain on in turn.
        TryExplodeBubbleInIndex({CellUnder(neighbour->Position), ExplosionTrigger::MATCH});
    }
}

// Listeners learn the area before its cells explode. Another bomb inside the area explodes its own
// area at once, before this loop goes on to its next cell.
void ExplosionsActionsService::ExplodeBombArea(BombBubbleViewBase& bomb, BoardIndex index) {
    const std::vector<BoardIndex> area = GetIndexesToExplodeByBombType(bomb.BombType(), index);
    _onMatchOrBombExploded(area);
    _sequences.Run(BombExplosionAsync(&bomb));
    for (const BoardIndex cell : area) {
        TryExplodeBubbleInIndex({cell, ExplosionTrigger::BOMB});
    }
}

// The count for the move is reset lazily, by the first explosion of a new move. After 5 explosions
// in move 3, the first one in move 4 sets the count to 0 and then to 1, while the total grows from
// 5 to 6. Until then the count still shows the earlier move.
void ExplosionsActionsService::UpdateCounters() {
    if (_countExplosionInMoveNumber != _movesCounter->MovesCount()) {
        _data->SetExplosionsCountInThisMove(0);
        _countExplosionInMoveNumber = _movesCounter->MovesCount();
    }
    _data->SetExplosionsCountInThisMove(_data->GetExplosionsCountInThisMove() + 1);
    _data->SetTotalExplodedElementsAmount(_data->GetTotalExplodedElementsAmount() + 1);
}

// Raises only the total for the level; the count for the move and the counts by kind stay as they
// are.
void ExplosionsActionsService::AddToExplosionsCounter(int amountToAdd) {
    _data->SetTotalExplodedElementsAmount(_data->GetTotalExplodedElementsAmount() + amountToAdd);
}

// Normal bubbles are counted under the name of their colour and key bubbles under one shared id.
// Other types add nothing here, though UpdateCounters still counts them. A kind seen for the first
// time starts from 0.
void ExplosionsActionsService::CountExplodedBubble(const BubbleStateData& bubble) {
    if (bubble.Type == BubbleType::KEY) {
        ++_data->TotalExplodedBubbles()[ExplosionsServiceConstants::KEY_BUBBLE_ID];
    } else if (bubble.Type == BubbleType::NORMAL) {
        ++_data->TotalExplodedBubbles()[quill::EnumName(bubble.Color)];
    }
}

BoardIndex ExplosionsActionsService::CellUnder(glm::vec3 position) const {
    return _cells->PositionToBoardIndex(glm::vec2{position});
}

void ExplosionsActionsService::ReturnToPool(BubbleViewBase& bubble) {
    _lifeCycles->SetBubbleLifeCycle(&bubble, BubbleLifeCycleType::BUBBLES_FACTORY);
    _cellsActions->RemoveBubble(bubble);
}

// Takes the stuck bubbles off the board directly: no animation plays, no counter moves and no
// explosion event is raised.
void ExplosionsActionsService::ExplodeCenterStuckBubbles() {
    for (const BoardIndex index : _cells->GetStuckCenterBubbles()) {
        BubbleViewBase* bubble = _cells->GetBubble(index);
        if (bubble == nullptr) {
            continue;
        }
        // A pooled bubble must neither ride nor carry riders, or the next one made from it would.
        BubbleStateData& state = bubble->StateData();
        EndRide(state);
        // Iterates over a copy, because EndRide erases the rider from the very list being walked.
        for (BubbleViewBase* rider : std::vector<BubbleViewBase*>{state.Stickies}) {
            EndRide(rider->StateData());
        }
        state.Stickies.clear();
        ReturnToPool(*bubble);
    }
}

// Cuts the link on both sides, the carrier's list and the rider's pointer. A rider still on its
// way also gives up the cell it was heading for, which would otherwise stay reserved. A bubble
// that rides nothing is left alone.
void ExplosionsActionsService::EndRide(BubbleStateData& rider) {
    if (rider.ContraBubble == nullptr) {
        return;
    }
    std::erase_if(rider.ContraBubble->Stickies,
                  [&rider](const BubbleViewBase* view) { return &view->StateData() == &rider; });
    rider.ContraBubble = nullptr;
    if (rider.IsStickyMoving) {
        rider.IsStickyMoving = false;
        _cellsActions->ReleaseTarget(rider, rider.StickyMovingTarget);
    }
}

quill::Task<> ExplosionsActionsService::PowerUpExplosionAsync(PowerUpBubbleViewBase* bubble,
                                                              IndexExplosionData data) {
    co_await bubble->PlaySelfExplosionAnimation(data);
    ReturnToPool(*bubble);
}

quill::Task<> ExplosionsActionsService::NormalExplosionAsync(NormalBubbleView* bubble,
                                                             IndexExplosionData data) {
    const BubbleStateData& state = bubble->StateData();
    CountExplodedBubble(state);
    // The chosen bubble is exploded with the same bomb-creating data as the rest of its group, so
    // its own mark has to be tested first, or it would gather like the others and no bomb would
    // appear.
    if (state.ExpectedBomb != BombType::NA) {
        co_await TurnIntoBombAsync(bubble, data);
    } else if (data.GatheringToCreateBomb()) {
        co_await GatherIntoBombAsync(bubble, data);
    } else {
        co_await PlainExplosionAsync(bubble, data.ExplosionTrigger);
    }
}

// The bubble keeps its cell until the gathering animation ends.
quill::Task<> ExplosionsActionsService::GatherIntoBombAsync(NormalBubbleView* bubble,
                                                            IndexExplosionData data) {
    _missionFlights->PlayBubbleExplosionToMissionA2B(bubble->StateData());
    co_await bubble->AnimateGatheringToCreateABomb(data.BombCreatingPos());
    ReturnToPool(*bubble);
}

quill::Task<> ExplosionsActionsService::TurnIntoBombAsync(NormalBubbleView* bubble, IndexExplosionData data) {
    BubbleStateData& state = bubble->StateData();
    // Copied now, because the state belongs to a pooled bubble by the time the bomb is created.
    const BombType bombType = state.ExpectedBomb;
    _missionFlights->PlayBubbleExplosionToMissionA2B(state);
    state.IsDuringBombCreating = true;
    co_await bubble->AnimatePreBombPreparingAsync();
    state.IsDuringBombCreating = false;
    // The old bubble leaves the cell before the bomb is created in it.
    ReturnToPool(*bubble);
    if (BombBubbleViewBase* bomb = _bubblesFactory->CreateBombBubble(data.Index, bombType)) {
        const bool withSound = data.ExplosionTrigger != ExplosionTrigger::WIN_LEVEL_PARTY_MOVE_TO_BOMB;
        _sequences.Run(bomb->AnimateBombCreation(withSound));
    }
}

quill::Task<> ExplosionsActionsService::KeyExplosionAsync(MissionTargetBubbleView* bubble,
                                                          IndexExplosionData data) {
    CountExplodedBubble(bubble->StateData());
    co_await PlainExplosionAsync(bubble, data.ExplosionTrigger);
}

// Shared by normal and key bubbles. The trigger decides whether the cell is freed during the
// animation or after it.
template <class TView>
quill::Task<> ExplosionsActionsService::PlainExplosionAsync(TView* bubble, ExplosionTrigger trigger) {
    switch (trigger) {
    case ExplosionTrigger::MATCH:
    case ExplosionTrigger::BOMB:
    case ExplosionTrigger::BOOST: {
        _missionFlights->PlayBubbleExplosionToMissionA2B(bubble->StateData());
        // The animation's task is kept and awaited at the end, so the cell can be freed while the
        // sequence still sees the animation through.
        quill::Task<> animation = bubble->AnimateExplosionAsync(trigger);
        // Gravity may fill the cell before the explosion has finished playing.
        const auto holdCell = std::chrono::milliseconds{static_cast<int>(
            _gravitySettings->WaitBeforeDropBubblesOnExplodingMatch * MILLISECONDS_PER_SECOND)};
        co_await quill::Delay(holdCell);
        _cellsActions->RemoveBubble(*bubble);
        _lifeCycles->SetBubbleLifeCycle(bubble, BubbleLifeCycleType::BUBBLES_FACTORY);
        co_await std::move(animation);
        break;
    }
    // For the remaining triggers the cell stays occupied until the animation has finished, and the
    // flight to the mission starts only then.
    default:
        co_await bubble->AnimateExplosionAsync(trigger);
        _missionFlights->PlayBubbleExplosionToMissionA2B(bubble->StateData());
        _cellsActions->RemoveBubble(*bubble);
        _lifeCycles->SetBubbleLifeCycle(bubble, BubbleLifeCycleType::BUBBLES_FACTORY);
        break;
    }
}

// Runs beside the explosions of the bomb's area. The bomb keeps its own cell until its animation
// ends.
quill::Task<> ExplosionsActionsService::BombExplosionAsync(BombBubbleViewBase* bomb) {
    co_await bomb->AnimateExplosionAsync();
    ReturnToPool(*bomb);
}

} // namespace quillmoor
