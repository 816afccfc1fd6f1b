#pragma once

#include "engine/ports/IImageCodec.h"

namespace quill {

/// Reads any PNG (through SDL_image) or packed atlas page into RGBA bytes, and writes RGBA images as PNG.
class SdlImageCodec final : public IImageCodec {
public:
    /// Empty when the file is missing, damaged, or neither a packed page nor an image SDL_image can read.
    std::optional<Image> Load(const std::filesystem::path& path) override;
    /// Leaves levels out of a packed page only, without decompressing them.
    std::optional<Image> LoadWithoutLargestLevels(const std::filesystem::path& path, int levels) override;
    bool SavePng(const Image& image, const std::filesystem::path& path) override;
};

} // namespace quill
