#pragma once

#include "engine/content/Record.h"
#include "master/playerdata/analytics/AnalyticsEventBase.h"
#include "master/playerdata/economy/ICoinsStoreService.h"

#include <cstdint>

namespace quillmoor {

/// A coin purchase on the main screen. Its cost and product are kept for the game, not sent: the event
/// carries only the common parameters.
class PurchaseAnalyticsEvent : public AnalyticsEventBase {
public:
    PurchaseAnalyticsEvent(std::int64_t cost, GameCoinsPurchaseType product)
        : _cost(cost), _product(quill::EnumName(product)) {}
    std::string EventId() const override { return "PurchaseAnalyticsEvent"; }

    std::int64_t Cost() const { return _cost; }
    const std::string& Product() const { return _product; }

private:
    std::int64_t _cost;
    std::string _product;

    BOOST_DESCRIBE_CLASS(PurchaseAnalyticsEvent, (AnalyticsEventBase), (), (), ())
};

/// A coin purchase that failed: the same event name, told apart by `FailTrigger`.
class FailedPurchaseAnalyticsEvent final : public PurchaseAnalyticsEvent {
public:
    FailedPurchaseAnalyticsEvent(std::int64_t cost, GameCoinsPurchaseType product,
                                 CoinsPurchaseErrorType failTrigger)
        : PurchaseAnalyticsEvent(cost, product), FailTrigger(failTrigger) {}

    CoinsPurchaseErrorType FailTrigger;

    BOOST_DESCRIBE_CLASS(FailedPurchaseAnalyticsEvent, (PurchaseAnalyticsEvent), (FailTrigger), (), ())
};

} // namespace quillmoor
