#include "ingame/shooting/ShotCalculationService.h"

#include "engine/tasks/Waits.h"
#include "ingame/board/cells/ICellsDataProvider.h"
#include "ingame/level/state/IInGameStateProvider.h"
#include "ingame/shooting/IShooterPositionService.h"

#include <algorithm>
#include <cmath>

namespace quillmoor {
namespace {

/// Probe radius, in cell sizes.
constexpr float PROBE_RADIUS_PER_CELL = 0.125f;
/// Step length, in probe radii.
constexpr float STEP_PER_PROBE_RADIUS = 0.95f;
/// The scan casts one ray per degree.
constexpr int SCAN_RAY_COUNT = 360;
/// While the level is played the scan waits a frame before every this many rays.
constexpr int SCAN_RAYS_PER_FRAME = 15;
/// Radians per degree, as the scan has always rounded it.
constexpr float DEGREES_TO_RADIANS = 0.017453292f;

float Distance(glm::vec3 a, glm::vec3 b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    const float dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

/// Cosine and sine taken in double precision and rounded once, so that the rays do not depend on the
/// maths library's single-precision variants.
glm::vec3 RayDirection(float radians) {
    const double angle = static_cast<double>(radians);
    return {static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle)), 0.0f};
}

} // namespace

void ShotCalculationService::Init() {
    _occupiedCellsSize = _cellsDataProvider->GridSize();
    _occupiedCells.assign(static_cast<std::size_t>(std::max(0, _occupiedCellsSize.x)) *
                              static_cast<std::size_t>(std::max(0, _occupiedCellsSize.y)),
                          false);
    InitBubbleRadius();
    RecalculateAvailableShotTargets();
}

void ShotCalculationService::InitBubbleRadius() {
    _bubbleRadiusToCheckAiriness = _cellsDataProvider->CellSize() * PROBE_RADIUS_PER_CELL;
    _virtualShotStep = _bubbleRadiusToCheckAiriness * STEP_PER_PROBE_RADIUS;
}

void ShotCalculationService::RecalculateAvailableShotTargets() {
    _scope.Run(ScanAvailableShotTargets());
}

bool ShotCalculationService::CanUserShootToNearByIndex(BoardIndex index) const {
    const glm::vec3 centre{_cellsDataProvider->BoardIndexToPosition(index), 0.0f};
    const std::vector<BoardIndex>& targets = *_availableShotsTargets;
    const std::vector<InGameCellStateBase*> neighbours = _cellsDataProvider->GetNeighborsCells(centre);
    return std::any_of(neighbours.begin(), neighbours.end(), [&](const InGameCellStateBase* cell) {
        return std::find(targets.begin(), targets.end(), cell->Index) != targets.end();
    });
}

CalculateShotTargetResults ShotCalculationService::CalculateShotTargets(glm::vec3 direction,
                                                                        glm::vec3 startShotPosition,
                                                                        PcType bubblePowerUp) const {
    CalculateShotTargetResults result;
    glm::vec3 currentDirection = direction;
    CalculateDirectDirectionShotTargetResults segment =
        CalculateDirectDirectionShotTargets(startShotPosition, currentDirection, bubblePowerUp);
    BoardLimitType side = _boardCalculations->IsOutOfBoard(segment.ObstaclePosition);
    bool tooManyBounces = false;
    if (segment.ValidationResults == ShotValidationResults::VALID &&
        ShouldBounce(side, bubblePowerUp, 0, direction)) {
        for (int bounce = 0; bounce < MAX_BOUNCE_AMOUNT_TO_CALCULATE; ++bounce) {
            result.BouncePositions.push_back(segment.FakeTargetPosition);
            currentDirection = CalculateBounceDirection(currentDirection, side);
            segment = CalculateDirectDirectionShotTargets(segment.FakeTargetPosition, currentDirection,
                                                          bubblePowerUp);
            if (segment.ValidationResults != ShotValidationResults::VALID) {
                break;
            }
            side = _boardCalculations->IsOutOfBoard(segment.ObstaclePosition);
            const bool bounceAgain = ShouldBounce(side, bubblePowerUp, bounce + 1, direction);
            // The last bounce allowed is judged by where its segment ends, not by whether it would go on.
            if (bounce == MAX_BOUNCE_AMOUNT_TO_CALCULATE - 1) {
                tooManyBounces = true;
                break;
            }
            if (!bounceAgain) {
                break;
            }
        }
    }
    result.FakeTargetPosition = segment.FakeTargetPosition;
    result.FixedTargetIndex = segment.FixedTargetIndex;
    result.ObstaclePosition = segment.ObstaclePosition;
    result.ValidationResults =
        tooManyBounces ? ShotValidationResults::TOO_MANY_BOUNCES : segment.ValidationResults;
    return result;
}

