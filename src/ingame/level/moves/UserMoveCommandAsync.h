/*
 * Declares the command that ties a shot's services together. A caller names the bubble with
 * SetMoveBubble and then executes the command, which waits for the chain reaction before it closes
 * the move. Steps that are commands themselves are injected as factories and created anew for each
 * use, while the other members are services called directly.
 */
#pragma once

#include "commands/CommandAsync.h"
#include "ingame/board/explosions/IExplosionsActionsService.h"
#include "ingame/level/end/HandleWinOrLostCommand.h"
#include "ingame/level/end/IInGameAnalyticsService.h"
#include "ingame/level/hud/IFeedbackLabelsManager.h"
#include "ingame/level/hud/IRemainingMovesViewManager.h"
#include "ingame/level/moves/HandleBoardChainReactionCommandAsync.h"
#include "ingame/level/moves/IMovesCounter.h"
#include "ingame/level/moves/IUserMovesDataProvider.h"
#include "ingame/shooting/UpdateUserInputsActivationCommand.h"
#include "ingame/shooting/powerbar/IPcPowerUpActionsService.h"
#include "ingame/shooting/powerups/ISwitchBubbleArrowsActionService.h"
#include "tutorials/ingame/PlayTutorialsAfterMoveFinishedCommandAsync.h"

namespace quillmoor {

/// One shot: counts the move at once, runs the board's chain reaction to its end, then closes the move.
class UserMoveCommandAsync final : public Commands::CommandAsync<UserMoveCommandAsync> {
public:
    explicit UserMoveCommandAsync(quill::Injector& in)
        : CommandAsync(in), _movesCounter(in), _movesView(in), _userMoves(in), _feedbackLabels(in),
          _explosions(in), _chainReaction(in), _movesAnalytics(in), _winOrLost(in), _inputsActivation(in),
          _powerUp(in), _switchArrows(in), _afterMoveTutorials(in) {}

    // Call it before the command is executed. The pointer is kept without ownership and handed on
    // to the user-moves service. Null is accepted: the move then counts as one without a power-up
    // and no start parameters go to the analytics. Returning the command lets the call be chained.
    UserMoveCommandAsync& SetMoveBubble(BubbleStateData* moveBubble) {
        _moveBubble = moveBubble;
        return *this;
    }

    // The chain reaction's start and finish marks fall inside those of the move, so both flags are
    // up while the board runs.
    quill::Task<> ExecuteAsync() override;

private:
    quill::Injected<IMovesCounter> _movesCounter;
    quill::Injected<IRemainingMovesViewManager> _movesView;
    quill::Injected<IUserMovesActionsService> _userMoves;
    quill::Injected<IFeedbackLabelsManager> _feedbackLabels;
    quill::Injected<IExplosionsActionsService> _explosions;
    quill::Injected<HandleBoardChainReactionCommandAsync::Factory> _chainReaction;
    quill::Injected<IUserMovesAnalyticsActionsService> _movesAnalytics;
    quill::Injected<HandleWinOrLostCommand::Factory> _winOrLost;
    // Used twice in a move, once after the move is marked as started and once after it is marked
    // as finished.
    quill::Injected<UpdateUserInputsActivationCommand::Factory> _inputsActivation;
    quill::Injected<IPcPowerUpActionsService> _powerUp;
    quill::Injected<ISwitchBubbleArrowsActionService> _switchArrows;
    quill::Injected<PlayTutorialsAfterMoveFinishedCommandAsync::Factory> _afterMoveTutorials;
    BubbleStateData* _moveBubble = nullptr;
};

} // namespace quillmoor
