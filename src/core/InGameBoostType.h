#pragma once

#include <boost/describe/enum.hpp>
#include <cstdint>

namespace quillmoor {

/// The four in-game boosts; a boost's inventory item is its value plus 3.
enum class InGameBoostType : std::int32_t {
    NONE = 0,
    FILL_POWER_UP_BOOST = 1,
    LINE_BOOST = 2,
    COLUMN_BOOST = 3,
    REMOVE_ONE_CELL_BOOST = 4
};
BOOST_DESCRIBE_ENUM(InGameBoostType, NONE, FILL_POWER_UP_BOOST, LINE_BOOST, COLUMN_BOOST,
                    REMOVE_ONE_CELL_BOOST)

} // namespace quillmoor
