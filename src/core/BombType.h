#pragma once

#include <boost/describe/enum.hpp>
#include <cstdint>

namespace quillmoor {

/// The size of a bomb, by the group that made it (four, five, six or more); `NA` for a bubble that is no
/// bomb.
enum class BombType : std::int32_t { SMALL = 0, MEDUME = 1, LARGE = 2, NA = 3 };
BOOST_DESCRIBE_ENUM(BombType, SMALL, MEDUME, LARGE, NA)

} // namespace quillmoor
