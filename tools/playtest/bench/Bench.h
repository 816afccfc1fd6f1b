#pragma once

#include <cstdint>
#include <filesystem>
#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <vector>

namespace quillmoor::playtest {

/// How one bench run is set up.
struct BenchSettings {
    std::filesystem::path contentDirectory;
    /// The bare GL loop run as a child process first; its figures are the floor.
    std::filesystem::path floorProgram;
    int floorFrames = 300;
    glm::ivec2 window{540, 960};
    /// The level played for the busiest play; a greedy player plays it to its end.
    int level = 20;
    std::uint64_t seed = 1;
    int frameMs = 10;
    /// Frames of the level that are drawn; the rest of the level is played without drawing.
    int maxDrawnFrames = 20000;
    /// The desktop program to watch while hidden, and the X display it runs on; none skips that part.
    std::optional<std::filesystem::path> desktopProgram;
    std::string xDisplay;
    int visibleSeconds = 5;
    int hiddenSeconds = 20;
};

/// One measured figure, `name value`.
struct BenchFigure {
    std::string name;
    double value = 0.0;
};

/// What a bench run measured, in the order measured, with what it could not measure.
struct BenchReport {
    std::vector<BenchFigure> figures;
    std::vector<std::string> notes;
    /// A figure by name, or nothing.
    std::optional<double> Find(const std::string& name) const;
};

/// Measures the game's speed and memory in one run against a bare OpenGL ES loop: the floor's frame
/// time, memory and start-up (in a child process), then in this process the game's start-up to its
/// first drawn frame, a level's load, a greedy play of the level drawn every frame with GL and read
/// back, the same play headless on one core, the peak memory, and, when asked, the desktop program's
/// processor use and drawing while its window is minimised or hidden. Throws `std::runtime_error` when
/// the floor or the game cannot run at all.
BenchReport RunBench(const BenchSettings& settings);

/// The report as `name value` lines, the ratios to the floor, and one JSON line.
std::string FormatBench(const BenchReport& report);

} // namespace quillmoor::playtest
