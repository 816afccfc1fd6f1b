#include "ingame/level/freeze/ToggleFreezeModeCommand.h"

namespace quillmoor {

quill::Task<> ToggleFreezeModeCommand::ExecuteAsync() {
    if (_freezeData->IsDuringUnFreezeChainReaction() ||
        _state->CurrentStateType() != InGameStateType::PLAYING ||
        _freezeData->IsOnFreezeMode() == _shouldFreeze) {
        co_return;
    }
    _freezeActions->SetIsOnFreezeMode(_shouldFreeze);
    if (_shouldFreeze) {
        _falling->SetAllMovingBubblesTargetToClosestCell();
        co_await _indications->PlayGetIntoFreezeMode();
        co_return;
    }
    // Leaving lets the held board fall and explode to its end, and praises it like a move.
    _freezeActions->SetIsDuringUnFreezeChainReaction(true);
    co_await _indications->PlayGetOutOfFreezeMode();
    co_await _chainReaction->Create()->Execute();
    _feedbackLabels->ShowFeedback();
    _feedbackLabels->ResetExplosionsCounter();
    _freezeActions->SetIsDuringUnFreezeChainReaction(false);
}

} // namespace quillmoor
