/*
 * Turns the current aim into a set of board cells and switches their candidate marks on or off.
 * Each aim refresh enters through DrawIndicationOnAiming, which clears the marks when the aim
 * cannot be shown and otherwise picks the cells by the loaded bubble's active power-up. Power-up
 * sets are drawn at once, while a normal match switches the looks off and draws one frame later in
 * a coroutine. Three pieces of state tie this together: the set on show, the set waiting to be
 * shown, and a counter that each deciding call raises so that a waiting redraw can tell it is
 * outdated.
 */
#include "ingame/shooting/powerups/ExplosionCandidateBubblesIndicationsService.h"

#include "engine/tasks/Waits.h"
#include "ingame/board/cells/ICellsActionsService.h"
#include "ingame/board/cells/ICellsDataProvider.h"
#include "ingame/board/explosions/IExplosionsFinder.h"
#include "ingame/shooting/IShooterPositionService.h"
#include "ingame/shooting/powerups/IPowerUpBubblesCalculationService.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace quillmoor {

namespace {

/// The fire marks sample its path every half cell.
constexpr float FIRE_PATH_SPACING_IN_CELLS = 0.5f;

// Drops z, so that distances and cell look-ups work in the board plane.
glm::vec2 Flat(glm::vec3 point) {
    return {point.x, point.y};
}

} // namespace

ExplosionCandidateBubblesIndicationsService::ExplosionCandidateBubblesIndicationsService(quill::Injector& in)
    : _explosionsFinder(in), _shotCalculation(in), _shooterPosition(in), _powerUpBubblesCalculation(in),
      _cellsDataProvider(in), _cellsActions(in) {}

// Places the points by the fraction k / (count - 1), so the first falls on the start and the last
// on the end. As count points leave count - 1 gaps, neighbours lie wider apart than `spacing`: a
// line of 2.0 with spacing 0.5 gives 4 points about 0.67 apart. `spacing` must be above zero,
// being the divisor.
std::vector<glm::vec2> GetPointsAlongLine(glm::vec2 start, glm::vec2 end, float spacing) {
    const float length = glm::distance(start, end);
    const int count = static_cast<int>(std::ceil(length / spacing));
    if (count <= 0) {
        return {};
    }
    // With a single point lastStep would be 0 and the fraction 0 / 0, so this case returns before
    // the division.
    if (count == 1) {
        return {start};
    }
    std::vector<glm::vec2> points;
    points.reserve(static_cast<std::size_t>(count));
    const float lastStep = static_cast<float>(count - 1);
    for (int k = 0; k < count; ++k) {
        points.push_back(start + (end - start) * (static_cast<float>(k) / lastStep));
    }
    return points;
}

void ExplosionCandidateBubblesIndicationsService::DrawIndicationOnAiming(
    std::optional<CalculateShotTargetResults> aimCalculationResult,
    std::optional<glm::vec2> lastActiveAimPiecePosition, const BubbleStateData* preShootingBubble,
    glm::vec2 userBubblePosition, glm::vec3 shooterDirection) {
    if (!ShouldShowIndications(aimCalculationResult, lastActiveAimPiecePosition, preShootingBubble)) {
        // Outdates a redraw still waiting for its frame, which would otherwise draw the old group
        // after this clear.
        ++_settledCount;
        _pendingShowsAsCandidate.reset();
        Clear();
        return;
    }
    // Both this dereference and the one in the switch rely on the check above, which rejects a
    // missing result and a null bubble.
    const CalculateShotTargetResults& result = *aimCalculationResult;
    switch (preShootingBubble->ActivePowerUp) {
    case PcType::NONE: {
        std::vector<BoardIndex> indexes = GetIndexesForIndicationByNormalMatch(result, *preShootingBubble);
        // Aiming within one landing cell must not make the marks flicker. While a redraw waits, the looks
        // are off and that redraw decides, so an aim back to the group shown before must draw it again.
        if (indexes == _pendingShowsAsCandidate.value_or(_currentShowsAsCandidate)) {
            return;
        }
        _cellsActions->DeactivateAllCandidateToExplodeBubblesIndication();
        // Copied before the move below empties `indexes`. With group A shown before and B waiting,
        // an aim back to A is compared with B, differs, and so schedules A again.
        _pendingShowsAsCandidate = indexes;
        _scope.Run(ShowNormalMatchAfterFrame(std::move(indexes), ++_settledCount));
        return;
    }
    case PcType::FIRE:
        ShowAndKeep(GetIndexesForIndicationByFirePowerUp(userBubblePosition, shooterDirection), PcType::FIRE);
        return;
    case PcType::MISSILE:
        ShowAndKeep(GetIndexesForIndicationByIcePowerUp(result), PcType::MISSILE);
        return;
    case PcType::COLOR_DESTROYER:
        ShowAndKeep(GetIndexesForIndicationByColorPowerUp(result), PcType::COLOR_DESTROYER);
        return;
    }
}

