/*
 * Handles the purchase button of the bundle offer: marks the offer as used, pays through the coins
 * purchase command, grants the bundle on success, and closes the popup after any result.
 */
#include "ingame/level/popups/InGameSkuPurchasePopupListener.h"

#include "engine/content/Record.h"

namespace quillmoor {

void InGameSkuPurchasePopupListener::OnPurchaseClicked() {
    // The null check comes first because an expired weak pointer locks to null and would otherwise
    // compare equal to missing popup data.
    if (PopupData == nullptr || _purchasedOffer.lock() == PopupData) {
        return;
    }
    // Marked before paying, so a repeated click on the same offer stops at the check above even if
    // the purchase failed.
    _purchasedOffer = PopupData;
    const AmountedSku offer = PopupData->Sku;
    const GameCoinsPurchaseType purchaseType = _inventory->GetInternalPurchaseType(offer.SkuType);
    const CoinsPurchaseErrorType result = _purchase->Create()->SetPurchaseType(purchaseType).Execute();
    switch (result) {
    case CoinsPurchaseErrorType::NONE:
        _reward->Create()->SetSkus({offer}).Execute();
        // The bundle is already granted here; only a product that maps to a boost also gets the
        // reward animation.
        if (const InGameBoostType boost = _boosts->GetBoostType(offer.SkuType);
            boost != InGameBoostType::NONE) {
            (void)_rewardBoost->Create()->SetBoostType(boost).Execute();
        }
        break;
    case CoinsPurchaseErrorType::ERROR:
        _log->Error("PurchaseActionError : {}", quill::EnumName(result));
        break;
    case CoinsPurchaseErrorType::NO_ENOUGH_MONEY:
        // The purchase has opened the not-enough-coins notice; the level goes on under it.
        break;
    }
    Close();
}

void InGameSkuPurchasePopupListener::Close() {
    _upperBars->ToggleBars(false);
    (void)_popups->ClosePopup(PopupType::SkuPurchasePopup);
}

} // namespace quillmoor
