#pragma once

#include "master/playerdata/analytics/AnalyticsEventBase.h"
#include "master/playerdata/economy/AmountedSku.h"
#include "master/playerdata/gifts/GiftData.h"

#include <vector>

namespace quillmoor {

/// A gift was granted: why, and what it held (one parameter per item: Elements_0, Elements_1 ...).
class RewardedUserGiftAnalyticsEvent final : public AnalyticsEventBase {
public:
    RewardedUserGiftAnalyticsEvent(GiftTriggerType trigger, std::vector<AmountedSku> elements)
        : Trigger(trigger), Elements(std::move(elements)) {}
    std::string EventId() const override { return "RewardedUserGiftAnalyticsEvent"; }

    GiftTriggerType Trigger;
    std::vector<AmountedSku> Elements;

    BOOST_DESCRIBE_CLASS(RewardedUserGiftAnalyticsEvent, (AnalyticsEventBase), (Trigger, Elements), (), ())
};

} // namespace quillmoor
