#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace quillmoor::playtest {

/// One level played in a game of its own, from a fresh save at that level.
struct SoakLevelRun {
    /// Baked content, or a folder made by `MakeContentWithLevel` around a random level.
    std::filesystem::path content;
    int level = 1;
    std::uint64_t seed = 1;
    int frameMs = 10;
};

/// How a soak level went.
struct SoakLevelOutcome {
    /// "won", "lost", "capped" (a level that would not end within the soak's move cap), or "failed".
    std::string result;
    int moves = 0;
    std::int64_t frames = 0;
    /// Hangs, broken board rules, a moves counter out of step and error lines, each with the move after
    /// which it was seen; empty when nothing went wrong.
    std::vector<std::string> failures;
};

/// Plays the level with a random but legal player, fast: a few shots at random cells of the board,
/// each checked with the game's shot simulation, and a full fan of aims only when none of those lands.
/// It swaps the bubbles now and then. After every move it checks the board at rest, the moves counter
/// and the log; a move or a reload that does not settle within a bound of game time is a hang.
SoakLevelOutcome PlaySoakLevel(const SoakLevelRun& run);

/// How a moves soak is run.
struct MovesSoakSettings {
    /// This tool, run again as one child process a lane.
    std::filesystem::path program;
    std::filesystem::path content;
    /// Holds a folder a lane, with its children's output, and the random levels that failed.
    std::filesystem::path folder;
    std::uint64_t seed = 1;
    std::int64_t moves = 1000;
    int lanes = 1;
    std::vector<int> frameMs{10, 16, 33, 50};
    /// Levels a game plays before the lane starts the next; all of them by default.
    int levelsPerGame = 45;
    /// Wall time after which the lanes stop where they stand, the level in play not counted.
    std::optional<std::chrono::seconds> wallLimit;
};

/// One failure, with the command that plays the level again.
struct MovesSoakFailure {
    std::string what;
    std::string repeat;
};

/// What a moves soak played and found.
struct MovesSoakReport {
    std::int64_t moves = 0;
    std::int64_t levels = 0;
    std::int64_t randomLevels = 0;
    std::map<int, std::int64_t> movesByFrameMs;
    std::map<std::string, std::int64_t> results;
    double wallSeconds = 0.0;
    /// The wall-time limit stopped the lanes before they had played all the moves.
    bool outOfTime = false;
    std::vector<MovesSoakFailure> failures;
};

/// Runs lanes of child processes side by side until they have played `moves` moves between them.
/// Each lane plays games one after another, each from a fresh save: the shipped levels, then 44
/// random ones that passed the validator in the places of levels 2 to 45, and so on, going back to the
/// main screen between levels; each game has a frame step of its own, going round the given ones.
/// What a game plays follows from the run's seed, the lane and the game's number. A child that
/// crashes, or writes nothing for five minutes of wall time, is a failure at the level it had started,
/// and the lane goes on after it.
MovesSoakReport RunMovesSoak(const MovesSoakSettings& settings);

/// Where in its run of games a lane stands.
struct LanePlace {
    /// The lane's games are counted from 0; each plays the shipped levels, or random ones, in turn.
    std::int64_t chunk = 0;
    /// The level's place in its game.
    int position = 0;
    /// Stops after this place of the first game, to repeat a failure.
    std::optional<int> lastPosition;
};

/// One lane, in this process: plays games from `from` on until `moves` moves, printing a JSON line as
/// each level starts and ends, and each failure with its repeat command; the random levels that fail
/// are kept under `folder`.
void PlayMovesLane(const MovesSoakSettings& settings, int lane, const LanePlace& from);

/// Plays one soak level again, a shipped one or a random one from its kept file, as its failure's
/// repeat command asks, and prints how it went; the tool's exit code.
int ReplaySoakLevel(const std::filesystem::path& content, std::optional<int> level,
                    const std::filesystem::path& levelFile, std::uint64_t seed, int frameMs);

/// The report as one JSON line on stdout and each failure on stderr; the tool's exit code.
int PrintMovesSoak(const MovesSoakReport& report);

} // namespace quillmoor::playtest
