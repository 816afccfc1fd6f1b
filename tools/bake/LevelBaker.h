#pragma once

#include "Diagnostics.h"

#include <filesystem>
#include <string_view>
#include <vector>

namespace quill::bake {

/// Turns the hand-drawn levels of a levels folder into the stored records the game loads, refusing every
/// level the game could not play with the same checks the game runs at load.
class LevelBaker {
public:
    /// The extension of a level's source; every other file in the folder is an error.
    static constexpr std::string_view SOURCE_EXTENSION = ".level";
    static constexpr std::string_view STORED_EXTENSION = ".json";

    struct Result {
        /// The stored files of the levels that passed, relative to the baked folder.
        std::vector<std::filesystem::path> produced;
        /// How many of them were written, the others being up to date.
        int written = 0;
    };

    /// Bakes `sources/*.level` into `out/<relative>/<name>.json`. A refused level is reported, naming the
    /// file, and leaves its earlier stored file alone.
    static Result Bake(const std::filesystem::path& sources, const std::filesystem::path& out,
                       const std::filesystem::path& relative, Diagnostics& diagnostics);
};

} // namespace quill::bake
