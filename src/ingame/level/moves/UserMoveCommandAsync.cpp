/*
 * Runs one move from start to end around a single wait for the board's chain reaction; what
 * precedes the wait opens the move, what follows settles and closes it.
 */
#include "ingame/level/moves/UserMoveCommandAsync.h"

namespace quillmoor {

quill::Task<> UserMoveCommandAsync::ExecuteAsync() {
    // Read before the board runs, so MoveFinished is told how the shot began whatever happens to
    // the bubble meanwhile.
    const bool isPowerUpMove = _moveBubble != nullptr && _moveBubble->ActivePowerUp != PcType::NONE;
    _movesCounter->MoveStarted();
    _movesView->UpdateRemainingMovesCount();
    _userMoves->SetUserMoveStarted(_moveBubble);
    _inputsActivation->Create()->Execute();
    if (_moveBubble != nullptr) {
        _movesAnalytics->SetupStartMoveParameters(_moveBubble->ActivePowerUp, _moveBubble->Color);
    }
    co_await _chainReaction->Create()->Execute();

    _movesAnalytics->SendEndMoveAnalytic();
    _powerUp->MoveFinished(isPowerUpMove);
    // The verdict comes while the move is still under way, so the winning move shows no feedback label.
    _winOrLost->Create()->Execute();
    _feedbackLabels->ShowFeedback();
    _feedbackLabels->ResetExplosionsCounter();
    _userMoves->SetUserMoveFinished();
    // Runs after the move flag is cleared, so the input update can see the move as over.
    _inputsActivation->Create()->Execute();
    (void)_afterMoveTutorials->Create()->Execute();
    _explosions->ResetDataOnMoveFinished();
    _switchArrows->NotifyMoveFinished();
}

} // namespace quillmoor
