/*
 * Runs the swap hint as a loop started by NotifyMoveFinished: wait 300 ms, test the board, bounce
 * the arrows, wait 1400 ms and test again until a test fails. No result is kept between rounds, so
 * each test reads the play state, the shooter's two bubbles and the reachable cells afresh.
 */
#include "ingame/shooting/powerups/SwitchBubbleArrowsActionService.h"

#include "engine/tasks/Waits.h"
#include "ingame/board/generators/IFallingBubblesPredictionService.h"
#include "ingame/level/moves/IUserMovesDataProvider.h"
#include "ingame/level/state/IInGameStateProvider.h"
#include "ingame/shooting/IShotCalculationService.h"
#include "ingame/shooting/IUserShooterManager.h"

namespace quillmoor {

SwitchBubbleArrowsActionService::SwitchBubbleArrowsActionService(quill::Injector& in)
    : _arrowsView(in), _fallingBubblesPrediction(in), _shotCalculation(in), _userShooter(in),
      _inGameState(in), _userMoves(in) {}

void SwitchBubbleArrowsActionService::NotifyMoveFinished() {
    _scope.Run(PlayHintWhileItHolds());
}

quill::Task<> SwitchBubbleArrowsActionService::PlayHintWhileItHolds() {
    co_await quill::Delay(DELAY_FROM_END_MOVE_TO_CHECK_MILLISECONDS);
    // A shot, a swap or the end of play ends the loop at its next test.
    while (ShouldPlayBounceAnimation()) {
        _arrowsView->PlayBounceAnimation();
        co_await quill::Delay(DELAY_BETWEEN_REPEAT);
    }
}

bool SwitchBubbleArrowsActionService::ShouldPlayBounceAnimation() const {
    if (_inGameState->CurrentStateType() != InGameStateType::PLAYING || _userMoves->IsDuringMove()) {
        return false;
    }
    const auto* loaded = _userShooter->PreShotBubble();
    const auto* next = _userShooter->NextShotBubble();
    // Without both bubbles there is nothing to compare, and a power-up on the loaded bubble rules
    // the hint out whatever the colours.
    if (loaded == nullptr || next == nullptr || loaded->ActivePowerUp != PcType::NONE) {
        return false;
    }
    const BubbleColor loadedColor = loaded->Color;
    const BubbleColor nextColor = next->Color;
    bool nextWouldMatch = false;
    // Held here: a scan that ends meanwhile replaces the service's list, not this one.
    const std::shared_ptr<const std::vector<BoardIndex>> targets = _shotCalculation->AvailableShotsTargets();
    for (const BoardIndex target : *targets) {
        // One match for the loaded bubble settles the answer, so the scan cannot stop early when
        // the next bubble matches. If the next bubble fits cell A and the loaded one fits cell B,
        // A sets the flag and B still returns false.
        if (_fallingBubblesPrediction->WouldCauseMatch(loadedColor, target).Would) {
            return false;
        }
        if (!nextWouldMatch) {
            nextWouldMatch = _fallingBubblesPrediction->WouldCauseMatch(nextColor, target).Would;
        }
    }
    // Stays false for an empty target list.
    return nextWouldMatch;
}

} // namespace quillmoor