bool ExplosionCandidateBubblesIndicationsService::ShouldShowIndications(
    const std::optional<CalculateShotTargetResults>& aimCalculationResult,
    std::optional<glm::vec2> lastActiveAimPiecePosition, const BubbleStateData* preShootingBubble) const {
    // The operands run left to right, so the result is read only once it is known to exist.
    if (!aimCalculationResult || aimCalculationResult->ValidationResults != ShotValidationResults::VALID ||
        preShootingBubble == nullptr || !lastActiveAimPiecePosition) {
        return false;
    }
    // A line cut short (more than one bounce) does not show where the bubble stops, so neither do marks.
    const float gap =
        glm::distance(*lastActiveAimPiecePosition, Flat(aimCalculationResult->FakeTargetPosition));
    // The comparison is strict: with a cell size of 1, a last dot 0.9 from the target keeps the
    // marks, and one exactly 1.0 away hides them.
    return gap < _cellsDataProvider->CellSize();
}

quill::Task<>
ExplosionCandidateBubblesIndicationsService::ShowNormalMatchAfterFrame(std::vector<BoardIndex> indexes,
                                                                       std::uint64_t settled) {
    co_await quill::NextFrame();
    // On a mismatch the pending group is left alone, since the call that raised the counter has
    // already set or reset it for itself.
    if (settled != _settledCount) {
        co_return;
    }
    _pendingShowsAsCandidate.reset();
    ShowIndications(indexes, PcType::NONE);
    _currentShowsAsCandidate = std::move(indexes);
}

// Draws a power-up set within the call, with no frame in between. It also raises the counter and
// drops the pending group, so that a normal-match redraw left over from an earlier aim cannot
// paint over the new marks.
void ExplosionCandidateBubblesIndicationsService::ShowAndKeep(std::vector<BoardIndex> indexes,
                                                              PcType powerUp) {
    ++_settledCount;
    _pendingShowsAsCandidate.reset();
    ShowIndications(indexes, powerUp);
    _currentShowsAsCandidate = std::move(indexes);
}

// Walks the whole grid rather than the list, so cells that left the set are switched off in the
// same pass. Repeated indexes and fire-block cells beyond the grid's edge need no filtering: each
// grid cell is toggled once, and those outside are not visited.
void ExplosionCandidateBubblesIndicationsService::ShowIndications(const std::vector<BoardIndex>& indexes,
                                                                  PcType powerUp) {
    if (indexes.empty()) {
        Clear();
        return;
    }
    const BoardIndex gridSize = _cellsDataProvider->GridSize();
    for (std::int32_t x = 0; x < gridSize.x; ++x) {
        for (std::int32_t y = 0; y < gridSize.y; ++y) {
            const BoardIndex index{x, y};
            const bool isCandidate = std::find(indexes.begin(), indexes.end(), index) != indexes.end();
            _cellsActions->ToggleCandidateToExplodeBubbleIndication(index, isCandidate, powerUp);
        }
    }
}

// Leaves the counter and the pending group as they are; the callers settle those first.
void ExplosionCandidateBubblesIndicationsService::Clear() {
    _cellsActions->DeactivateAllCandidateToExplodeBubblesIndication();
    _currentShowsAsCandidate.clear();
}

