#pragma once

#include "core/SkuType.h"

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace quillmoor::playtest {

/// The player's progress as a save file holds it, read from outside the game, and the file's health.
struct SaveProgress {
    /// No file, or a file without the player's document yet: a new player.
    bool exists = false;
    bool hasPlayer = false;
    /// Empty when the file opens and `PRAGMA integrity_check` says "ok"; else what went wrong.
    std::string damage;
    int levelNumber = 1;
    std::map<SkuType, float> amounts;
    std::vector<std::string> finishedTutorials;
    /// When the save last counted the player's lives, on the clock of the run that wrote it.
    std::optional<std::chrono::system_clock::time_point> lifeStamp;
};

/// Reads `backend.sqlite` in the data folder read-only, leaving its bytes (and any write-ahead log) as
/// the game left them.
SaveProgress ReadSaveProgress(const std::filesystem::path& dataDirectory);

/// How `after` fell behind `before`, one line each; empty when it did not. The level and the finished
/// lessons may never go back. The player whom these soaks play never buys anything, so an amount (coins,
/// boosts) may go down only where the game spends it on the player's behalf: a boost used in a level.
/// Coins never go down.
std::vector<std::string> ProgressLoss(const SaveProgress& before, const SaveProgress& after);

/// The progress in a few words, for reports.
std::string Describe(const SaveProgress& progress);

} // namespace quillmoor::playtest
