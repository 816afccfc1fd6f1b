/*
 * Attempts one coin purchase, sends an analytics event for success or failure, and returns the
 * store's result so that the caller can grant the goods. Being short of coins also opens the
 * notice and, for some purchase types, starts a wait that ends in the main screen. The purchase
 * type must be set before Execute, as it starts as NONE.
 */
#include "ingame/level/popups/InGameCoinsPurchaseCommand.h"

#include "engine/tasks/Waits.h"

#include <algorithm>

namespace quillmoor {

CoinsPurchaseErrorType InGameCoinsPurchaseCommand::Execute() {
    // The price is read first: a purchase may change what the next one costs.
    const std::int64_t cost = _coinsStore->GetPrice(_purchaseType);
    const CoinsPurchaseErrorType result = _coinsStore->TryMakePurchase(_purchaseType);
    if (result == CoinsPurchaseErrorType::NONE) {
        _analytics->SendEvent(InGamePurchaseAnalyticsEvent{cost, _purchaseType});
        return result;
    }
    _analytics->SendEvent(InGameFailedPurchaseAnalyticsEvent{result, cost, _purchaseType});
    if (result != CoinsPurchaseErrorType::NO_ENOUGH_MONEY) {
        return result;
    }
    (void)_popups->OpenPopup(std::make_shared<NoCoinsPopupData>(), *_noCoinsListener);
    // Execute does not wait for the notice to close: the caller gets NO_ENOUGH_MONEY while it is
    // still open.
    if (LeavesTheLevelWithoutCoins()) {
        (void)_scope.Run(LoadMainScreenOnceNoCoinsCloses(_popups.Get(), _scenes.Get()));
    }
    return result;
}

bool InGameCoinsPurchaseCommand::LeavesTheLevelWithoutCoins() const {
    switch (_purchaseType) {
    // A lives refill leaves only when the in-game scene is among the active ones.
    case GameCoinsPurchaseType::FULL_LIVES: {
        const std::vector<SceneType> active = _scenes->GetActiveScenes();
        return std::find(active.begin(), active.end(), SceneType::IN_GAME) != active.end();
    }
    case GameCoinsPurchaseType::EXTRA_MOVES:
    case GameCoinsPurchaseType::EXPLODE_STUCK_BUBBLE:
        return true;
    default:
        // A boost the player could not afford leaves the level as it was.
        return false;
    }
}

// Static, with the services passed in, so the coroutine never touches the command, which callers
// create for a single Execute.
quill::Task<> InGameCoinsPurchaseCommand::LoadMainScreenOnceNoCoinsCloses(IPopupsService* popups,
                                                                          IScenesLoadManager* scenes) {
    co_await quill::WaitWhile([popups] { return popups->IsPopupOpened(PopupType::NoCoinsPopup); });
    (void)scenes->LoadScene(SceneType::MAIN_SCREEN, std::make_shared<MainScreenSetupData>());
}

} // namespace quillmoor