// Asks the finder what would match if the loaded bubble already rested in the landing cell, then
// flattens the groups into one list.
std::vector<BoardIndex> ExplosionCandidateBubblesIndicationsService::GetIndexesForIndicationByNormalMatch(
    const CalculateShotTargetResults& result, const BubbleStateData& preShootingBubble) const {
    const BoardIndex target = result.FixedTargetIndex;
    // A stand-in for the loaded bubble as it will rest in the landing cell, so that every look-up by
    // position the finder makes sees that cell and not the barrel.
    BubbleStateData landed = preShootingBubble;
    landed.Position = glm::vec3{_cellsDataProvider->BoardIndexToPosition(target), 0.0f};
    std::vector<BoardIndex> toCheck{target};
    // Holds a pointer to the local copy, so `landed` has to outlive the finder call.
    OverrideBubbles overrides{{target, &landed}};
    const std::vector<std::vector<BoardIndex>> groups =
        _explosionsFinder->GetExplosionsByMatch(toCheck, &overrides);
    std::vector<BoardIndex> indexes;
    for (const std::vector<BoardIndex>& group : groups) {
        indexes.insert(indexes.end(), group.begin(), group.end());
    }
    // The loaded bubble is not on the board yet, so its landing cell has nothing to mark.
    if (const auto landing = std::find(indexes.begin(), indexes.end(), target); landing != indexes.end()) {
        indexes.erase(landing);
    }
    return indexes;
}

std::vector<BoardIndex> ExplosionCandidateBubblesIndicationsService::GetIndexesForIndicationByIcePowerUp(
    const CalculateShotTargetResults& result) const {
    return _powerUpBubblesCalculation->GetBubblesToExplodeByIcePowerUp(
        _cellsDataProvider->BoardIndexToPosition(result.FixedTargetIndex));
}

// The sample is the bubble at the obstacle the shot meets, not the landing cell. If no bubble is
// found there the set is empty, and ShowIndications then clears the marks.
std::vector<BoardIndex> ExplosionCandidateBubblesIndicationsService::GetIndexesForIndicationByColorPowerUp(
    const CalculateShotTargetResults& result) const {
    const BubbleStateData* firstBubble = _cellsDataProvider->GetBubbleState(
        _cellsDataProvider->PositionToBoardIndex(Flat(result.ObstaclePosition)));
    if (firstBubble == nullptr) {
        return {};
    }
    return _powerUpBubblesCalculation->GetBubblesToExplodeByColorPowerUp(firstBubble);
}

// Rebuilds the fire shot's route and gathers the block of cells around each sample point. The turn
// test has to agree with the one in FirePcBehaviour::ShootPowerUpBubbleAsync, or the marks would
// follow another route than the flame.
std::vector<BoardIndex> ExplosionCandidateBubblesIndicationsService::GetIndexesForIndicationByFirePowerUp(
    glm::vec2 userBubblePosition, glm::vec3 direction) const {
    const glm::vec3 start{userBubblePosition, 0.0f};
    const CalculateShotTargetResults fire =
        _shotCalculation->CalculateShotTargets(direction, start, PcType::FIRE);
    const float spacing = _cellsDataProvider->CellSize() * FIRE_PATH_SPACING_IN_CELLS;
    const glm::vec2 shooter = _shooterPosition->ShooterPosition();
    const glm::vec2 end = Flat(fire.FakeTargetPosition);

    std::vector<glm::vec2> points;
    // The fire bubble turns only where a normal bubble aimed the same way would reach the wall too.
    const bool turns =
        !fire.BouncePositions.empty() &&
        !_shotCalculation->CalculateShotTargets(direction, start, PcType::NONE).BouncePositions.empty();
    if (turns) {
        // `turns` guarantees that a first bounce exists. The bounce point can both end the first
        // stretch and start the second, which merely lists its block twice.
        const glm::vec2 bounce = Flat(fire.BouncePositions.front());
        points = GetPointsAlongLine(shooter, bounce, spacing);
        const std::vector<glm::vec2> afterBounce = GetPointsAlongLine(bounce, end, spacing);
        points.insert(points.end(), afterBounce.begin(), afterBounce.end());
    } else {
        points = GetPointsAlongLine(shooter, end, spacing);
    }

    std::vector<BoardIndex> indexes;
    for (const glm::vec2 point : points) {
        const std::vector<BoardIndex> block =
            _powerUpBubblesCalculation->GetBubblesToExplodeByFirePowerUp(point);
        // Blocks of neighbouring points overlap, so a cell may be listed several times;
        // ShowIndications only tests whether it is present.
        indexes.insert(indexes.end(), block.begin(), block.end());
    }
    return indexes;
}

} // namespace quillmoor
