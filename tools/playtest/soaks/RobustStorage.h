#pragma once

#include "soaks/RobustSave.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace quillmoor::playtest {

/// How a run of restarted campaigns on a failing store is set up.
struct StorageSoakSettings {
    std::filesystem::path content;
    /// The save's folder; for the full disk, on a small filesystem of its own.
    std::filesystem::path dataDirectory;
    std::uint64_t seed = 1;
    int frameMs = 10;
    /// Every `period`-th call of every backend operation fails; 0 fails none.
    int failEvery = 0;
    /// Games played one after another on the save, each until it stops (at its first error).
    int sessions = 10;
    /// The campaign stops once this level is won.
    std::optional<int> levelsLimit;
};

/// What the games did and what went wrong that should not have.
struct StorageSoakReport {
    int sessions = 0;
    /// Error lines that report a failure the store was made to have (expected), and the others.
    int storageErrors = 0;
    std::vector<std::string> faults;
    /// A sample of what the player and the log were told about the failures.
    std::vector<std::string> told;
    SaveProgress first;
    SaveProgress last;
    bool reachedLimit = false;
};

/// Plays restarted campaigns on one save while the store fails: every game must start, stop without a
/// hang or a crash, and leave a sound save whose progress never went back. An error line counts as
/// expected only when it reports a storage failure.
StorageSoakReport RunStorageSoak(const StorageSoakSettings& settings);

/// Fills the filesystem that holds `folder` with one file, up to its last byte; the file's path.
std::filesystem::path FillDisk(const std::filesystem::path& folder);

/// A full-disk run: `before` games with room, then games on a full disk, then games after the filler
/// is gone, which must play on from the save.
struct FullDiskReport {
    StorageSoakReport before;
    StorageSoakReport full;
    StorageSoakReport after;
    std::vector<std::string> faults;
};
FullDiskReport RunFullDisk(StorageSoakSettings settings, int levelsBefore, int fullSessions);

/// The commands: a JSON line of counts, each fault on stderr; 0 when nothing went wrong.
int RunFailingBackendCommand(const StorageSoakSettings& settings);
int RunFullDiskCommand(const StorageSoakSettings& settings, int levelsBefore, int fullSessions);

} // namespace quillmoor::playtest
