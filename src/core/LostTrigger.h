#pragma once

#include <boost/describe.hpp>
#include <cstdint>

namespace quillmoor {

/// Why a level was lost; `NONE` while it is not.
enum class LostTrigger : std::int32_t { NONE = 0, NO_MOVES = 1, STUCK_BUBBLE = 2, USER_QUITED = 3 };
BOOST_DESCRIBE_ENUM(LostTrigger, NONE, NO_MOVES, STUCK_BUBBLE, USER_QUITED)

} // namespace quillmoor
