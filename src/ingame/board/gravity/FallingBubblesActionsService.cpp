/*
 * Makes bubbles fall into free cells and carries along the bubbles that stick to them.
 * CalculateBubblesMovementTarget pairs fillable cells with bubbles, SetMovingTarget reserves the
 * cell and lists the bubble as moving, and ApplyBubblesMovement moves the listed bubbles until
 * Stop releases them. A rider has no place in that list: its carrier's steps move it, and it
 * reserves cells of its own. Reservations must be released before they are replaced, and the links
 * between rider and carrier are set and cleared on both sides together.
 */
#include "ingame/board/gravity/FallingBubblesActionsService.h"

#include "ingame/board/bubbles/BubbleViewBase.h"
#include "ingame/board/cells/IBoardCalculationsService.h"
#include "ingame/board/cells/ICellsActionsService.h"
#include "ingame/board/cells/ICellsDataProvider.h"
#include "ingame/board/explosions/IExplosionsActionsService.h"
#include "ingame/board/gravity/BoardGravitySettings.h"
#include "ingame/board/gravity/ISettledBoardService.h"
#include "ingame/level/moves/IUserMovesDataProvider.h"

#include <algorithm>
#include <cmath>

namespace quillmoor {
namespace {

// Stands for "no cell reserved"; Stop compares with it to know whether there is a reservation to
// release.
constexpr BoardIndex NO_TARGET{-1, -1};
// Rows count upwards, so a target at (3, 4) can be fed sideways from (2, 5) and (4, 5).
constexpr BoardIndex UP_LEFT{-1, 1};
constexpr BoardIndex UP_RIGHT{1, 1};
/// A bubble that moved less than this many frames ago keeps its speed and accelerates.
constexpr std::int64_t KEEP_SPEED_FRAMES = 30;
/// Squared world distance below which a falling bubble has reached its target.
constexpr float ARRIVAL_DISTANCE_SQUARED = 9.9999994e-11f;

float DistanceSquared(glm::vec3 a, glm::vec3 b) {
    const glm::vec3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}

} // namespace

FallingBubblesActionsService::FallingBubblesActionsService(quill::Injector& in)
    : _cells(in), _cellsActions(in), _moves(in), _settings(in), _explosions(in), _settledBoard(in),
      _calculations(in), _time(in), _log(in) {}

void FallingBubblesActionsService::Initialize() {
    // The handler captures `this`, so Dispose must disconnect it before the service goes away.
    _explosionSubscription =
        _explosions->OnExplosion().connect([this](BubbleStateData& state) { OnExplosion(state); });
}

void FallingBubblesActionsService::Dispose() {
    _explosionSubscription.disconnect();
}

BoardIndex FallingBubblesActionsService::CellUnder(glm::vec3 position) const {
    return _cells->PositionToBoardIndex(glm::vec2{position});
}

glm::vec3 FallingBubblesActionsService::CellCenter(BoardIndex index) const {
    return glm::vec3{_cells->BoardIndexToPosition(index), 0.0f};
}

// ---- Targeting ------------------------------------------------------------------------------------

void FallingBubblesActionsService::CalculateBubblesMovementTarget() {
    _fillQueue.clear();
    for (InGameCellStateBase* cell : _cells->GetCells([this](const InGameCellStateBase& candidate) {
             return _calculations->IsCellCurrentlyAllowBubbleFallThrough(candidate.Index) &&
                    _settledBoard->CanCellGetFilled(candidate);
         })) {
        _fillQueue.push_back(cell);
    }
    // The queue can grow while it is drained: a redirected bubble gives up its cell, and Redirect
    // puts that cell back to be searched for again.
    while (!_fillQueue.empty()) {
        InGameCellStateBase* target = _fillQueue.front();
        _fillQueue.pop_front();
        // A rider may have reserved it meanwhile; a second bubble would fight it for the cell.
        if (target->ComingBubble != nullptr) {
            continue;
        }
        SearchBubbleFor(*target);
    }
}

void FallingBubblesActionsService::SearchBubbleFor(InGameCellStateBase& target) {
    const BoardIndex index = target.Index;
    // A portal cell takes nothing from its neighbours; it raises a flag to ask for a new bubble,
    // unless it holds one or one is on its way.
    if (target.IsPortalCell) {
        if (target.Bubble == nullptr && target.ComingBubble == nullptr) {
            target.IsPortalCellRequiredBubble = true;
        }
        return;
    }

    bool gaveBubble = false;
    // The scan passes over cells that answer NOT_FOUND and ends at a supplier or an obstacle. With
    // the target in row 2, row 3 empty and a resting bubble in row 4, it ends with FOUND but
    // `gaveBubble` stays false, because that bubble must fill row 3 first.
    for (std::int32_t y = index.y + 1; y < _cells->GridSize().y; ++y) {
        if (CheckCell({index.x, y}, target, gaveBubble) != CellCheckerResult::NOT_FOUND) {
            break;
        }
    }
    // Nothing can come from straight above, so the bubble must come from the side; this holds however
    // the scan ended, also when it ran out of rows or found a bubble that waits higher up.
    const InGameCellStateBase* above = _cells->GetCell(index + BoardIndex::Up);
    if (gaveBubble || (above != nullptr && _settledBoard->CanCellGetFilled(*above))) {
        return;
    }
    // The preferred side is asked first. The other side gets its turn after NOT_FOUND and after
    // STUCK, but not after FOUND, so one target does not take two bubbles.
    const BoardIndex first = target.IsPriorityLeft ? UP_LEFT : UP_RIGHT;
    const BoardIndex second = target.IsPriorityLeft ? UP_RIGHT : UP_LEFT;
    if (CheckCell(index + first, target, gaveBubble) != CellCheckerResult::FOUND) {
        CheckCell(index + second, target, gaveBubble);
    }
}

// STUCK means that nothing can pass this cell, NOT_FOUND that it offers nothing itself, and FOUND
// that a bubble or portal there will supply the column. `gaveBubble` is set only for a source one
// row above the target; a portal's request or a bubble higher up leaves it unchanged.
CellCheckerResult FallingBubblesActionsService::CheckCell(BoardIndex source,
                                                          const InGameCellStateBase& target,
                                                          bool& gaveBubble) {
    InGameCellStateBase* cell = _cells->GetCell(source);
    if (cell == nullptr || _calculations->IsCellBlockGravity(source)) {
        return CellCheckerResult::STUCK;
    }
    const BubbleStateData* registered = cell->Bubble;
    if (registered == nullptr) {
        if (!cell->IsPortalCell) {
            return CellCheckerResult::NOT_FOUND;
        }
        if (cell->ComingBubble == nullptr) {
            cell->IsPortalCellRequiredBubble = true;
        }
        return CellCheckerResult::FOUND;
    }
    // A bubble that is already falling or exploding cannot be reassigned. One that has a target
    // but has not started may still change to a better one.
    if (registered->IsMoving || registered->IsExploding ||
        (cell->IsMovingInitiate() && !MayRedirect(*cell, target.Index))) {
        return CellCheckerResult::NOT_FOUND;
    }
    if (source.y != target.Index.y + 1) {
        return CellCheckerResult::FOUND; // it waits for the cells between to fill first
    }
    if (cell->IsMovingInitiate()) {
        Redirect(*cell, target);
    } else if (BubbleViewBase* bubble = _cells->GetBubble(source)) {
        SetMovingTarget(*bubble, target.Index);
    }
    gaveBubble = true;
    return CellCheckerResult::FOUND;
}

// Decides whether a bubble that has not started yet should swap its cell for `candidate`. A lower
// row wins; within one row, straight down beats diagonal; between two diagonals the preferred side
// of the current cell decides. For a bubble at (3, 5) heading for (2, 4), candidate (3, 4) wins at
// once, while (4, 4) wins only if (2, 4) prefers its left side, since this bubble reaches it from
// the right.
bool FallingBubblesActionsService::MayRedirect(const InGameCellStateBase& provider,
                                               BoardIndex candidate) const {
    const BoardIndex heading = provider.Target();
    if (heading == candidate) {
        _log->Error("try to check priority with the same indexes {}", heading.ToString());
        return false;
    }
    // The candidate can lie several rows below the bubble, because CheckCell asks this before it
    // checks the distance.
    if (heading.y != candidate.y) {
        return candidate.y < heading.y;
    }
    if (heading.x == provider.Index.x) {
        return false;
    }
    if (candidate.x == provider.Index.x) {
        return true;
    }
    const InGameCellStateBase* headingCell = _cells->GetCell(heading);
    if (headingCell == nullptr) {
        return false;
    }
    // The bubble leaves a cell that would rather take its bubble from the other side.
    return headingCell->IsPriorityLeft ? provider.Index.x > heading.x : provider.Index.x < heading.x;
}

void FallingBubblesActionsService::Redirect(const InGameCellStateBase& provider,
                                            const InGameCellStateBase& target) {
    // The old target has to be read and queued first, because SetMovingTarget gives the bubble a
    // new one.
    if (InGameCellStateBase* abandoned = _cells->GetCell(provider.Target())) {
        RequeueCell(*abandoned);
    }
    if (BubbleViewBase* bubble = _cells->GetBubble(provider.Index)) {
        SetMovingTarget(*bubble, target.Index);
    }
}

void FallingBubblesActionsService::RequeueCell(InGameCellStateBase& cell) {
    const BoardIndex index = cell.Index;
    // Inserts before the first queued cell that is neither lower nor further left. With (1, 2),
    // (4, 2), (0, 3) in the queue, (2, 2) goes before (4, 2). If there is no such cell, it goes to
    // the end.
    const auto before =
        std::find_if(_fillQueue.begin(), _fillQueue.end(), [&](const InGameCellStateBase* queued) {
            return queued->Index.y >= index.y && queued->Index.x >= index.x;
        });
    _fillQueue.insert(before, &cell);
}

void FallingBubblesActionsService::SetMovingTarget(BubbleViewBase& bubble, BoardIndex target) {
    BubbleStateData& state = bubble.StateData();
    // The ride and the old target are given up before the new cell is marked, so the bubble does
    // not hold two reservations.
    EndRide(bubble);
    Stop(bubble);

    state.IsMovingInitiate = true;
    state.MovingTarget = target;
    _cellsActions->MarkTarget(state, target);
    state.MovingTargetPosition = CellCenter(target);
    if (!IsInMovingList(bubble)) {
        _moving.push_back(&bubble);
        // Stop took the bubble out of the list and it was added again at the end, so the order by
        // rows may be broken.
        _isMovingListUnordered = true;
    }

    // A bubble that follows a falling one starts at its speed.
    if (const BubbleStateData* leaving = _cells->GetBubbleState(target);
        leaving != nullptr && leaving != &state) {
        // Starting from the cell centre keeps the follower at a whole cell's distance in its own
        // cell. The frame number must be copied with the budget: if the leader moved in this
        // frame, UpdateSpeed leaves the copied budget alone, and a leader that has used up its
        // budget leaves the follower none until the next frame.
        bubble.SetPosition(CellCenter(CellUnder(state.Position)));
        state.CurrentMovementSpeed = leaving->CurrentMovementSpeed;
        state.PotentialMovement = leaving->PotentialMovement;
        state.LastMovingFrame = leaving->LastMovingFrame;
    }

    // A rider that cannot follow is erased from Stickies, so the loop needs a copy. It runs after
    // the target and position are set because OnContraGotTarget reads both.
    const std::vector<BubbleViewBase*> riders = state.Stickies;
    for (auto rider = riders.rbegin(); rider != riders.rend(); ++rider) {
        OnContraGotTarget(**rider, state);
    }

    const InGameCellStateBase* targetCell = _cells->GetCell(target);
    bubble.SetMaskInteraction(targetCell != nullptr && targetCell->IsPortalCell
                                  ? BubbleMaskInteraction::VISIBLE_OUTSIDE_MASK
                                  : BubbleMaskInteraction::NONE);
}

// Gives back the reserved cell and has the cell under the bubble checked by the explosions
// service. The speed is kept on purpose of UpdateSpeed: a bubble that soon gets its next target
// goes on accelerating instead of starting afresh.
void FallingBubblesActionsService::Stop(BubbleViewBase& bubble) {
    BubbleStateData& state = bubble.StateData();
    state.IsMoving = false;
    if (state.MovingTarget != NO_TARGET) {
        _cellsActions->ReleaseTarget(state, state.MovingTarget);
    }
    state.MovingTarget = NO_TARGET;
    state.IsMovingInitiate = false;
    _explosions->AddIndexToCheck(CellUnder(state.Position));
    if (const auto found = std::find(_moving.begin(), _moving.end(), &bubble); found != _moving.end()) {
        _moving.erase(found);
    }
}

// Also ends a ride and puts the bubble on the centre of the cell under it, since it may be stopped
// between two cells.
void FallingBubblesActionsService::StopBubbleFromMove(BubbleViewBase& bubble) {
    Stop(bubble);
    EndRide(bubble);
    bubble.SetPosition(CellCenter(CellUnder(bubble.StateData().Position)));
}

void FallingBubblesActionsService::HandleNewSpawnBubble(BubbleViewBase& bubble, BoardIndex spawnIndex) {
    // The record of a portal's bubble lies one row above the portal, so taking the portal cell as
    // its target makes it drop in.
    SetMovingTarget(bubble, spawnIndex);
}

void FallingBubblesActionsService::SetAllMovingBubblesTargetToClosestCell() {
    // SetMovingTarget takes each bubble out of the list and adds it again, so the loop needs a
    // copy.
    const std::vector<BubbleViewBase*> moving = _moving;
    for (BubbleViewBase* bubble : moving) {
        const BubbleStateData& state = bubble->StateData();
        if (!state.IsMoving) {
            continue;
        }
        const BoardIndex cell = CellUnder(state.Position);
        const glm::vec3 centre = CellCenter(cell);
        // A bubble above the centre of its cell finishes the way to it. At or below the centre it
        // goes to the next row, towards the side it has drifted to: in cell (3, 4), low and left
        // of the centre leads to (2, 3), and exactly on the centre to (3, 3).
        BoardIndex target = cell + BoardIndex::Down;
        if (state.Position.y > centre.y) {
            target = cell;
        } else if (state.Position.x < centre.x) {
            target = cell + BoardIndex::Down + BoardIndex::Left;
        } else if (state.Position.x > centre.x) {
            target = cell + BoardIndex::Down + BoardIndex::Right;
        }
        SetMovingTarget(*bubble, target);
    }
}

// ---- Movement -------------------------------------------------------------------------------------

bool FallingBubblesActionsService::IsInMovingList(const BubbleViewBase& bubble) const {
    return std::find(_moving.begin(), _moving.end(), &bubble) != _moving.end();
}

void FallingBubblesActionsService::ApplyBubblesMovement() {
    if (_isMovingListUnordered) {
        // Lower bubbles move first, so that a follower never catches up with the bubble it follows.
        std::stable_sort(_moving.begin(), _moving.end(),
                         [this](const BubbleViewBase* a, const BubbleViewBase* b) {
                             const BoardIndex ia = CellUnder(a->StateData().Position);
                             const BoardIndex ib = CellUnder(b->StateData().Position);
                             return ia.y != ib.y ? ia.y < ib.y : ia.x < ib.x;
                         });
        _isMovingListUnordered = false;
    }
    // Advance can call Stop, which erases from the list, so this turn runs over a copy.
    const std::vector<BubbleViewBase*> turn = _moving;
    for (BubbleViewBase* bubble : turn) {
        // A bubble stopped by another's step during this turn has no target left to move to.
        if (IsInMovingList(*bubble)) {
            Advance(*bubble);
        }
    }
}

void FallingBubblesActionsService::Advance(BubbleViewBase& bubble) {
    BubbleStateData& state = bubble.StateData();
    // From here on CheckCell no longer offers this bubble to another cell, and CanRide may treat
    // the cell it leaves as free.
    state.IsMoving = true;
    UpdateSpeed(state);
    // Nothing is left to spend, for example when a leader passed on an empty budget in this frame.
    if (state.PotentialMovement == 0.0f) {
        return;
    }

    // The budget pays only for the vertical distance: a diagonal fall covers its sideways part free.
    const glm::vec3 from = state.Position;
    const glm::vec3 to = state.MovingTargetPosition;
    const float budget = state.PotentialMovement;
    const float vertical = std::abs(to.y - from.y);
    glm::vec3 next = to;
    // With 2 units to fall, 1 sideways and a budget of 0.5, the step is 0.5 down and 0.25
    // sideways. With a budget of 3 the bubble arrives and keeps 1, which it can still spend if it
    // gets a new target and moves again in the same frame.
    if (to.y - from.y == 0.0f || budget >= vertical) {
        state.PotentialMovement = budget - vertical;
    } else {
        next = from + (to - from) / vertical * budget;
        state.PotentialMovement = 0.0f;
    }
    bubble.SetPosition(next);
    state.LastMovingFrame = static_cast<int>(_time->FrameCount());
    _cellsActions->SetGridDirty();

    // Stop comes before the riders are told, because OnContraMoved sees from the cleared
    // `IsMoving` that their step has ended too.
    if (DistanceSquared(state.Position, to) < ARRIVAL_DISTANCE_SQUARED) {
        Stop(bubble);
    }
    const std::vector<BubbleViewBase*> riders = state.Stickies;
    for (auto rider = riders.rbegin(); rider != riders.rend(); ++rider) {
        OnContraMoved(**rider, state, true);
    }
    bubble.UpdateSortingLayer(CellUnder(state.Position));
}

// Sets the speed and the distance for one frame. With the default settings, a frame of 0.02 s, a
// speed of 7 and a chain reaction 2 s old, the speed becomes 7 + 0.8 + 0.16 = 7.96 and the budget
// 0.1592.
void FallingBubblesActionsService::UpdateSpeed(BubbleStateData& state) const {
    const std::int64_t frame = _time->FrameCount();
    if (state.LastMovingFrame == frame) {
        return; // speed and budget were set in this frame already
    }
    const float dt = _time->DeltaSeconds();
    const BoardGravitySettings& settings = *_settings;
    // After a last move in frame 100 the speed is kept up to frame 129; from frame 130 the bubble
    // starts at the initial speed again.
    float speed = frame < state.LastMovingFrame + KEEP_SPEED_FRAMES && state.CurrentMovementSpeed != 0.0f
                      ? state.CurrentMovementSpeed + dt * settings.AccelRatePerSec
                      : settings.MovingInitialSpeed;
    speed = speed + dt * settings.AccelRateByChainReactionDuration *
                        quill::ToSeconds(_moves->ChainReactionDuration());
    state.CurrentMovementSpeed = std::min(speed, settings.MaxFallingSpeed);
    state.PotentialMovement = dt * state.CurrentMovementSpeed;
}

// ---- Riding ---------------------------------------------------------------------------------------

void FallingBubblesActionsService::StickUserMoveBubble(BubbleViewBase& bubble) {
    if (BubbleStateData* contra = FindContra(bubble)) {
        StartRide(bubble, *contra);
    }
}

// Chooses the bubble that will carry this one: the only neighbour if there is just one, else the
// first of the same colour, else the one below, left, right or above, in that order.
BubbleStateData* FallingBubblesActionsService::FindContra(const BubbleViewBase& bubble) const {
    const BubbleStateData& state = bubble.StateData();
    const BoardIndex cell = CellUnder(state.Position);
    // A bubble over a fill cell needs no carrier; OnContraMoved ends a ride for the same reason.
    if (const InGameCellStateBase* here = _cells->GetCell(cell); here != nullptr && here->IsFillCell) {
        return nullptr;
    }
    const std::vector<BubbleStateData*> neighbours = _cells->GetNeighborsBubblesStates(state.Position);
    if (neighbours.empty()) {
        return nullptr;
    }
    if (neighbours.size() == 1) {
        return neighbours.front();
    }
    const auto sameColour =
        std::find_if(neighbours.begin(), neighbours.end(),
                     [&](const BubbleStateData* neighbour) { return neighbour->Color == state.Color; });
    if (sameColour != neighbours.end()) {
        return *sameColour;
    }
    // The neighbours were found by position, but this step looks at the four adjacent cells. If
    // none of them holds a bubble, no ride starts.
    for (const BoardIndex step : {BoardIndex::Down, BoardIndex::Left, BoardIndex::Right, BoardIndex::Up}) {
        if (BubbleStateData* neighbour = _cells->GetBubbleState(cell + step)) {
            return neighbour;
        }
    }
    return nullptr;
}

void FallingBubblesActionsService::StartRide(BubbleViewBase& rider, BubbleStateData& contra) {
    BubbleStateData& state = rider.StateData();
    // A bubble carried by another carries nothing itself: chains of riders would outrun the checks.
    ReleaseRiders(state);
    // Measured between cell centres, so the offset is a whole number of cells even while the
    // carrier is between two rows.
    state.StickyOffset = CellCenter(CellUnder(state.Position)) - CellCenter(CellUnder(contra.Position));
    state.ContraBubble = &contra;
    contra.Stickies.push_back(&rider);
    if (contra.IsMovingInitiate) {
        OnContraGotTarget(rider, contra); // it is falling already: the rider needs a cell of its own
    }
    // OnContraGotTarget may have ended the ride already, and then the bubble must not be moved
    // along.
    if (state.ContraBubble == &contra) {
        OnContraMoved(rider, contra, false);
    }
}

void FallingBubblesActionsService::OnContraMoved(BubbleViewBase& rider, const BubbleStateData& contra,
                                                 bool testCanRide) {
    BubbleStateData& state = rider.StateData();
    // Remembers the cell from before the step, so that a rider whose way is blocked can be set
    // back on its centre.
    const BoardIndex before = CellUnder(state.Position);
    // The cell was free when it was reserved, but that can change during the fall, so it is tested
    // again at each step of the carrier.
    if (testCanRide && state.IsStickyMoving && !CanRide(rider, state.StickyMovingTarget)) {
        // Cleared before EndRide, which would otherwise release the same cell a second time.
        state.IsStickyMoving = false;
        _cellsActions->ReleaseTarget(state, state.StickyMovingTarget);
        EndRide(rider);
        rider.SetPosition(CellCenter(before));
        return;
    }
    rider.SetPosition(contra.Position + state.StickyOffset);
    // Sharing speed, budget and frame lets a rider that loses its carrier fall on at the same
    // pace.
    state.CurrentMovementSpeed = contra.CurrentMovementSpeed;
    state.PotentialMovement = contra.PotentialMovement;
    state.LastMovingFrame = contra.LastMovingFrame;
    // The carrier has arrived. The rider's reservation ends, but outside the fill region the ride
    // goes on and waits for the carrier's next target.
    if (!contra.IsMoving && state.IsStickyMoving) {
        state.IsStickyMoving = false;
        _cellsActions->ReleaseTarget(state, state.StickyMovingTarget);
        // Arrived in the fill region, the rider rests there like any board bubble.
        const BoardIndex arrived = CellUnder(state.Position);
        if (const InGameCellStateBase* cell = _cells->GetCell(arrived); cell != nullptr && cell->IsFillCell) {
            EndRide(rider);
        }
        _explosions->AddIndexToCheck(arrived);
    }
}

void FallingBubblesActionsService::OnContraGotTarget(BubbleViewBase& rider, const BubbleStateData& contra) {
    BubbleStateData& state = rider.StateData();
    if (state.IsStickyMoving) {
        _cellsActions->ReleaseTarget(state, state.StickyMovingTarget);
        state.IsStickyMoving = false;
    }
    // The rider aims for the cell at the same offset from the carrier's target: with the carrier
    // going to (3, 4) and the rider one cell to its right, that is (4, 4).
    const BoardIndex next = CellUnder(contra.MovingTargetPosition + state.StickyOffset);
    // A ride lasts only while the carrier falls straight down; a diagonal target ends it.
    if (contra.MovingTarget.x != CellUnder(contra.Position).x || !CanRide(rider, next)) {
        EndRide(rider);
        return;
    }
    state.IsStickyMoving = true;
    state.StickyMovingTarget = next;
    _cellsActions->MarkTarget(state, next);
}

bool FallingBubblesActionsService::CanRide(const BubbleViewBase& rider, BoardIndex index) const {
    const BubbleStateData& state = rider.StateData();
    const InGameCellStateBase* cell = _cells->GetCell(index);
    if (cell == nullptr || cell->IsAssignedToPc || cell->IsOutOfBoard ||
        (cell->IsPortalCell && cell->IsPortalCellRequiredBubble) ||
        (cell->ComingBubble != nullptr && cell->ComingBubble != &state)) {
        return false;
    }
    const BubbleStateData* standing = cell->Bubble;
    if (standing == nullptr || standing == &state) {
        return true;
    }
    // Another bubble in the cell is no obstacle if it is already falling to a different cell. One
    // that has a target but has not started still blocks.
    return standing->IsMoving && standing->MovingTarget != index;
}

// Does nothing for a bubble without a carrier, so callers need no test of their own. The position
// stays as it is; callers that need the bubble on a cell centre set it themselves.
void FallingBubblesActionsService::EndRide(BubbleViewBase& rider) {
    BubbleStateData& state = rider.StateData();
    BubbleStateData* contra = state.ContraBubble;
    if (contra == nullptr) {
        return;
    }
    std::erase(contra->Stickies, &rider);
    state.ContraBubble = nullptr;
    if (state.IsStickyMoving) {
        state.IsStickyMoving = false;
        _cellsActions->ReleaseTarget(state, state.StickyMovingTarget);
    }
}

void FallingBubblesActionsService::ReleaseRiders(BubbleStateData& contra) {
    // Each pass must shorten the list or the loop would not end: EndRide erases the rider from it,
    // and the other branch removes the entry directly.
    while (!contra.Stickies.empty()) {
        BubbleViewBase* rider = contra.Stickies.back();
        if (rider->StateData().ContraBubble == &contra) {
            EndRide(*rider);
        } else {
            contra.Stickies.pop_back(); // a stale entry would never leave the list by itself
        }
    }
}

void FallingBubblesActionsService::OnExplosion(BubbleStateData& state) {
    BubbleViewBase* bubble = _cells->GetBubble(state);
    if (bubble == nullptr) {
        return;
    }
    // Riders are let go first, so that none keeps a pointer to a carrier that is exploding.
    ReleaseRiders(state);
    StopBubbleFromMove(*bubble);
}

} // namespace quillmoor
