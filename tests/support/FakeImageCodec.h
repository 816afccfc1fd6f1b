#pragma once

#include "engine/ports/IImageCodec.h"

namespace quill::testkit {

/// Reads every file as an opaque white image of `size` pixels and writes nothing.
class FakeImageCodec : public IImageCodec {
public:
    std::optional<Image> Load(const std::filesystem::path&) override {
        Image image{size.x, size.y, {}};
        image.pixels.assign(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) * 4, 255);
        return image;
    }
    bool SavePng(const Image&, const std::filesystem::path&) override { return false; }

    glm::ivec2 size{64, 64};
};

} // namespace quill::testkit
