#pragma once

#include <boost/describe/enum.hpp>
#include <cstdint>

namespace quillmoor {

/// What a bubble is: a coloured bubble, a bomb or a key bubble (the flower of the tooltips). Value 1 is
/// unused.
enum class BubbleType : std::int32_t { NORMAL = 0, BOMB = 2, KEY = 3 };
BOOST_DESCRIBE_ENUM(BubbleType, NORMAL, BOMB, KEY)

} // namespace quillmoor
