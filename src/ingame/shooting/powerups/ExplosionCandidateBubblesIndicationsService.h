#pragma once

#include "engine/injection/Container.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskScope.h"
#include "ingame/shooting/powerups/IExplosionCandidateBubblesIndicationsService.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace quillmoor {

class ICellsActionsService;
class ICellsDataProvider;
class IExplosionsFinder;
class IPowerUpBubblesCalculationService;
class IShooterPositionService;

/// Marks the bubbles that the aimed shot would explode: the rest of the match group a normal bubble
/// would complete, or the cells a power-up would reach.
class ExplosionCandidateBubblesIndicationsService final
    : public IExplosionCandidateBubblesIndicationsService {
public:
    explicit ExplosionCandidateBubblesIndicationsService(quill::Injector& in);

    void DrawIndicationOnAiming(std::optional<CalculateShotTargetResults> aimCalculationResult,
                                std::optional<glm::vec2> lastActiveAimPiecePosition,
                                const BubbleStateData* preShootingBubble, glm::vec2 userBubblePosition,
                                glm::vec3 shooterDirection) override;

    /// The set shown last.
    const std::vector<BoardIndex>& CurrentShowsAsCandidate() const { return _currentShowsAsCandidate; }

private:
    bool ShouldShowIndications(const std::optional<CalculateShotTargetResults>& aimCalculationResult,
                               std::optional<glm::vec2> lastActiveAimPiecePosition,
                               const BubbleStateData* preShootingBubble) const;
    /// Redraws after a frame, so that the looks switched off before have settled, unless a later call
    /// has decided the marks meanwhile: a release clears them, and a redraw of the aim before it must not
    /// bring them back over the flying shot.
    quill::Task<> ShowNormalMatchAfterFrame(std::vector<BoardIndex> indexes, std::uint64_t settled);
    void ShowIndications(const std::vector<BoardIndex>& indexes, PcType powerUp);
    void ShowAndKeep(std::vector<BoardIndex> indexes, PcType powerUp);
    void Clear();

    std::vector<BoardIndex>
    GetIndexesForIndicationByNormalMatch(const CalculateShotTargetResults& result,
                                         const BubbleStateData& preShootingBubble) const;
    std::vector<BoardIndex>
    GetIndexesForIndicationByIcePowerUp(const CalculateShotTargetResults& result) const;
    std::vector<BoardIndex>
    GetIndexesForIndicationByColorPowerUp(const CalculateShotTargetResults& result) const;
    std::vector<BoardIndex> GetIndexesForIndicationByFirePowerUp(glm::vec2 userBubblePosition,
                                                                 glm::vec3 direction) const;

    quill::Injected<IExplosionsFinder> _explosionsFinder;
    quill::Injected<IShotCalculationService> _shotCalculation;
    quill::Injected<IShooterPositionService> _shooterPosition;
    quill::Injected<IPowerUpBubblesCalculationService> _powerUpBubblesCalculation;
    quill::Injected<ICellsDataProvider> _cellsDataProvider;
    quill::Injected<ICellsActionsService> _cellsActions;

    std::vector<BoardIndex> _currentShowsAsCandidate;
    /// The group a waiting redraw will show; the looks are already off while it waits.
    std::optional<std::vector<BoardIndex>> _pendingShowsAsCandidate;
    /// Counts the calls that decided the marks, so that a waiting redraw knows a later one has.
    std::uint64_t _settledCount = 0;
    /// Last, so that a waiting redraw ends before anything it uses.
    quill::TaskScope _scope;
};

/// ceil(length / spacing) points spread evenly from `start` to `end`, both included; the start alone
/// for a line no longer than the spacing, none for a line of no length.
std::vector<glm::vec2> GetPointsAlongLine(glm::vec2 start, glm::vec2 end, float spacing);

} // namespace quillmoor
