#pragma once

#include "engine/injection/Container.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskScope.h"
#include "ingame/shooting/powerups/ISwitchBubbleArrowsActionService.h"

#include <chrono>

namespace quillmoor {

class IFallingBubblesPredictionService;
class IInGameStateProvider;
class IShotCalculationService;
class IUserMovesDataProvider;
class IUserShooterManager;

/// After each move, bounces the swap arrows for as long as only the next bubble could make a match.
class SwitchBubbleArrowsActionService final : public ISwitchBubbleArrowsActionService {
public:
    /// Lets the board come to rest and the reachable cells be rescanned before the first test.
    static constexpr std::chrono::milliseconds DELAY_FROM_END_MOVE_TO_CHECK_MILLISECONDS{300};
    static constexpr std::chrono::milliseconds DELAY_BETWEEN_REPEAT{1400};

    explicit SwitchBubbleArrowsActionService(quill::Injector& in);

    void NotifyMoveFinished() override;

    /// Whether the loaded bubble fits at no reachable cell while the next one fits at some.
    bool ShouldPlayBounceAnimation() const;

private:
    quill::Task<> PlayHintWhileItHolds();

    quill::Injected<ISwitchBubbleArrowsViewManager> _arrowsView;
    quill::Injected<IFallingBubblesPredictionService> _fallingBubblesPrediction;
    quill::Injected<IShotCalculationService> _shotCalculation;
    quill::Injected<IUserShooterManager> _userShooter;
    quill::Injected<IInGameStateProvider> _inGameState;
    quill::Injected<IUserMovesDataProvider> _userMoves;
    /// Last, so that a running loop ends before anything it reads.
    quill::TaskScope _scope;
};

} // namespace quillmoor
