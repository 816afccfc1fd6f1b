#pragma once

#include "master/playerdata/economy/AmountedSku.h"

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

namespace quillmoor {

/// Why a gift was granted, as the gift event reports it.
enum class GiftTriggerType : std::int32_t { NONE = 0, FINISHED_EPISODE = 1 };
BOOST_DESCRIBE_ENUM(GiftTriggerType, NONE, FINISHED_EPISODE)

/// What a gift holds.
struct GiftData {
    std::vector<AmountedSku> GiftItems;
};
BOOST_DESCRIBE_STRUCT(GiftData, (), (GiftItems))

/// The gift for finishing an episode of levels.
struct EpisodeGiftData : GiftData {
    int Episode = 0;
};
BOOST_DESCRIBE_STRUCT(EpisodeGiftData, (GiftData), (Episode))

} // namespace quillmoor
