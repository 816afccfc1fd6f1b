#include "ingame/level/moves/UserMoveCommandAsync.h"

namespace quillmoor {

quill::Task<> UserMoveCommandAsync::ExecuteAsync() {
    _movesCounter->MoveStarted();
    _movesView->UpdateRemainingMovesCount();
    _userMoves->SetUserMoveStarted(_moveBubble);
    co_await _chainReaction->Create()->Execute();

    _feedbackLabels->ShowFeedback();
    _feedbackLabels->ResetExplosionsCounter();
    _userMoves->SetUserMoveFinished();
    _explosions->ResetDataOnMoveFinished();
}

} // namespace quillmoor
