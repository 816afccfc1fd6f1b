#include "Image.h"

#include <cstring>
#include <memory>
#include <stdexcept>

#include <SDL_image.h>
#include <fmt/format.h>

namespace quill::bake {

namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

constexpr int BITS_PER_PIXEL = 32;

} // namespace

Image Image::Blank(int width, int height) {
    Image image;
    image.width = width;
    image.height = height;
    image.rgba.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * CHANNELS, 0);
    return image;
}

Image LoadPng(const std::filesystem::path& file) {
    const SurfacePtr loaded{IMG_Load(file.c_str())};
    if (!loaded) {
        throw std::runtime_error(fmt::format("cannot read {}: {}", file.string(), IMG_GetError()));
    }
    const SurfacePtr converted{SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0)};
    if (!converted) {
        throw std::runtime_error(fmt::format("cannot convert {}: {}", file.string(), SDL_GetError()));
    }
    Image image = Image::Blank(converted->w, converted->h);
    const auto rowBytes = static_cast<std::size_t>(image.width) * Image::CHANNELS;
    const auto* source = static_cast<const std::uint8_t*>(converted->pixels);
    for (int y = 0; y < image.height; ++y) {
        std::memcpy(image.Pixel(0, y), source + static_cast<std::ptrdiff_t>(y) * converted->pitch, rowBytes);
    }
    return image;
}

void SavePng(const Image& image, const std::filesystem::path& file) {
    // SDL only reads the pixels here, so lending it the image's buffer is safe.
    auto* pixels = const_cast<std::uint8_t*>(image.rgba.data());
    const SurfacePtr surface{SDL_CreateRGBSurfaceWithFormatFrom(pixels, image.width, image.height,
                                                                BITS_PER_PIXEL, image.width * Image::CHANNELS,
                                                                SDL_PIXELFORMAT_RGBA32)};
    if (!surface) {
        throw std::runtime_error(fmt::format("cannot prepare {}: {}", file.string(), SDL_GetError()));
    }
    if (IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), IMG_GetError()));
    }
}

} // namespace quill::bake
