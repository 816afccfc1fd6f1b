/*
 * After a move, tries the bubble-switch lesson and then the bomb-explosion lesson, the second
 * starting only when the first has ended.
 */
#pragma once

#include "commands/CommandAsync.h"
#include "ingame/level/state/IInGameStateProvider.h"
#include "tutorials/ingame/PlayBombsExplosionsTutorialCommandAsync.h"
#include "tutorials/ingame/PlaySwitchBubbleTutorialCommand.h"

namespace quillmoor {

/// The tutorials a finished move tries, in order, while the level is still in play.
class PlayTutorialsAfterMoveFinishedCommandAsync final
    : public Commands::CommandAsync<PlayTutorialsAfterMoveFinishedCommandAsync> {
public:
    explicit PlayTutorialsAfterMoveFinishedCommandAsync(quill::Injector& in)
        : CommandAsync(in), _switchBubble(in), _bombsExplosion(in), _state(in) {}

    quill::Task<> ExecuteAsync() override {
        // Tested once, ahead of both lessons; each of them also looks at the state for itself.
        if (_state->CurrentStateType() != InGameStateType::PLAYING) {
            co_return;
        }
        co_await _switchBubble->Create()->Execute();
        // Created after the switch lesson is over, so its search for a bomb sees the board as it
        // is then.
        co_await _bombsExplosion->Create()->Execute();
    }

private:
    quill::Injected<PlaySwitchBubbleTutorialCommand::Factory> _switchBubble;
    quill::Injected<PlayBombsExplosionsTutorialCommandAsync::Factory> _bombsExplosion;
    quill::Injected<IInGameStateProvider> _state;
};

} // namespace quillmoor
