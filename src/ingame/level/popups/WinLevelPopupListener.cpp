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
    _inventory->Sync();
    _progression->UserWinedLevel(PopupData->LevelNumber);
    _progression->Sync();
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
