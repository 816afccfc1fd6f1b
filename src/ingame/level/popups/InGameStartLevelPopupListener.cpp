#include "ingame/level/popups/InGameStartLevelPopupListener.h"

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
    // The refill is offered only without lives; a second tap after a refill buys nothing.
    if (_life->GetCurrentUserLifeGamesCount() > 0) {
        return;
    }
    const CoinsPurchaseErrorType result =
        _purchase->Create()->SetPurchaseType(GameCoinsPurchaseType::FULL_LIVES).Execute();
    switch (result) {
    case CoinsPurchaseErrorType::NONE:
        _life->FillLives();
        _life->Sync();
        _upperBars->UpdateBars();
        break;
    case CoinsPurchaseErrorType::NO_ENOUGH_MONEY:
        // The notice is open; the main screen follows once it closes.
        (void)_popups->ClosePopup(PopupType::StartLevelPopup);
        break;
    case CoinsPurchaseErrorType::ERROR:
        _log->Error("PurchaseActionError : {}", quill::EnumName(result));
        break;
    }
}

} // namespace quillmoor
