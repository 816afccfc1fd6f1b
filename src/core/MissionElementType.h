#pragma once

#include <boost/describe/enum.hpp>
#include <cstdint>

namespace quillmoor {

/// What a mission asks for: bubbles of one colour, key bubbles, bubbles of any kind, or leafs.
enum class MissionElementType : std::int32_t {
    EXPLODE_COLOR = 0,
    EXPLODE_KEY_BUBBLE = 1,
    EXPLODE_ANY = 2,
    COLLECT_LEAFS = 3
};
BOOST_DESCRIBE_ENUM(MissionElementType, EXPLODE_COLOR, EXPLODE_KEY_BUBBLE, EXPLODE_ANY, COLLECT_LEAFS)

} // namespace quillmoor
