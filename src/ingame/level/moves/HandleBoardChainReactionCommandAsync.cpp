#include "ingame/level/moves/HandleBoardChainReactionCommandAsync.h"

#include "engine/tasks/Waits.h"

namespace quillmoor {

namespace {
constexpr float MILLISECONDS_PER_SECOND = 1000.0f;
}

quill::Task<> HandleBoardChainReactionCommandAsync::ExecuteAsync() {
    _userMoves->SetChainReactionStarted();
    co_await RunLoop();
    _userMoves->SetChainReactionFinished();
    _prediction->CheckPredictionResults(true);
    // The board has changed under the shooter: the aim needs the cells a shot can reach now.
    _shots->RecalculateAvailableShotTargets();
}

quill::Task<> HandleBoardChainReactionCommandAsync::RunLoop() {
    int settledMs = 0;
    while (settledMs <= SETTLED_BOARD_DURATION_TO_STOP_CHAIN_REACTION_MS) {
        if (_state->CurrentStateType() == InGameStateType::PAUSE) {
            // A pause neither adds to the settled time nor resets it, and the step after it runs
            // before the level's end is looked at again.
            co_await quill::WaitUntil(
                [this] { return _state->CurrentStateType() != InGameStateType::PAUSE; });
        } else if (_state->CurrentStateType() == InGameStateType::FINISHED) {
            co_return;
        }
        RunBoardStep();
        co_await quill::NextFrame();
        if (_settled->IsBoardSettled()) {
            // Whole milliseconds of the frame's delta in seconds, as the designers' timings count them.
            settledMs += static_cast<int>(_time->DeltaSeconds() * MILLISECONDS_PER_SECOND);
        } else {
            settledMs = 0;
        }
    }
}

void HandleBoardChainReactionCommandAsync::RunBoardStep() {
    _falling->CalculateBubblesMovementTarget();
    _falling->ApplyBubblesMovement();
    _cells->UpdateBubblesIndexes();
    _spawn->FillPortalCells();
    _explosions->CheckForExplosions();
}

} // namespace quillmoor
