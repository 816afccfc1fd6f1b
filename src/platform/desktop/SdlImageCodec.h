#pragma once

#include "engine/ports/IImageCodec.h"

namespace quill {

/// Reads any PNG into RGBA bytes and writes RGBA images as PNG, through SDL_image.
class SdlImageCodec final : public IImageCodec {
public:
    /// Empty when the file is missing or is not an image SDL_image can read.
    std::optional<Image> Load(const std::filesystem::path& path) override;
    bool SavePng(const Image& image, const std::filesystem::path& path) override;
};

} // namespace quill
