#pragma once

#include "core/LevelData.h"
#include "master/shell/scenes/SceneType.h"

#include <cstdint>
#include <optional>

namespace quillmoor {

/// What one scene hands to the next when it asks for it to be loaded; the loaded scene reads it back
/// from the scenes service while it sets itself up.
class ISceneSetupData {
public:
    virtual ~ISceneSetupData() = default;
    /// The scene the data is meant for.
    virtual SceneType Scene() const = 0;
};

/// Which level the in-game scene is to play.
class InGameSetupData final : public ISceneSetupData {
public:
    explicit InGameSetupData(std::int32_t level) : Level(level) {}
    SceneType Scene() const override { return SceneType::IN_GAME; }

    const std::int32_t Level;
};

/// A level just won, for the main screen to reward.
struct WinLevelData {
    WinLevelData(quillmoor::LevelData levelData, std::int32_t explodedElements)
        : LevelData(std::move(levelData)), ExplodedElements(explodedElements) {}

    quillmoor::LevelData LevelData;
    /// How many elements the player exploded in that level; the main screen's coin reward follows it.
    std::int32_t ExplodedElements;
};

/// How the main screen is entered: with the level just won, or with nothing (at start-up, after a loss,
/// after quitting).
class MainScreenSetupData final : public ISceneSetupData {
public:
    explicit MainScreenSetupData(std::optional<quillmoor::WinLevelData> winLevelData = std::nullopt)
        : WinLevelData(std::move(winLevelData)) {}
    SceneType Scene() const override { return SceneType::MAIN_SCREEN; }

    const std::optional<quillmoor::WinLevelData> WinLevelData;
};

} // namespace quillmoor
