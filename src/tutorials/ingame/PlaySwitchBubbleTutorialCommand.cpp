/*
 * Teaches switching between the two shooter bubbles and carries out the switch itself. The check
 * demands enough moves, a level in play, no running move and two bubbles of different colours. The
 * lesson then points the hand at the next bubble and waits for a tap.
 */
#include "tutorials/ingame/PlaySwitchBubbleTutorialCommand.h"

#include "ingame/board/bubbles/BubbleStateData.h"

namespace quillmoor {

quill::Task<bool> PlaySwitchBubbleTutorialCommand::ShouldPlayTutorial() {
    if (IsTutorialFinished(GetTutorialType()) || _movesCounter->MovesCount() < MOVES_BEFORE_TUTORIAL ||
        _state->CurrentStateType() != InGameStateType::PLAYING || _moves->IsDuringMove()) {
        co_return false;
    }
    const BubbleStateData* loaded = _shooter->PreShotBubble();
    const BubbleStateData* next = _shooter->NextShotBubble();
    co_return loaded != nullptr&& next != nullptr && loaded->Color != next->Color;
}

quill::Task<> PlaySwitchBubbleTutorialCommand::PlayTutorial() {
    const ScopedInputLock lock{*_inputLocks, _inputLocks->LockAllInputs()};
    IUserShooterManager* shooter = _shooter.Get();
    // The loaded bubble was seen at an earlier moment, so its presence is awaited again before the
    // hand is placed.
    co_await quill::WaitUntil([shooter] { return shooter->PreShotBubble() != nullptr; });
    const glm::vec2 next = shooter->NextBubblePosition();
    // Awaited before the clicking starts, because that loop runs only while the hand is shown.
    co_await _overlay->ShowHand(next, false);
    _overlay->PlayHandClickingAnimation();
    _overlay->ShowTooltip(SWITCH_TOOLTIP_TEXT, next + _viewSettings->SwitchTooltipPositionDifFromShooter);
    co_await _tap->WaitForTap(next);
    _overlay->HideAll();
    // The switch comes from this call, made while the input lock is still held.
    shooter->HandleUserTouch(ShootingAreaTouchType::CLICK_ON_SHOOTER);
}

} // namespace quillmoor
