#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace quill {

/// Pixels in memory, four bytes per pixel in RGBA order, rows from the top.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
    /// Whether the colours are multiplied by alpha already, as baked atlas pages are; a display then
    /// uploads them as they are.
    bool premultiplied = false;
    /// The smaller levels, each half the one before (at least a pixel), when they were baked with the
    /// picture; empty when a display is to make them.
    std::vector<std::vector<std::uint8_t>> mipmaps = {};
    /// The larger levels the file held above these pixels and that were not read; the full picture is
    /// `width << levelsLeftOut` wide (packed pages have sides that are powers of two).
    int levelsLeftOut = 0;

    bool IsEmpty() const { return width <= 0 || height <= 0; }
    const std::uint8_t* At(int x, int y) const {
        return pixels.data() + (static_cast<std::size_t>(y) * width + x) * 4;
    }
    std::uint8_t* At(int x, int y) { return pixels.data() + (static_cast<std::size_t>(y) * width + x) * 4; }
};

/// The baked form of an atlas page, shared by the bake and the image codec: a header, then for each
/// level, the picture first and each mipmap after it, its premultiplied RGBA rows from the top as a zstd
/// frame of its own, so that a reader can pass over the larger levels without decompressing them.
/// It decodes many times faster than a PNG, straight into the buffers that are uploaded, is smaller
/// on disk, and spares the display making the mipmaps, the slowest part of an upload in software GL.
struct PackedImage {
    static constexpr std::array<char, 4> MAGIC{'Q', 'P', 'X', '3'};
    /// The magic, then the width, the height and the number of levels (1 without mipmaps) as
    /// little-endian 32-bit numbers.
    static constexpr std::size_t HEADER_BYTES = 16;
    static constexpr std::string_view EXTENSION = ".qpx";
    /// A side longer than this, in pixels, marks a damaged file: no driver takes such a texture.
    static constexpr std::uint32_t MAX_SIDE = 16384;

    /// The size of mipmap level `level` of a picture `side` pixels long.
    static constexpr int LevelSide(int side, int level) { return side >> level > 0 ? side >> level : 1; }
    /// The number of levels down to a single pixel.
    static constexpr int LevelCount(int width, int height) {
        int levels = 1;
        while (LevelSide(width, levels - 1) > 1 || LevelSide(height, levels - 1) > 1) {
            ++levels;
        }
        return levels;
    }
};

} // namespace quill
