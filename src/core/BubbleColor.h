#pragma once

#include <boost/describe/enum.hpp>
#include <cstdint>

namespace quillmoor {

/// The colours a bubble can have; `NA` for bubbles without one (bombs, power-character bubbles).
enum class BubbleColor : std::int32_t {
    GREEN = 0,
    PINK = 1,
    BLUE = 2,
    YELLOW = 3,
    PURPLE = 4,
    ORANGE = 5,
    NA = -1
};
BOOST_DESCRIBE_ENUM(BubbleColor, GREEN, PINK, BLUE, YELLOW, PURPLE, ORANGE, NA)

} // namespace quillmoor
