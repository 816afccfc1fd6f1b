#pragma once

#include <boost/describe/enum.hpp>
#include <cstdint>

namespace quillmoor {

/// How hard the designers rate a level; it chooses the win reward and the start popup's label.
enum class LevelDifficultyType : std::int32_t { SIMPLE = 0, LOW = 1, MEDUME = 2, HIGH = 3, EXTREME = 4 };
BOOST_DESCRIBE_ENUM(LevelDifficultyType, SIMPLE, LOW, MEDUME, HIGH, EXTREME)

} // namespace quillmoor