CalculateDirectDirectionShotTargetResults
ShotCalculationService::CalculateDirectDirectionShotTargets(glm::vec3 startPosition, glm::vec3 direction,
                                                            PcType powerUp) const {
    const float step = _virtualShotStep;
    glm::vec3 position = startPosition;
    std::optional<glm::vec3> obstacle;
    for (int i = 0; i < MAX_VIRTUAL_STEPS_FOR_DIRECT_SHOT_CALCULATION && !obstacle; ++i) {
        position.x = position.x + direction.x * step;
        position.y = position.y + direction.y * step;
        position.z = position.z + direction.z * step;
        obstacle = ShouldBubbleStopDirectShot(position, direction, powerUp);
    }
    CalculateDirectDirectionShotTargetResults result;
    result.FakeTargetPosition = position;
    if (!obstacle) {
        _log->Error("Couldn't calculate the shot target: {0}. Tries amount = {1}",
                    MAX_VIRTUAL_STEPS_FOR_DIRECT_SHOT_CALCULATION,
                    MAX_VIRTUAL_STEPS_FOR_DIRECT_SHOT_CALCULATION - 1);
        // A path that finds nothing to stop it has no resting place: it is refused like one that
        // leaves the board, where it stands when the simulation gives up.
        result.ObstaclePosition = {position.x, position.y, 0.0f};
        result.FixedTargetIndex = _cellsDataProvider->PositionToBoardIndex(glm::vec2{position});
        result.ValidationResults = ShotValidationResults::COLLIDING_OUT_OF_BOARD;
        return result;
    }
    result.ObstaclePosition = *obstacle;
    result.FixedTargetIndex = GetFixedTargetIndexIfLandedWithoutNeighbors(position, *obstacle);
    result.ValidationResults = ValidateTarget(result.FixedTargetIndex);
    return result;
}

std::optional<glm::vec3> ShotCalculationService::ShouldBubbleStopDirectShot(glm::vec3 position,
                                                                            glm::vec3 direction,
                                                                            PcType powerUp) const {
    const float step = _virtualShotStep;
    const float radius = _bubbleRadiusToCheckAiriness;
    const float aheadX = position.x + direction.x * step;
    const float aheadY = position.y + direction.y * step;
    // Above, below, right, left: the first that blocks is the obstacle.
    const glm::vec3 probes[] = {
        {aheadX, aheadY + radius, 0.0f},
        {aheadX, aheadY - radius, 0.0f},
        {aheadX + radius, aheadY, 0.0f},
        {aheadX - radius, aheadY, 0.0f},
    };
    for (const glm::vec3& probe : probes) {
        if (!CanBubbleCirclePointPassThrough(probe, powerUp)) {
            return probe;
        }
    }
    return std::nullopt;
}

bool ShotCalculationService::CanBubbleCirclePointPassThrough(glm::vec3 point, PcType powerUp) const {
    // Out-of-board and power-character cells let every shot through; only the landing cell is judged.
    const InGameCellStateBase* cell = _cellsDataProvider->GetCell(glm::vec2{point});
    if (cell == nullptr) {
        return false;
    }
    const bool isFree = cell->Bubble == nullptr && cell->ComingBubble == nullptr;
    switch (powerUp) {
    case PcType::FIRE:
        return true;
    case PcType::MISSILE:
    case PcType::COLOR_DESTROYER:
        return isFree;
    default:
        // A hover cell catches a normal bubble, which it is meant to paint or fill with leafs.
        return isFree && cell->CellType == CellType::NORMAL;
    }
}

BoardIndex ShotCalculationService::GetFixedTargetIndexIfLandedWithoutNeighbors(glm::vec3 position,
                                                                               glm::vec3 obstacle) const {
    const BoardIndex finalCell = _cellsDataProvider->PositionToBoardIndex(glm::vec2{position});
    if (!_cellsDataProvider->GetNeighborsBubblesStates(position).empty()) {
        return finalCell;
    }
    // Nothing to stick to: the bubble settles beside whatever stopped it, on the side nearest to it.
    const std::vector<InGameCellStateBase*> candidates = _cellsDataProvider->GetNeighborsCells(obstacle);
    const InGameCellStateBase* nearest = nullptr;
    float nearestDistance = 0.0f;
    for (const InGameCellStateBase* cell : candidates) {
        const float distance = Distance(cell->Position, position);
        if (nearest == nullptr || distance < nearestDistance) {
            nearest = cell;
            nearestDistance = distance;
        }
    }
    // A stop in a grid corner with no neighbour at all leaves the bubble where it stands.
    return nearest != nullptr ? nearest->Index : finalCell;
}

