/*
 * Writes the move and chain reaction flags to the shared data, and adds each frame's time to the
 * duration while a chain reaction runs. Starting or finishing a chain reaction also refreshes the
 * input activation; for a move, UserMoveCommandAsync does that itself right after the call.
 */
#pragma once

#include "engine/core/Time.h"
#include "engine/injection/Container.h"
#include "engine/injection/Hooks.h"
#include "ingame/level/moves/IUserMovesDataProvider.h"
#include "ingame/shooting/UpdateUserInputsActivationCommand.h"

namespace quillmoor {

/// Marks the starts and ends of moves and chain reactions, and ages the running chain reaction.
class UserMovesActionsService final : public IUserMovesActionsService, public quill::ITickable {
public:
    explicit UserMovesActionsService(quill::Injector& in) : _data(in), _time(in), _inputsActivation(in) {}

    void SetUserMoveStarted(BubbleStateData* moveBubble) override {
        // Stored before the flag goes up, so whoever sees a move under way finds its bubble.
        _data->SetMoveBubble(moveBubble);
        _data->SetIsDuringMove(true);
    }
    void SetUserMoveFinished() override { _data->SetIsDuringMove(false); }
    void SetChainReactionStarted() override {
        _data->SetIsDuringChainReaction(true);
        // The flag and the zeroed duration are set before the input command runs, so it works from
        // the new state.
        _data->SetChainReactionDuration(quill::Microseconds{0});
        _inputsActivation->Create()->Execute();
    }
    void SetChainReactionFinished() override {
        _data->SetIsDuringChainReaction(false);
        _inputsActivation->Create()->Execute();
    }

    void Tick() override {
        // Once the reaction finishes the duration stops growing but stays readable until the next
        // start resets it.
        if (_data->IsDuringChainReaction()) {
            _data->SetChainReactionDuration(_data->ChainReactionDuration() + _time->Delta());
        }
    }

private:
    quill::Injected<IUserMovesDataSetter> _data;
    quill::Injected<quill::Time> _time;
    quill::Injected<UpdateUserInputsActivationCommand::Factory> _inputsActivation;
};

} // namespace quillmoor
