#pragma once

#include <boost/describe/enum.hpp>
#include <cstdint>

namespace quillmoor {

/// A level's power character; `MISSILE` is the ice power-up.
enum class PcType : std::int32_t { NONE = -1, FIRE = 0, MISSILE = 1, COLOR_DESTROYER = 2 };
BOOST_DESCRIBE_ENUM(PcType, NONE, FIRE, MISSILE, COLOR_DESTROYER)

} // namespace quillmoor
