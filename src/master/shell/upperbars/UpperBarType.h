#pragma once

#include <boost/describe/enum.hpp>
#include <cstdint>

namespace quillmoor {

/// Which of the bars at the top of the screen: the coin balance or the lives.
enum class UpperBarType : std::int32_t { NONE = 0, COINS = 1, LIFE = 2 };
BOOST_DESCRIBE_ENUM(UpperBarType, NONE, COINS, LIFE)

} // namespace quillmoor
