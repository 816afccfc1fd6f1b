#pragma once

#include <cstdint>
#include <filesystem>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

namespace quillmoor::playtest {

/// How a frames run is set up.
struct FramesSettings {
    std::filesystem::path contentDirectory;
    /// Holds a data folder for each game the run starts, each emptied before its game.
    std::filesystem::path workDirectory;
    /// Receives `<effect>.png` and `<effect>/NN.png`.
    std::filesystem::path outFolder;
    glm::ivec2 window{540, 960};
    std::uint64_t seed = 1;
    int frameMs = 10;
    /// The effects to film, by name; empty for all of them.
    std::vector<std::string> effects;
};

/// What a frames run filmed, and what it could not.
struct FramesReport {
    /// The contact sheets written, in the order they were filmed.
    std::vector<std::filesystem::path> sheets;
    /// One line for each effect that was not reached or not written, and each error the game logged.
    std::vector<std::string> failures;
};

/// The names of the effects a frames run can film, in the order it films them.
const std::vector<std::string>& FrameEffectNames();

/// For each effect: starts the real game from a save prepared for it, plays it up to the moment before
/// the effect with pointer events, starts the effect as a player would, and takes a picture every fixed
/// step of game time until it has settled. Writes a contact sheet and the full-size frames.
FramesReport DrawFrames(const FramesSettings& settings);

} // namespace quillmoor::playtest
