/*
 * Carries the wanted state from a chained setter into an asynchronous run that sets the flag
 * first. Entering then retargets moving bubbles and plays its look; leaving plays its look, runs
 * the board's chain reaction and shows the feedback.
 */
#pragma once

#include "commands/CommandAsync.h"
#include "ingame/board/gravity/IFallingBubblesActionsService.h"
#include "ingame/level/freeze/IFreezeModeDataProvider.h"
#include "ingame/level/hud/IFeedbackLabelsManager.h"
#include "ingame/level/moves/HandleBoardChainReactionCommandAsync.h"
#include "ingame/level/state/IInGameStateProvider.h"

namespace quillmoor {

/// Enters or leaves freeze mode. Nothing in the game enters it, so the wins' and losses' requests to
/// leave it end at once.
class ToggleFreezeModeCommand final : public Commands::CommandAsync<ToggleFreezeModeCommand> {
public:
    explicit ToggleFreezeModeCommand(quill::Injector& in)
        : CommandAsync(in), _freezeData(in), _freezeActions(in), _indications(in), _state(in), _falling(in),
          _feedbackLabels(in), _chainReaction(in) {}

    // Call it before executing the command; it returns the same command so that calls can be
    // chained.
    ToggleFreezeModeCommand& SetShouldFreeze(bool shouldFreeze) {
        _shouldFreeze = shouldFreeze;
        return *this;
    }

    quill::Task<> ExecuteAsync() override;

private:
    quill::Injected<IFreezeModeDataProvider> _freezeData;
    quill::Injected<IFreezeModeActionsService> _freezeActions;
    quill::Injected<IFreezeModeIndicationsManager> _indications;
    // A request made while the level is in any state but PLAYING changes nothing.
    quill::Injected<IInGameStateProvider> _state;
    quill::Injected<IFallingBubblesActionsService> _falling;
    quill::Injected<IFeedbackLabelsManager> _feedbackLabels;
    quill::Injected<HandleBoardChainReactionCommandAsync::Factory> _chainReaction;
    // Unset, the command asks to leave freeze mode, which does nothing while the mode is off.
    bool _shouldFreeze = false;
};

} // namespace quillmoor
