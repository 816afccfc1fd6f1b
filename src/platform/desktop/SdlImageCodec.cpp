#include "platform/desktop/SdlImageCodec.h"

#include <cstring>
#include <memory>

#include <SDL.h>
#include <SDL_image.h>

namespace quill {
namespace {

constexpr int BYTES_PER_PIXEL = 4;
constexpr int BITS_PER_PIXEL = 32;

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

} // namespace

std::optional<Image> SdlImageCodec::Load(const std::filesystem::path& path) {
    const SurfacePtr loaded{IMG_Load(path.c_str())};
    if (loaded == nullptr) {
        return std::nullopt;
    }
    // RGBA32 names the byte order in memory whatever the machine's endianness, which is what Image holds.
    const SurfacePtr rgba{SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0)};
    if (rgba == nullptr) {
        return std::nullopt;
    }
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
