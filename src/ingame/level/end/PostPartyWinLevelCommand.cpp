#include "ingame/level/end/PostPartyWinLevelCommand.h"

#include "popups/level/WinLevelPopupView.h"

namespace quillmoor {

void PostPartyWinLevelCommand::Execute() {
    _life->TryAddOneLifeUnit();
    _life->Sync();
    _state->SetCurrentState(InGameStateType::FINISHED);

    const LevelData& level = *_level->CurrentLevelData();
    std::vector<AmountedSku> reward =
        _reward->GetReward(level.difficulty, _explosions->TotalExplodedElementsAmount());
    // The popups service runs the opening in its own scope; the win is credited when it has opened.
    (void)_popups->OpenPopup(std::make_shared<WinLevelPopupData>(std::move(reward), level.levelNumber),
                             *_winListener);
}

} // namespace quillmoor
