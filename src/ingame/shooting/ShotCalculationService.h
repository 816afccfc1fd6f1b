#pragma once

#include "engine/core/Log.h"
#include "engine/injection/Container.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskScope.h"
#include "ingame/board/cells/IBoardCalculationsService.h"
#include "ingame/shooting/IShotCalculationService.h"

#include <optional>

namespace quillmoor {

class ICellsDataProvider;
class IInGameStateProvider;
class IShooterPositionService;

/// Traces shots in small steps with four probe points looking one step ahead, bounces them off the
/// sides of the grid, picks the cell the bubble comes to rest in and says whether the shot is allowed;
/// cast as a fan of rays from the shooter it finds the cells a normal shot can reach.
///
/// All arithmetic is single precision, in the order written: the aim, the flight and the scan must
/// agree with each other to the last bit.
class ShotCalculationService final : public IShotCalculationService {
public:
    /// The bounce whose valid segment makes a shot `TOO_MANY_BOUNCES`.
    static constexpr int MAX_BOUNCE_AMOUNT_TO_CALCULATE = 4;
    /// Steps of one straight segment before the simulation gives up on it.
    static constexpr int MAX_VIRTUAL_STEPS_FOR_DIRECT_SHOT_CALCULATION = 200;

    explicit ShotCalculationService(quill::Injector& in)
        : _cellsDataProvider(in), _boardCalculations(in), _shooterPosition(in), _inGameState(in), _log(in) {}

    void Init() override;
    void RecalculateAvailableShotTargets() override;
    std::shared_ptr<const std::vector<BoardIndex>> AvailableShotsTargets() const override {
        return _availableShotsTargets;
    }
    bool CanUserShootToNearByIndex(BoardIndex index) const override;
    CalculateShotTargetResults CalculateShotTargets(glm::vec3 direction, glm::vec3 startShotPosition,
                                                    PcType bubblePowerUp) const override;

private:
    void InitBubbleRadius();
    /// One straight segment from a start point until a probe point cannot be passed.
    CalculateDirectDirectionShotTargetResults
    CalculateDirectDirectionShotTargets(glm::vec3 startPosition, glm::vec3 direction, PcType powerUp) const;
    /// The first probe point one step ahead of the centre that cannot be passed, if any.
    std::optional<glm::vec3> ShouldBubbleStopDirectShot(glm::vec3 position, glm::vec3 direction,
                                                        PcType powerUp) const;
    bool CanBubbleCirclePointPassThrough(glm::vec3 point, PcType powerUp) const;
    BoardIndex GetFixedTargetIndexIfLandedWithoutNeighbors(glm::vec3 position, glm::vec3 obstacle) const;
    ShotValidationResults ValidateTarget(BoardIndex target) const;
    bool ShouldBounce(BoardLimitType side, PcType powerUp, int bounceCounter, glm::vec3 firstDirection) const;
    static glm::vec3 CalculateBounceDirection(glm::vec3 direction, BoardLimitType side);
    bool ShouldRecalculateAvailableShotTargets() const;
    void CacheOccupiedCells();
    quill::Task<> ScanAvailableShotTargets();
    std::size_t OccupiedCellSlot(BoardIndex index) const;

    quill::Injected<ICellsDataProvider> _cellsDataProvider;
    quill::Injected<IBoardCalculationsService> _boardCalculations;
    quill::Injected<IShooterPositionService> _shooterPosition;
    quill::Injected<IInGameStateProvider> _inGameState;
    quill::Injected<quill::Log> _log;

    std::shared_ptr<const std::vector<BoardIndex>> _availableShotsTargets =
        std::make_shared<const std::vector<BoardIndex>>();
    /// Probe radius, in world units.
    float _bubbleRadiusToCheckAiriness = 0.0f;
    /// Length of one simulation step, in world units.
    float _virtualShotStep = 0.0f;
    /// Whether each cell, column by column, held a registered bubble when the last scan finished.
    std::vector<bool> _occupiedCells;
    BoardIndex _occupiedCellsSize{0, 0};
    /// Last, so that a running scan ends before anything it reads.
    quill::TaskScope _scope;
};

} // namespace quillmoor
