#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace quill::bake {

/// A picture as the atlas pages store it: 8-bit RGBA, straight alpha, rows from the top.
struct Image {
    static constexpr int CHANNELS = 4;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    static Image Blank(int width, int height);

    std::uint8_t* Pixel(int x, int y) { return rgba.data() + Offset(x, y); }
    const std::uint8_t* Pixel(int x, int y) const { return rgba.data() + Offset(x, y); }

private:
    std::size_t Offset(int x, int y) const {
        return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) *
               CHANNELS;
    }
};

/// Reads any PNG as RGBA; throws std::runtime_error saying why it could not.
Image LoadPng(const std::filesystem::path& file);

/// Writes `image` as an RGBA PNG; throws std::runtime_error saying why it could not.
void SavePng(const Image& image, const std::filesystem::path& file);

/// Writes `image` in the game's packed page form (see `quill::PackedImage`), its colours multiplied by
/// alpha on the way, with every mipmap level when `mipmaps` holds; throws std::runtime_error saying
/// why it could not.
void SavePacked(const Image& image, const std::filesystem::path& file, bool mipmaps);

/// Reads a packed page back, premultiplied as it is stored: the picture, then each mipmap level;
/// throws std::runtime_error saying why it could not.
std::vector<Image> LoadPacked(const std::filesystem::path& file);

} // namespace quill::bake
