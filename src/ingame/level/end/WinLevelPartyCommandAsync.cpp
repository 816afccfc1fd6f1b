/*
 * Runs the party as three coroutines that share the bomb queue, the count of moves left and a few
 * flags. One turns moves into bombs, one explodes queued bombs, and one reruns the board's chain
 * reaction until no work remains. Each checks the skip flag after its waits, so a skip lets them
 * run out while the click handler finishes the party itself. Both endings go through FinishParty,
 * which takes effect once.
 */
#include "ingame/level/end/WinLevelPartyCommandAsync.h"

#include "engine/tasks/Waits.h"
#include "ingame/board/bubbles/BubbleStateData.h"
#include "ingame/level/end/InGameAnalyticsEvents.h"

#include <algorithm>

namespace quillmoor {

WinLevelPartyCommandAsync::WinLevelPartyCommandAsync(quill::Injector& in)
    : CommandAsync(in), _movesView(in), _analytics(in), _inputLocks(in), _state(in), _moves(in), _cells(in),
      _explosions(in), _partyView(in), _chainReaction(in), _a2b(in), _a2bSettings(in), _sprites(in),
      _postPartyWin(in), _log(in) {}

quill::Task<> WinLevelPartyCommandAsync::ExecuteAsync() {
    _skipSubscription = _partyView->OnSkipClickedEvent().connect([this] { OnSkipClicked(); });
    _inputLock.emplace(*_inputLocks, _inputLocks->LockAllExcept({InputLockTag::WIN_LEVEL_PARTY}));
    _state->SetCurrentState(InGameStateType::WIN_PARTY);
    _partyView->SetPartyElementsActivation(true);
    // Unlimited moves count as zero, so such a level converts nothing and a skip credits nothing;
    // the party then just explodes the bombs that the board holds.
    _movesLeft = _moves->HasInfinityMoves() ? 0 : _moves->RemainingMovesCount();
    for (BubbleStateData* bomb : _cells->GetBubblesStates(
             [](const BubbleStateData& bubble) { return bubble.Type == BubbleType::BOMB; })) {
        _bombsToExplode.push_back({bomb, bomb->CreationGuid});
    }

    quill::Task<> makingBombs = MakeBombsLoop();
    co_await quill::DelaySeconds(WAIT_SECS_BETWEEN_CREATE_BOMBS_TO_EXPLODE);
    quill::Task<> explodingBombs = ExplodeBombsLoop();
    quill::Task<> boardLoops = RepeatBoardLoop();
    co_await quill::WhenAll(std::move(makingBombs), std::move(explodingBombs), std::move(boardLoops));

    // After a skip, OnSkipClicked has already finished the party, and the loops above were merely
    // running out.
    if (!_skipPressed) {
        FinishParty();
    }
}

quill::Task<> WinLevelPartyCommandAsync::MakeBombsLoop() {
    const MakingBombsMark making{_makingBombs};
    // Each flight is awaited before the next pause starts. With 8 moves the pauses are 6 × 0.05 s
    // and then 2 × 0.005 s, 0.31 s in all, plus the flights.
    for (int converted = 0; _movesLeft > 0 && !_skipPressed; ++converted) {
        co_await quill::DelaySeconds(converted < SLOW_CONVERTED_MOVES ? WAIT_SECS_BETWEEN_MOVE
                                                                      : WAIT_SECS_BETWEEN_LATER_MOVES);
        // A skip during the wait has already credited this move.
        if (_skipPressed) {
            break;
        }
        // The move is spent before its flight starts, so that a skip in mid-air does not credit it
        // again. With 5 left, the panel shows 4 during the flight and a skip then credits 4 moves.
        --_movesLeft;
        _movesView->ForceSetRemainingMovesCount(_movesLeft);
        co_await ConvertOneMove();
    }
}

quill::Task<> WinLevelPartyCommandAsync::ConvertOneMove() {
    const std::optional<BoardIndex> cell = DrawBombCell();
    if (!cell) {
        // Nothing on the board can take a bomb: the move is spent without one.
        co_return;
    }
    // Not null here: DrawBombCell returns a cell only if IsValidForBomb accepted it, and nothing
    // is awaited in between.
    BubbleStateData* bubble = _cells->GetBubbleState(*cell);
    const HeldBubble target{bubble, bubble->CreationGuid};
    auto flight = QoA2BService::A2BData{
        QoA2BService::A2BTargetRef{std::make_shared<QoA2BService::NonAnimatedA2BTarget>(bubble->Position)},
        _movesView->MovesToBombA2BStartPosition(), 1, _a2bSettings->LevelToBombParticleSize};
    flight.SetDurationSec(_a2bSettings->LevelToBombDurationSeconds)
        .SetSprite(_sprites->GetBubbleSprite(BubbleType::BOMB, BubbleColor::NA, BombType::SMALL))
        .SetEffectType(QoA2BService::A2BEffectType::MOVES_TO_BOMBS);
    co_await _a2b->PlayAsync(std::move(flight));

    // The bubble may have fallen, exploded or gone back to the pool and come out as another one meanwhile.
    if (!target.IsSameBubble()) {
        co_return;
    }
    // The cell is worked out again from the bubble's present position, because the drawn one may
    // be out of date after the flight. The grid must also name this same bubble as the occupant of
    // that cell.
    const BoardIndex landed = _cells->PositionToBoardIndex(glm::vec2{target.State->Position});
    if (!IsValidForBomb(landed) || _cells->GetBubbleState(landed) != target.State) {
        co_return;
    }
    // Must be set before the explosion is asked for. It also makes IsValidForBomb reject this
    // bubble, so no later move is spent on it.
    target.State->ExpectedBomb = BombType::SMALL;
    if (!_explosions->TryExplodeBubbleInIndex({landed, ExplosionTrigger::WIN_LEVEL_PARTY_MOVE_TO_BOMB})) {
        _log->Error("expected bomb didnt explode{}", landed.ToString());
    }
    _bombsToExplode.push_back(target);
}

quill::Task<> WinLevelPartyCommandAsync::ExplodeBombsLoop() {
    // A flight still in the air brings one more bomb, so the loops wait for the last one to land.
    while ((!_bombsToExplode.empty() || !_boardStatic || *_makingBombs) && !_skipPressed) {
        QueueNewBombs();
        co_await quill::DelaySeconds(WAIT_SECS_BETWEEN_EXPLODE_BOMBS);
        // An empty queue does not end the loop here; the loop condition decides, since a flight or
        // a falling board may still bring a bomb.
        if (_skipPressed || _bombsToExplode.empty()) {
            continue;
        }
        const HeldBubble oldest = _bombsToExplode.front();
        // The entry goes before it is checked, so a stale one is dropped rather than tried again.
        // A bomb that is still standing can come back through QueueNewBombs.
        _bombsToExplode.erase(_bombsToExplode.begin());
        // A converted bubble has handed its cell to a new bomb, which the next pass queues.
        if (oldest.IsSameBubble() && oldest.State->Type == BubbleType::BOMB &&
            oldest.State->LifeCycle == BubbleLifeCycleType::BOARD) {
            _explosions->TryExplodeBubbleInIndex(
                {_cells->PositionToBoardIndex(glm::vec2{oldest.State->Position}), ExplosionTrigger::BOMB});
        }
    }
}

quill::Task<> WinLevelPartyCommandAsync::RepeatBoardLoop() {
    while (!_skipPressed) {
        _boardStatic = false;
        co_await _chainReaction->Create()->Execute();
        // No wait lies between this and the next round's reset to false, so the exploding loop
        // sees a static board only once this loop has ended.
        _boardStatic = true;
        // A bomb that the last run made must not be left standing because the queue has not seen it yet.
        QueueNewBombs();
        // The count of moves reaches zero before the last flight lands, so the flag of the
        // bomb-making loop has to be checked as well.
        if (_bombsToExplode.empty() && _movesLeft <= 0 && !*_makingBombs) {
            break;
        }
    }
}

void WinLevelPartyCommandAsync::OnSkipClicked() {
    if (_skipPressed || _finished) {
        return;
    }
    // Credited before FinishParty, because the post-party command it runs reads the explosion
    // total to work out the reward. With 3 moves left this adds 3 × 6 = 18.
    _explosions->AddToExplosionsCounter(_movesLeft * EXPLOSIONS_AMOUNT_TO_ADD_PER_REMAINING_MOVE_ON_SKIP);
    _skipPressed = true;
    FinishParty();
}

void WinLevelPartyCommandAsync::FinishParty() {
    if (_finished) {
        return;
    }
    _finished = true;
    _state->SetCurrentState(InGameStateType::FINISHED);
    _partyView->SetPartyElementsActivation(false);
    _postPartyWin->Create()->Execute();
    // Input stays locked until the post-party command has run and asked for the win popup.
    _inputLock.reset();
    _skipSubscription.disconnect();
    _analytics->SendEvent(WinLevelPartyFinishedAnalyticsEvent{});
}

bool WinLevelPartyCommandAsync::IsValidForBomb(BoardIndex index) const {
    // A cell without a bubble gives null and is refused, as is a bubble that is moving, exploding
    // or already on its way to becoming a bomb.
    const BubbleStateData* bubble = _cells->GetBubbleState(index);
    return bubble != nullptr && bubble->LifeCycle == BubbleLifeCycleType::BOARD &&
           bubble->Type == BubbleType::NORMAL && !bubble->IsMoving && !bubble->IsExploding &&
           !bubble->IsDuringBombCreating && bubble->ExpectedBomb == BombType::NA;
}

std::optional<BoardIndex> WinLevelPartyCommandAsync::DrawBombCell() {
    const BoardIndex size = _cells->GridSize();
    // This check lets the drawing below end: it redraws until it hits a valid cell, so at least
    // one must exist. Nothing is awaited in between, so the board cannot change under it.
    if (_cells->GetIndexes([this](BoardIndex index) { return IsValidForBomb(index); }).empty()) {
        return std::nullopt;
    }
    while (true) {
        const int x = _random.Range(0, size.x);
        const int y = _random.Range(0, size.y);
        if (IsValidForBomb({x, y})) {
            return BoardIndex{x, y};
        }
    }
}

// Both the state and the id must match. A pooled state that came back as another bubble therefore
// counts as new, even while its old entry is still queued.
bool WinLevelPartyCommandAsync::IsQueued(const BubbleStateData& bubble) const {
    return std::any_of(_bombsToExplode.begin(), _bombsToExplode.end(), [&bubble](const HeldBubble& held) {
        return held.State == &bubble && held.CreationGuid == bubble.CreationGuid;
    });
}

// Appends at the back while ExplodeBombsLoop takes from the front, so bombs explode in the order
// they were found.
void WinLevelPartyCommandAsync::QueueNewBombs() {
    for (BubbleStateData* bomb : _cells->GetBubblesStates(
             [](const BubbleStateData& bubble) { return bubble.BombType != BombType::NA; })) {
        if (!IsQueued(*bomb)) {
            _bombsToExplode.push_back({bomb, bomb->CreationGuid});
        }
    }
}

} // namespace quillmoor
