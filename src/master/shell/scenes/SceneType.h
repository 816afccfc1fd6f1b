#pragma once

#include <boost/describe.hpp>
#include <cstdint>

namespace quillmoor {

/// The game's scenes: the master and popups scenes stay loaded for the whole run, the main screen and
/// the in-game scene replace each other, and the level creator is an authoring scene the game never
/// loads.
enum class SceneType : std::int32_t {
    NONE = 0,
    IN_GAME = 1,
    LEVEL_CREATOR = 2,
    MAIN_SCREEN = 3,
    MASTER_SCENE = 4,
    POPUPS_SCENE = 5,
};
BOOST_DESCRIBE_ENUM(SceneType, NONE, IN_GAME, LEVEL_CREATOR, MAIN_SCREEN, MASTER_SCENE, POPUPS_SCENE)

} // namespace quillmoor
