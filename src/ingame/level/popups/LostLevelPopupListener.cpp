/*
 * Turns the lost popup's buttons into either the end of the attempt or a paid continuation. Buy
 * handles the payment and its failures, the trigger decides what the coins bring, and
 * ResumeAfterPurchase puts the level back into play. The benefit is applied before the state
 * returns to PLAYING, so play resumes with the moves added or the stuck bubbles blown up.
 */
#include "ingame/level/popups/LostLevelPopupListener.h"

namespace quillmoor {

void LostLevelPopupListener::OnExitClick() {
    _state->SetCurrentState(InGameStateType::FINISHED);
    if (PopupData) {
        (void)_popups->OpenPopup(std::make_shared<StartLevelPopupData>(PopupData->LevelData),
                                 *_startLevelListener);
    }
    (void)_popups->ClosePopup(PopupType::LostLevelPopup);
}

void LostLevelPopupListener::OnKeepPLayClick() {
    // Missing popup data counts as NONE, which falls to the default case: an error is logged and
    // nothing is bought.
    const LostTrigger trigger = PopupData ? PopupData->LostTrigger : LostTrigger::NONE;
    switch (trigger) {
    case LostTrigger::NO_MOVES:
        if (Buy(GameCoinsPurchaseType::EXTRA_MOVES) == CoinsPurchaseErrorType::NONE) {
            // For NO_MOVES a paid offer adds 5 moves, and the counter on screen is refreshed
            // before the popup closes.
            _moves->AddMoves(EXTRA_MOVES_AMOUNT);
            _remainingMovesView->UpdateRemainingMovesCount();
            ResumeAfterPurchase();
        }
        break;
    case LostTrigger::STUCK_BUBBLE:
        if (Buy(GameCoinsPurchaseType::EXPLODE_STUCK_BUBBLE) == CoinsPurchaseErrorType::NONE) {
            _explosions->ExplodeCenterStuckBubbles();
            ResumeAfterPurchase();
        }
        break;
    default:
        _log->Error("LostTrigger: {} shouldn't support OnKeepPLayClick()", quill::EnumName(trigger));
        return;
    }
    // Reached after a failed purchase too, but not for an unsupported trigger.
    _upperBars->UpdateBars();
}

// Only a lack of coins closes the popup here. On ERROR it stays open and the level state is
// untouched, so the player can choose again.
CoinsPurchaseErrorType LostLevelPopupListener::Buy(GameCoinsPurchaseType type) {
    const CoinsPurchaseErrorType result = _purchase->Create()->SetPurchaseType(type).Execute();
    if (result == CoinsPurchaseErrorType::NO_ENOUGH_MONEY) {
        // The notice is open over the level; the main screen follows once it closes.
        (void)_popups->ClosePopup(PopupType::LostLevelPopup);
    }
    return result;
}

void LostLevelPopupListener::ResumeAfterPurchase() {
    (void)_popups->ClosePopup(PopupType::LostLevelPopup);
    _upperBars->ToggleBars(false);
    _state->SetCurrentState(InGameStateType::PLAYING);
}

} // namespace quillmoor
