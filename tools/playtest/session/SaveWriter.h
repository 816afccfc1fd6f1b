#pragma once

#include "core/SkuType.h"

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>

namespace quillmoor::playtest {

/// What a prepared save holds besides the defaults of a new player.
struct PreparedSave {
    /// The next level the player may start.
    int levelNumber = 1;
    /// Every first-time tutorial recorded as finished, so that none interrupts play.
    bool allTutorialsFinished = true;
    /// The save's time stamps; the game's virtual calendar starts here too.
    std::chrono::system_clock::time_point now;
    /// Amounts owned, by kind (coins, boosts); a kind not listed stays at a new player's 0.
    std::map<SkuType, float> inventory;
    /// Lives held at `now`, fractions included; nothing keeps a new player's full count.
    std::optional<float> lives;
};

/// Writes a player's save into an empty data folder before the game opens it: the device's account and
/// its user document, as the game itself would have stored them.
void WriteSave(const std::filesystem::path& dataDirectory, const PreparedSave& save);

} // namespace quillmoor::playtest
