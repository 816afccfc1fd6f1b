#pragma once

#include <boost/describe/enum.hpp>
#include <cstdint>

namespace quillmoor {

/// A corner of a board cell, for the tiles laid at the corners of the board's outline.
enum class TileCornerType : std::int32_t {
    NONE = 0,
    LEFT_BOTTOM_CORNER = 1,
    LEFT_UP_CORNER = 2,
    RIGHT_BOTTOM_CORNER = 3,
    RIGHT_UP_CORNER = 4
};
BOOST_DESCRIBE_ENUM(TileCornerType, NONE, LEFT_BOTTOM_CORNER, LEFT_UP_CORNER, RIGHT_BOTTOM_CORNER,
                    RIGHT_UP_CORNER)

} // namespace quillmoor
