/*
 * Finds episodes with several gifts by counting all gifts first, so three gifts for one episode
 * log one error, and errors come in ascending episode order.
 */
#include "master/playerdata/gifts/GiftsSettings.h"

#include <map>

namespace quillmoor {

void GiftsSettings::CheckAuthoring(quill::Log& log) const {
    std::map<int, int> giftsPerEpisode;
    for (const EpisodeGiftData& gift : EpisodeGifts) {
        ++giftsPerEpisode[gift.Episode];
    }
    for (const auto& [episode, gifts] : giftsPerEpisode) {
        if (gifts > 1) {
            log.Error("Gift for episode {} is defined more than 1 time", episode);
        }
    }
}

} // namespace quillmoor
