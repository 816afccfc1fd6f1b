#pragma once

#include <boost/describe/enum.hpp>
#include <cstdint>

namespace quillmoor {

/// A normal cell or one of the two hover-cell kinds.
enum class CellType : std::int32_t { NORMAL = 0, PAINT_HOVER = 1, LEAFS_HOVER = 2 };
BOOST_DESCRIBE_ENUM(CellType, NORMAL, PAINT_HOVER, LEAFS_HOVER)

} // namespace quillmoor
