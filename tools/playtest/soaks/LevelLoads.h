#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <vector>

namespace quillmoor::playtest {

/// How a run of level loads is set up.
struct LevelLoadsSettings {
    std::filesystem::path content;
    std::uint64_t seed = 1;
    int frameMs = 10;
    int loads = 200;
    /// The levels loaded in turn.
    int firstLevel = 1;
    int lastLevel = 45;
    /// With a size, every load is drawn with OpenGL ES 3 offscreen at that size and read back.
    std::optional<glm::ivec2> drawSize;
};

/// Whether a series of memory readings stays flat, and the figures it was judged by.
struct MemoryTrend {
    /// Readings left out at the start while caches and pools fill.
    std::size_t warmUp = 0;
    /// The least-squares slope over the readings after the warm-up, in MB per load.
    double slopeMbPerLoad = 0.0;
    /// What the slope adds up to over those readings, in MB.
    double growthMb = 0.0;
    /// The readings' standard deviation about that line, in MB.
    double noiseMb = 0.0;
    /// The growth allowed: three times the noise, and never under a floor for the allocator's own steps.
    double allowedMb = 0.0;
    bool flat = true;
};

/// Judges memory after each load: the first half of the readings is the warm-up, and memory is flat
/// when the second half's fitted growth stays within three times its noise or 1 MB, whichever is more.
/// Fewer than four readings after the warm-up are always flat, having too little to judge.
MemoryTrend JudgeMemory(const std::vector<double>& rssMb);

/// What the loads did.
struct LevelLoadsReport {
    /// VmRSS in MB with each load's level in play.
    std::vector<double> rssMb;
    MemoryTrend trend;
    /// Loads that did not come into play or go back, and error lines.
    std::vector<std::string> failures;
};

/// Loads levels one after another in one game: from the main screen into the level, until it is in
/// play, then back out as a player leaves, through the pause and quit popups, to the main screen.
/// `onLoad` hears each load's number, level and VmRSS as it is read.
LevelLoadsReport RunLevelLoads(const LevelLoadsSettings& settings,
                               const std::function<void(int load, int level, double rssMb)>& onLoad);

/// This process's resident memory now, in MB.
double ResidentMb();

/// Runs the loads and prints a JSON line per load and one with the judgement; the tool's exit code.
int RunLevelLoadsCommand(const LevelLoadsSettings& settings);

} // namespace quillmoor::playtest
