#pragma once

#include "engine/render/Image.h"

#include <filesystem>
#include <optional>

namespace quill {

/// Reads and writes PNG files.
class IImageCodec {
public:
    virtual ~IImageCodec() = default;
    virtual std::optional<Image> Load(const std::filesystem::path& path) = 0;
    /// As `Load`, leaving out up to `levels` of the largest levels of a picture with baked mipmaps, as
    /// long as one level remains; `levelsLeftOut` tells how many were. A codec that cannot leave levels
    /// out reads the whole picture.
    virtual std::optional<Image> LoadWithoutLargestLevels(const std::filesystem::path& path, int levels) {
        (void)levels;
        return Load(path);
    }
    virtual bool SavePng(const Image& image, const std::filesystem::path& path) = 0;
};

} // namespace quill
