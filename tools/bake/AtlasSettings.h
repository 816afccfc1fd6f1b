#pragma once

#include "Diagnostics.h"

#include <array>
#include <filesystem>
#include <map>
#include <span>
#include <string>

namespace quill::bake {

inline constexpr double DEFAULT_PIXELS_PER_UNIT = 100.0;

/// How one sprite is rendered, cut out and placed in the world; its atlas's sprites.json may set each field.
struct SpriteSettings {
    std::array<double, 2> pivot{0.5, 0.5}; // fractions of the width and height
    std::array<int, 4> border{};           // left, bottom, right, top, in baked pixels, for nine-slicing
    double pixelsPerUnit = DEFAULT_PIXELS_PER_UNIT;
    double scale = 1.0; // times the SVG's own width and height
};

/// An atlas's settings, from its optional sprites.json, with an entry for every one of its sprites.
struct AtlasSettings {
    static constexpr std::string_view FILE_NAME = "sprites.json";

    double pixelsPerUnit = DEFAULT_PIXELS_PER_UNIT;
    bool mipmaps = true;
    std::map<std::string, SpriteSettings> sprites; // by name within the atlas

    /// Reads `file`, which need not exist, for the sprites named. Every mistake is reported, naming the
    /// file and the key; the defaults stand in for what could not be read.
    static AtlasSettings Read(const std::filesystem::path& file, std::span<const std::string> spriteNames,
                              Diagnostics& diagnostics);
};

} // namespace quill::bake
