#pragma once

#include "commands/CommandImmediate.h"
#include "engine/content/Record.h"
#include "ingame/level/end/BaseInGameAnalyticsEvent.h"
#include "ingame/level/end/IInGameAnalyticsService.h"
#include "master/playerdata/economy/ICoinsStoreService.h"
#include "master/shell/popups/IPopupsService.h"
#include "master/shell/scenes/IScenesLoadManager.h"
#include "popups/economy/NoticePopupViews.h"

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

namespace quillmoor {

/// A coin purchase in a level. Its cost and product are kept for the game, not sent: the event carries
/// the common and level parameters only.
class InGamePurchaseAnalyticsEvent : public BaseInGameAnalyticsEvent {
public:
    InGamePurchaseAnalyticsEvent(std::int64_t cost, GameCoinsPurchaseType product)
        : _cost(cost), _product(quill::EnumName(product)) {}
    std::string EventId() const override { return "PurchaseAnalyticsEvent"; }

    std::int64_t Cost() const { return _cost; }
    const std::string& Product() const { return _product; }

private:
    std::int64_t _cost;
    std::string _product;

    BOOST_DESCRIBE_CLASS(InGamePurchaseAnalyticsEvent, (BaseInGameAnalyticsEvent), (), (), ())
};

/// A coin purchase in a level that failed: the same event name, told apart by `FailTrigger`.
class InGameFailedPurchaseAnalyticsEvent final : public InGamePurchaseAnalyticsEvent {
public:
    InGameFailedPurchaseAnalyticsEvent(CoinsPurchaseErrorType failTrigger, std::int64_t cost,
                                       GameCoinsPurchaseType product)
        : InGamePurchaseAnalyticsEvent(cost, product), FailTrigger(failTrigger) {}

    CoinsPurchaseErrorType FailTrigger;

    BOOST_DESCRIBE_CLASS(InGameFailedPurchaseAnalyticsEvent, (InGamePurchaseAnalyticsEvent), (FailTrigger),
                         (), ())
};

/// Buys one thing with coins inside a level and reports it. Without enough coins it opens the
/// not-enough-coins notice, and for lives, moves and the stuck bubble the player then leaves the level
/// once the notice closes. Granting what was bought is the caller's task.
class InGameCoinsPurchaseCommand final
    : public Marrowfield::Commands::CommandWithImmediateResult<CoinsPurchaseErrorType,
                                                               InGameCoinsPurchaseCommand> {
public:
    explicit InGameCoinsPurchaseCommand(quill::Injector& in)
        : _scope(in.Scope()), _scenes(in), _noCoinsListener(in), _popups(in), _coinsStore(in),
          _analytics(in) {}

    InGameCoinsPurchaseCommand& SetPurchaseType(GameCoinsPurchaseType purchaseType) {
        _purchaseType = purchaseType;
        return *this;
    }

    CoinsPurchaseErrorType Execute() override;

private:
    bool LeavesTheLevelWithoutCoins() const;
    static quill::Task<> LoadMainScreenOnceNoCoinsCloses(IPopupsService* popups, IScenesLoadManager* scenes);

    GameCoinsPurchaseType _purchaseType = GameCoinsPurchaseType::NONE;
    // The wait for the notice runs in the level's scope: the level stays until the notice has closed.
    quill::TaskScope& _scope;
    quill::Injected<IScenesLoadManager> _scenes;
    quill::Injected<NoCoinsPopupListener> _noCoinsListener;
    quill::Injected<IPopupsService> _popups;
    quill::Injected<ICoinsStoreService> _coinsStore;
    quill::Injected<IInGameAnalyticsService> _analytics;
};

} // namespace quillmoor
