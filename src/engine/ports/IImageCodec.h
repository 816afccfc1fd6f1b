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
    virtual bool SavePng(const Image& image, const std::filesystem::path& path) = 0;
};

} // namespace quill
