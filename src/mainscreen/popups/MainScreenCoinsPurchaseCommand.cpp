/*
 * Tries one coin purchase, sends an analytics event for either outcome and returns the result to
 * the caller.
 */
#include "mainscreen/popups/MainScreenCoinsPurchaseCommand.h"

#include "master/playerdata/analytics/PurchaseAnalyticsEvent.h"

#include <memory>

namespace quillmoor {

CoinsPurchaseErrorType MainScreenCoinsPurchaseCommand::Execute() {
    // The price is read first: a purchase may change what the next one costs.
    const std::int64_t cost = _coinsStore->GetPrice(_purchaseType);
    const CoinsPurchaseErrorType result = _coinsStore->TryMakePurchase(_purchaseType);
    if (result == CoinsPurchaseErrorType::NONE) {
        _analytics->SendEvent(PurchaseAnalyticsEvent{cost, _purchaseType});
        return result;
    }
    _analytics->SendEvent(FailedPurchaseAnalyticsEvent{cost, _purchaseType, result});
    // Other failures open no popup, so the caller learns of them from the result alone. The notice
    // is not awaited, and the result returns while it may still be open.
    if (result == CoinsPurchaseErrorType::NO_ENOUGH_MONEY) {
        (void)_popups->OpenPopup(std::make_shared<NoCoinsPopupData>(), *_noCoinsListener);
    }
    return result;
}

} // namespace quillmoor
