#pragma once

#include <boost/describe/enum.hpp>
#include <cstdint>

namespace quillmoor {

/// Whether a sound follows the player's sounds flag or the music flag.
enum class SoundType : std::int32_t { SOUND = 0, MUSIC = 1 };
BOOST_DESCRIBE_ENUM(SoundType, SOUND, MUSIC)

} // namespace quillmoor
