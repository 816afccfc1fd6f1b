#pragma once

#include "core/InputLockService.h"
#include "ingame/level/moves/IMovesCounter.h"
#include "ingame/level/moves/IUserMovesDataProvider.h"
#include "ingame/level/state/IInGameStateProvider.h"
#include "ingame/shooting/IUserShooterManager.h"
#include "master/shell/input/TapDetectorUserInputUtil.h"
#include "tutorials/InGameTutorialViewSettings.h"
#include "tutorials/framework/TutorialCommandBaseAsync.h"

namespace quillmoor {

/// Once two moves are made and the two shooter bubbles differ, a clicking hand on the next bubble shows
/// that a tap there swaps them; the player's tap does swap them, as a tap on the shooter would.
class PlaySwitchBubbleTutorialCommand final
    : public TutorialCommandBaseAsync<PlaySwitchBubbleTutorialCommand> {
public:
    static constexpr const char* SWITCH_TOOLTIP_TEXT = "Tap to switch \n between bubbles";
    static constexpr int MOVES_BEFORE_TUTORIAL = 2;

    explicit PlaySwitchBubbleTutorialCommand(quill::Injector& in)
        : TutorialCommandBaseAsync(in), _tap(in), _viewSettings(in), _overlay(in), _shooter(in),
          _inputLocks(in), _moves(in), _movesCounter(in), _state(in) {}

protected:
    TutorialType GetTutorialType() const override { return TutorialType::SWITCH_BUBBLE; }
    quill::Task<bool> ShouldPlayTutorial() override;
    quill::Task<> PlayTutorial() override;

private:
    quill::Injected<ITapDetectorUserInputUtil> _tap;
    quill::Injected<InGameTutorialViewSettings> _viewSettings;
    quill::Injected<ITutorialViewManager> _overlay;
    quill::Injected<IUserShooterManager> _shooter;
    quill::Injected<IInputLockService> _inputLocks;
    quill::Injected<IUserMovesDataProvider> _moves;
    quill::Injected<IMovesCounter> _movesCounter;
    quill::Injected<IInGameStateProvider> _state;
};

} // namespace quillmoor
