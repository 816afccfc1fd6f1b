#pragma once

#include "engine/core/Log.h"
#include "master/playerdata/gifts/GiftData.h"

#include <boost/describe.hpp>
#include <vector>

namespace quillmoor {

/// The designer-set gifts: one per finished episode that has one.
struct GiftsSettings {
    std::vector<EpisodeGiftData> EpisodeGifts;

    /// The authoring check: logs an error for every episode that has more than one gift. Changes nothing.
    void CheckAuthoring(quill::Log& log) const;
};
BOOST_DESCRIBE_STRUCT(GiftsSettings, (), (EpisodeGifts))

} // namespace quillmoor
