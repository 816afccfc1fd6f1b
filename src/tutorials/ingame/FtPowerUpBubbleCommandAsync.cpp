/*
 * Explains a character's power-up by cutting holes in a dark layer around the avatar and the
 * shooter. The inherited run asks the test first and calls the play step only if it passes.
 * `SetPc` has to come before the run, because the tutorial type, the shooter comparison and the
 * tooltip text all follow from `_pcType`.
 */
#include "tutorials/ingame/FtPowerUpBubbleCommandAsync.h"

#include "tutorials/ingame/PcTutorialTypes.h"

namespace quillmoor {

TutorialType FtPowerUpBubbleCommandAsync::GetTutorialType() const {
    return FtPowerUpTutorialType(_pcType, *_log);
}

quill::Task<bool> FtPowerUpBubbleCommandAsync::ShouldPlayTutorial() {
    // Both refusals come before the wait, so a finished tutorial or another character's shooter
    // ends the run at once.
    if (IsTutorialFinished(GetTutorialType()) || _shooter->PcType() != _pcType) {
        co_return false;
    }
    IUserMovesDataProvider* moves = _moves.Get();
    co_await quill::WaitWhile([moves] { return moves->IsDuringMove(); });
    // The state is read after the wait because the move just ended may have taken the level out of
    // play.
    co_return _state->CurrentStateType() == InGameStateType::PLAYING;
}

quill::Task<> FtPowerUpBubbleCommandAsync::PlayTutorial() {
    const ScopedInputLock lock{*_inputLocks, _inputLocks->LockAllInputs()};
    const InGameTutorialViewSettings& view = *_viewSettings;
    _overlay->ToggleDarkBg(true);
    _overlay->ShowHighlightAreas(
        {HighlightDataByWorldParams{_avatar->PcAvatarPosition(), view.PowerUpFtPcAvatarMaskScale,
                                    view.PowerUpFtPcAvatarMaskShape, true}});
    const glm::vec2 shooter = _shooterPosition->ShooterPosition();
    _overlay->ShowHighlightAreas({HighlightDataByWorldParams{shooter, view.PowerUpFtShooterMaskScale,
                                                             view.PowerUpFtShooterMaskShape, true}});
    // The tooltip goes toward the middle of the screen, whichever half the shooter stands in.
    const glm::vec2 offset = view.PowerUpFtTooltipPositionDifFromShooter;
    // Only y is mirrored: with an offset of (1, 2), a shooter at y = -4 puts the tooltip at y =
    // -2, and one at y = 4 puts it at y = 2.
    const glm::vec2 tooltip{shooter.x + offset.x,
                            shooter.y > 0.0f ? shooter.y - offset.y : shooter.y + offset.y};
    _overlay->ShowTooltip(PowerUpTooltipText(_pcType, *_log), tooltip);
    co_await quill::Delay(std::chrono::milliseconds{WAIT_BEFORE_TAP_MILLISECONDS});
    co_await _tap->WaitForTap(std::nullopt);
    _overlay->HideAll();
    _overlay->ToggleDarkBg(false);
}

} // namespace quillmoor
