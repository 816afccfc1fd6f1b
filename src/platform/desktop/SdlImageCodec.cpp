#include "platform/desktop/SdlImageCodec.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

#include <SDL.h>
#include <SDL_image.h>
#include <zstd.h>

namespace quill {
namespace {

constexpr int BYTES_PER_PIXEL = 4;
constexpr int BITS_PER_PIXEL = 32;

struct DecompressionDeleter {
    void operator()(ZSTD_DCtx* context) const { ZSTD_freeDCtx(context); }
};

/// Fills `out` whole from the frame, resuming where the last call stopped; false when the frame ends
/// first or is damaged.
bool DecompressInto(ZSTD_DCtx& context, ZSTD_inBuffer& in, std::vector<std::uint8_t>& out) {
    ZSTD_outBuffer buffer{out.data(), out.size(), 0};
    while (buffer.pos < buffer.size) {
        const std::size_t before = in.pos + buffer.pos;
        const std::size_t result = ZSTD_decompressStream(&context, &buffer, &in);
        if (ZSTD_isError(result) != 0U || in.pos + buffer.pos == before) {
            return false;
        }
    }
    return true;
}

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

std::uint32_t LittleEndianAt(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 4; i-- > 0;) {
        value = (value << 8) | static_cast<std::uint8_t>(bytes[at + i]);
    }
    return value;
}

bool IsPacked(const std::string& bytes) {
    return bytes.size() >= PackedImage::HEADER_BYTES &&
           std::equal(PackedImage::MAGIC.begin(), PackedImage::MAGIC.end(), bytes.begin());
}

std::optional<Image> UnpackImage(const std::string& bytes) {
    const std::uint32_t width = LittleEndianAt(bytes, PackedImage::MAGIC.size());
    const std::uint32_t height = LittleEndianAt(bytes, PackedImage::MAGIC.size() + 4);
    const std::uint32_t levels = LittleEndianAt(bytes, PackedImage::MAGIC.size() + 8);
    if (width == 0 || height == 0 || width > PackedImage::MAX_SIDE || height > PackedImage::MAX_SIDE ||
        levels == 0 ||
        levels > static_cast<std::uint32_t>(
                     PackedImage::LevelCount(static_cast<int>(width), static_cast<int>(height)))) {
        return std::nullopt;
    }
    std::vector<std::size_t> levelBytes;
    std::size_t total = 0;
    for (std::uint32_t level = 0; level < levels; ++level) {
        levelBytes.push_back(static_cast<std::size_t>(
                                 PackedImage::LevelSide(static_cast<int>(width), static_cast<int>(level))) *
                             static_cast<std::size_t>(
                                 PackedImage::LevelSide(static_cast<int>(height), static_cast<int>(level))) *
                             BYTES_PER_PIXEL);
        total += levelBytes.back();
    }
    const char* frame = bytes.data() + PackedImage::HEADER_BYTES;
    const std::size_t frameBytes = bytes.size() - PackedImage::HEADER_BYTES;
    // A damaged header must not make us allocate what the frame does not hold.
    if (ZSTD_getFrameContentSize(frame, frameBytes) != total) {
        return std::nullopt;
    }
    // Each level is decompressed straight into its own buffer: a page is megabytes, and a copy of it
    // costs as much as the decompression.
    const std::unique_ptr<ZSTD_DCtx, DecompressionDeleter> context{ZSTD_createDCtx()};
    if (!context) {
        return std::nullopt;
    }
    ZSTD_inBuffer in{frame, frameBytes, 0};
    Image image{.width = static_cast<int>(width),
                .height = static_cast<int>(height),
                .pixels = std::vector<std::uint8_t>(levelBytes[0]),
                .premultiplied = true};
    if (!DecompressInto(*context, in, image.pixels)) {
        return std::nullopt;
    }
    for (std::size_t level = 1; level < levelBytes.size(); ++level) {
        if (!DecompressInto(*context, in, image.mipmaps.emplace_back(levelBytes[level]))) {
            return std::nullopt;
        }
    }
    return image;
}

} // namespace

std::optional<Image> SdlImageCodec::Load(const std::filesystem::path& path) {
    std::ifstream in{path, std::ios::binary | std::ios::ate};
    const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1;
    if (size < 0) {
        return std::nullopt;
    }
    // One read of the known size: a page is megabytes, too many for a character-by-character copy.
    std::string bytes(static_cast<std::size_t>(size), '\0');
    in.seekg(0);
    if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
        return std::nullopt;
    }
    if (IsPacked(bytes)) {
        return UnpackImage(bytes);
    }
    const SurfacePtr loaded{IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1)};
    if (loaded == nullptr) {
        return std::nullopt;
    }
    // RGBA32 names the byte order in memory whatever the machine's endianness, which is what Image holds.
    // A PNG with alpha mostly decodes to it already, which spares a copy of the whole picture.
    SurfacePtr converted;
    if (loaded->format->format != SDL_PIXELFORMAT_RGBA32) {
        converted.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
        if (converted == nullptr) {
            return std::nullopt;
        }
    }
    const SDL_Surface* rgba = converted != nullptr ? converted.get() : loaded.get();
    Image image{.width = rgba->w, .height = rgba->h, .pixels = {}};
    const std::size_t rowBytes = static_cast<std::size_t>(rgba->w) * BYTES_PER_PIXEL;
    image.pixels.resize(rowBytes * rgba->h);
    const auto* source = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int row = 0; row < rgba->h; ++row) {
        std::memcpy(image.pixels.data() + row * rowBytes,
                    source + static_cast<std::size_t>(row) * rgba->pitch, rowBytes);
    }
    return image;
}

bool SdlImageCodec::SavePng(const Image& image, const std::filesystem::path& path) {
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * BYTES_PER_PIXEL;
    if (image.IsEmpty() || image.pixels.size() != rowBytes * image.height) {
        return false;
    }
    // SDL only reads through the pointer while saving, so lending it the const pixels is safe.
    const SurfacePtr surface{SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(image.pixels.data()), image.width, image.height, BITS_PER_PIXEL,
        static_cast<int>(rowBytes), SDL_PIXELFORMAT_RGBA32)};
    if (surface == nullptr) {
        return false;
    }
    return IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

} // namespace quill
