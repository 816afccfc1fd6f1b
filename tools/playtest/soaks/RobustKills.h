#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace quillmoor::playtest {

/// How a kill soak is run.
struct KillsSettings {
    /// This tool, which the soak runs again as `campaign` children.
    std::filesystem::path program;
    std::filesystem::path content;
    /// Holds one data folder per lane, each player's save, and the saves kept for failures.
    std::filesystem::path folder;
    std::uint64_t seed = 1;
    int kills = 1000;
    /// Children run side by side, each on its own save.
    int lanes = 8;
    /// A child is killed at a moment drawn evenly from this span of wall time after its start.
    int minDelayMs = 100;
    int maxDelayMs = 12000;
    /// The lanes' players start from levels spread evenly over the content's (counted from its folder).
    int contentLevels = 1;
};

/// One thing that went wrong, with how to play it again.
struct KillsFailure {
    int kill = 0;
    std::string what;
    std::string repeat;
};

/// What a kill soak did and found.
struct KillsReport {
    int kills = 0;
    /// Kills that left the write-ahead log with a frame of an unfinished transaction at its end.
    int midWrite = 0;
    /// Kills that left a log with frames the save had not yet taken in (recovered at the next open).
    int pendingLog = 0;
    /// Children that ended on their own first: at the end of the content (the lane starts a new player)
    /// or with a fault (a failure).
    int finishedContent = 0;
    /// The furthest level a save reached, the lanes' last runs included.
    int highestLevel = 0;
    std::vector<KillsFailure> failures;
};

/// Kills `playtest campaign` children with SIGKILL at seeded random moments, each resuming the save the
/// last one left, and checks the save after every kill: the file opens, passes `PRAGMA
/// integrity_check`, and the player's progress never falls behind what the previous check read.
/// At the end every lane's next run must start and play on from its save.
KillsReport RunKills(KillsSettings settings);

/// What the write-ahead log beside a save says about the moment its writer stopped.
struct LogState {
    bool pending = false;
    /// The last frame of the log's current generation is not a commit, or a frame is cut short.
    bool midWrite = false;
};
LogState ReadLogState(const std::filesystem::path& walFile);

} // namespace quillmoor::playtest

namespace quillmoor::playtest {

/// Runs the soak and prints its counts as a JSON line and each failure with its repeat command on
/// stderr; the tool's exit code: 0 when nothing failed.
int RunKillsCommand(const KillsSettings& settings);

} // namespace quillmoor::playtest
