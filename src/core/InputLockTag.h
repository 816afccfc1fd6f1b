#pragma once

#include <boost/describe.hpp>

namespace quillmoor {

/// The groups of controls that sequences lock: popups, the levels map, the main screen's buttons,
/// controls usable during the end-level party, the shooter, the upper bars and the in-game bottom bar.
enum class InputLockTag : int {
    NONE = 0,
    POPUPS = 1,
    LEVELS_MAP = 2,
    MAIN_SCREEN_BUTTONS = 3,
    WIN_LEVEL_PARTY = 4,
    SHOOTER = 5,
    UPPER_BAR = 6,
    IN_GAME_BOTTOM_BAR = 7,
};
BOOST_DESCRIBE_ENUM(InputLockTag, NONE, POPUPS, LEVELS_MAP, MAIN_SCREEN_BUTTONS, WIN_LEVEL_PARTY, SHOOTER,
                    UPPER_BAR, IN_GAME_BOTTOM_BAR)

} // namespace quillmoor
