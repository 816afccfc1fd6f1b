#pragma once

#include <boost/describe/enum.hpp>
#include <cstdint>

namespace quillmoor {

/// Where a bubble is in its life: held by the shooter, on the board, idle in the pool, or just made by a
/// portal.
enum class BubbleLifeCycleType : std::int32_t { BIRDS = 0, BOARD = 1, BUBBLES_FACTORY = 2, SPAWNING = 3 };
BOOST_DESCRIBE_ENUM(BubbleLifeCycleType, BIRDS, BOARD, BUBBLES_FACTORY, SPAWNING)

} // namespace quillmoor
