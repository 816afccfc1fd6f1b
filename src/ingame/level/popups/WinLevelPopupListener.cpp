#include "ingame/level/popups/WinLevelPopupListener.h"

namespace quillmoor {

void WinLevelPopupListener::OnPopupOpen() {
    _audio->Play(SoundNameType::WIN_POPUP_SOUND);
    if (!PopupData) {
        return;
    }
    for (const AmountedSku& sku : PopupData->Reward) {
        _inventory->AddSku(sku.SkuType, sku.Amount);
    }
    _progression->UserWinedLevel(PopupData->LevelNumber);
    // One write: stored apart, a failed level write would leave the reward paid for a level that is
    // then played and paid again.
    _userStates->SyncUserStates({&*_inventory, &*_progression});
}

void WinLevelPopupListener::OnExitClick() {
    (void)_popups->ClosePopup(PopupType::WinLevelPopup);
    std::optional<WinLevelData> win;
    if (const LevelData* level = _level->CurrentLevelData()) {
        win.emplace(*level, _explosions->TotalExplodedElementsAmount());
    }
    (void)_scenes->LoadScene(SceneType::MAIN_SCREEN, std::make_shared<MainScreenSetupData>(std::move(win)));
}

} // namespace quillmoor
