#pragma once

#include <boost/describe/enum.hpp>
#include <cstdint>

namespace quillmoor {

/// Every first-time tutorial of the game; the value's name is what analytics reports, and the player's
/// state records the finished ones by number.
enum class TutorialType : std::int32_t {
    NONE = 0,
    DRAG_AND_SHOOT = 1,
    NEXT_LEVEL = 2,
    MISSION_AND_MOVES = 3,
    BOMBS_EXPLOSION = 4,
    POWER_BAR = 5,
    FT_ICE_POWER_UP = 6,
    FT_COLOR_DESTROYER_POWER_UP = 7,
    FT_FIRE_POWER_UP = 8,
    FT_TARGET_MISSION = 9,
    SWITCH_BUBBLE = 10,
    BOMBS_CREATION = 11,
    COLOR_DESTROYER_PC_FT = 12,
    FIRE_PC_FT = 13,
    ICE_PC_FT = 14,
    REMOVE_CELL_BOOST_FT = 15,
    REMOVE_LINE_BOOST_FT = 16,
    REMOVE_COLUMN_BOOST_FT = 17,
    FILL_POWER_UP_BOOST_FT = 18,
    LEAFS_MISSION_FT = 19
};
BOOST_DESCRIBE_ENUM(TutorialType, NONE, DRAG_AND_SHOOT, NEXT_LEVEL, MISSION_AND_MOVES, BOMBS_EXPLOSION,
                    POWER_BAR, FT_ICE_POWER_UP, FT_COLOR_DESTROYER_POWER_UP, FT_FIRE_POWER_UP,
                    FT_TARGET_MISSION, SWITCH_BUBBLE, BOMBS_CREATION, COLOR_DESTROYER_PC_FT, FIRE_PC_FT,
                    ICE_PC_FT, REMOVE_CELL_BOOST_FT, REMOVE_LINE_BOOST_FT, REMOVE_COLUMN_BOOST_FT,
                    FILL_POWER_UP_BOOST_FT, LEAFS_MISSION_FT)

} // namespace quillmoor
