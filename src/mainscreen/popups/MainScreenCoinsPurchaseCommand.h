#pragma once

#include "commands/CommandImmediate.h"
#include "master/playerdata/analytics/IAnalyticsService.h"
#include "master/playerdata/economy/ICoinsStoreService.h"
#include "master/shell/popups/IPopupsService.h"
#include "popups/economy/NoticePopupViews.h"

namespace quillmoor {

/// Buys one thing with coins on the main screen and reports it; without enough coins it opens the
/// not-enough-coins notice. Granting what was bought is the caller's task.
class MainScreenCoinsPurchaseCommand final
    : public Marrowfield::Commands::CommandWithImmediateResult<CoinsPurchaseErrorType,
                                                               MainScreenCoinsPurchaseCommand> {
public:
    explicit MainScreenCoinsPurchaseCommand(quill::Injector& in)
        : _coinsStore(in), _analytics(in), _popups(in), _noCoinsListener(in) {}

    MainScreenCoinsPurchaseCommand& SetPurchaseType(GameCoinsPurchaseType purchaseType) {
        _purchaseType = purchaseType;
        return *this;
    }

    CoinsPurchaseErrorType Execute() override;

private:
    GameCoinsPurchaseType _purchaseType = GameCoinsPurchaseType::NONE;
    quill::Injected<ICoinsStoreService> _coinsStore;
    quill::Injected<IAnalyticsService> _analytics;
    quill::Injected<IPopupsService> _popups;
    quill::Injected<INoCoinsPopupListener> _noCoinsListener;
};

} // namespace quillmoor
