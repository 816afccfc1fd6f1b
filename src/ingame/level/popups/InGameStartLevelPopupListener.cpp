#include "ingame/level/popups/InGameStartLevelPopupListener.h"

#include "popups/level/StartLevelRefill.h"

#include <algorithm>

namespace quillmoor {

void InGameStartLevelPopupListener::OnPopupOpen() {
    const std::vector<TutorialType>& finished = _tutorials->FinishedTutorials;
    // A player still in the first-time tutorials is not shown the coins and lives yet.
    if (std::find(finished.begin(), finished.end(), TutorialType::NEXT_LEVEL) != finished.end()) {
        _upperBars->ToggleBars(true);
    }
}

void InGameStartLevelPopupListener::OnStartClick() {
    (void)_popups->ClosePopup(PopupType::StartLevelPopup);
    const std::int32_t level = PopupData ? PopupData->LevelData.levelNumber : 0;
    (void)_scenes->ReloadScene(SceneType::IN_GAME, std::make_shared<InGameSetupData>(level));
}

void InGameStartLevelPopupListener::OnExitClick() {
    (void)_popups->ClosePopup(PopupType::StartLevelPopup);
    (void)_scenes->LoadScene(SceneType::MAIN_SCREEN, std::make_shared<MainScreenSetupData>());
}

void InGameStartLevelPopupListener::OnRefillLivesClick() {
    // Without the coins, the main screen follows once the notice closes.
    const CoinsPurchaseErrorType result =
        RefillLivesFromStartLevelPopup(*_purchase, *_life, *_upperBars, *_popups);
    if (result == CoinsPurchaseErrorType::ERROR) {
        _log->Error("PurchaseActionError : {}", quill::EnumName(result));
    }
}

} // namespace quillmoor