ShotValidationResults ShotCalculationService::ValidateTarget(BoardIndex target) const {
    const InGameCellStateBase* cell = _cellsDataProvider->GetCell(target);
    if (cell == nullptr || cell->IsOutOfBoard) {
        return ShotValidationResults::COLLIDING_OUT_OF_BOARD;
    }
    if (cell->IsAssignedToPc) {
        return ShotValidationResults::COLLIDING_SHOOTER_AREA;
    }
    return ShotValidationResults::VALID;
}

bool ShotCalculationService::ShouldBounce(BoardLimitType side, PcType powerUp, int bounceCounter,
                                          glm::vec3 firstDirection) const {
    switch (powerUp) {
    case PcType::NONE:
    case PcType::MISSILE:
    case PcType::COLOR_DESTROYER:
        // Stopped by the edge of the grid rather than by a bubble, a reservation or a hover cell.
        return side != BoardLimitType::NONE;
    case PcType::FIRE: {
        if (side == BoardLimitType::NONE || bounceCounter > 0) {
            return false;
        }
        // Fire burns through everything, so it bounces only where a normal shot aimed the same way
        // would reach the edge too.
        const glm::vec3 origin{_shooterPosition->ShooterPosition(), 0.0f};
        const CalculateDirectDirectionShotTargetResults twin =
            CalculateDirectDirectionShotTargets(origin, firstDirection, PcType::NONE);
        return _boardCalculations->IsOutOfBoard(twin.ObstaclePosition) != BoardLimitType::NONE;
    }
    }
    _log->Error("Not familiar with power up type: {0}", static_cast<int>(powerUp));
    return false;
}

glm::vec3 ShotCalculationService::CalculateBounceDirection(glm::vec3 direction, BoardLimitType side) {
    if (side == BoardLimitType::LEFT || side == BoardLimitType::RIGHT) {
        return {-direction.x, direction.y, 0.0f};
    }
    return {direction.x, -direction.y, 0.0f};
}

std::size_t ShotCalculationService::OccupiedCellSlot(BoardIndex index) const {
    return static_cast<std::size_t>(index.x) * static_cast<std::size_t>(_occupiedCellsSize.y) +
           static_cast<std::size_t>(index.y);
}

bool ShotCalculationService::ShouldRecalculateAvailableShotTargets() const {
    for (std::int32_t x = 0; x < _occupiedCellsSize.x; ++x) {
        for (std::int32_t y = 0; y < _occupiedCellsSize.y; ++y) {
            const InGameCellStateBase* cell = _cellsDataProvider->GetCell(BoardIndex{x, y});
            const bool occupied = cell != nullptr && cell->Bubble != nullptr;
            if (occupied != _occupiedCells[OccupiedCellSlot({x, y})]) {
                return true;
            }
        }
    }
    return false;
}

void ShotCalculationService::CacheOccupiedCells() {
    for (std::int32_t x = 0; x < _occupiedCellsSize.x; ++x) {
        for (std::int32_t y = 0; y < _occupiedCellsSize.y; ++y) {
            const InGameCellStateBase* cell = _cellsDataProvider->GetCell(BoardIndex{x, y});
            _occupiedCells[OccupiedCellSlot({x, y})] = cell != nullptr && cell->Bubble != nullptr;
        }
    }
}

quill::Task<> ShotCalculationService::ScanAvailableShotTargets() {
    if (!ShouldRecalculateAvailableShotTargets()) {
        co_return;
    }
    std::vector<BoardIndex> found;
    const glm::vec3 origin{_shooterPosition->ShooterPosition(), 0.0f};
    // During play no single frame carries the whole scan; during the set-up it runs at once.
    const bool spreadOverFrames = _inGameState->CurrentStateType() == InGameStateType::PLAYING;
    for (int ray = 0; ray < SCAN_RAY_COUNT; ++ray) {
        if (spreadOverFrames && ray % SCAN_RAYS_PER_FRAME == 0) {
            co_await quill::NextFrame();
        }
        const float degrees = static_cast<float>(ray);
        const CalculateShotTargetResults shot =
            CalculateShotTargets(RayDirection(degrees * DEGREES_TO_RADIANS), origin, PcType::NONE);
        if (shot.ValidationResults == ShotValidationResults::VALID &&
            std::find(found.begin(), found.end(), shot.FixedTargetIndex) == found.end()) {
            found.push_back(shot.FixedTargetIndex);
        }
    }
    _availableShotsTargets = std::make_shared<const std::vector<BoardIndex>>(std::move(found));
    CacheOccupiedCells();
}

} // namespace quillmoor
