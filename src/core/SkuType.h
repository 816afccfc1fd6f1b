#pragma once

#include <boost/describe/enum.hpp>
#include <cstdint>

namespace quillmoor {

/// A kind of item a player can own or be given; a boost's item is its `InGameBoostType` plus 3.
enum class SkuType : std::int32_t {
    NONE = 0,
    COIN = 1,
    UNLIMITED_LIFE_MINUTES = 3,
    FILL_POWER_UP_BOOST = 4,
    LINE_BOOST = 5,
    COLUMN_BOOST = 6,
    REMOVE_ONE_CELL_BOOST = 7
};
BOOST_DESCRIBE_ENUM(SkuType, NONE, COIN, UNLIMITED_LIFE_MINUTES, FILL_POWER_UP_BOOST, LINE_BOOST,
                    COLUMN_BOOST, REMOVE_ONE_CELL_BOOST)

} // namespace quillmoor
