#pragma once

#include <boost/describe/enum.hpp>
#include <cstdint>

namespace quillmoor {

/// Why a bubble explodes; it selects the animation, the timing and the chains.
enum class ExplosionTrigger : std::int32_t {
    NONE = 0,
    FIRE = 1,
    ICE = 2,
    COLOR_DESTROYER = 3,
    MATCH = 4,
    BOMB = 5,
    WIN_LEVEL_PARTY_MOVE_TO_BOMB = 6,
    BOOST = 7
};
BOOST_DESCRIBE_ENUM(ExplosionTrigger, NONE, FIRE, ICE, COLOR_DESTROYER, MATCH, BOMB,
                    WIN_LEVEL_PARTY_MOVE_TO_BOMB, BOOST)

} // namespace quillmoor
