/*
 * Moves pictures between PNG files, straight-alpha RGBA buffers in memory and packed page files.
 * SavePacked premultiplies the pixels, appends each smaller mipmap level to the same buffer
 * through HalveInto, then writes a header followed by one zstd frame per level, largest first.
 * LoadPacked walks that layout in the same order, so the two functions have to change together.
 * Level sizes are not stored: both sides derive them from the header's width and height through
 * PackedImage::LevelSide.
 */
#include "Image.h"

#include "engine/render/Image.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>

#include <SDL_image.h>
#include <fmt/format.h>
#include <zstd.h>

namespace quill::bake {

namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

constexpr int BITS_PER_PIXEL = 32;
constexpr int CHANNEL_MAX = 255;
/// Near zstd's best ratio for these pages at a fraction of its slowest levels' time: the whole art
/// bakes in seconds, and the level does not change how fast the game decodes.
constexpr int PACKED_COMPRESSION_LEVEL = 12;

// Shifting the value out, low byte first, gives the same file whatever the machine's byte order:
// 300 becomes the bytes 44, 1, 0, 0.
void PutLittleEndian(std::string& bytes, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) {
        bytes.push_back(static_cast<char>((value >> shift) & 0xFFu));
    }
}

/// Appends the level below the one at `from` (`width` x `height`): each texel averages a 2x2 block,
/// the pairs of each row first, rounding halves up at both steps. That is how software GL builds its
/// mipmaps, so a page looks the same whether the display makes its levels or uploads these.
void HalveInto(std::vector<std::uint8_t>& levels, std::size_t from, int width, int height) {
    // Halves round down but never reach zero, so a 5x1 level gives 2x1 and its fifth column is
    // left out. These sizes have to agree with PackedImage::LevelSide, by which SavePacked finds
    // its way through the buffer.
    const int halfWidth = std::max(1, width / 2);
    const int halfHeight = std::max(1, height / 2);
    const std::size_t start = levels.size();
    levels.resize(start + static_cast<std::size_t>(halfWidth) * static_cast<std::size_t>(halfHeight) *
                              Image::CHANNELS);
    // Texels are looked up by offset on each call because the resize above may have moved the
    // buffer; a pointer taken before it would dangle.
    const auto texel = [&](int x, int y, int channel) -> int {
        return levels[from +
                      (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                       static_cast<std::size_t>(x)) *
                          Image::CHANNELS +
                      static_cast<std::size_t>(channel)];
    };
    for (int y = 0; y < halfHeight; ++y) {
        // The clamp matters only for a side of 1, where both rows of the pair are row 0 and the
        // texel is averaged with itself.
        const int top = std::min(2 * y, height - 1);
        const int bottom = std::min(2 * y + 1, height - 1);
        for (int x = 0; x < halfWidth; ++x) {
            const int left = std::min(2 * x, width - 1);
            const int right = std::min(2 * x + 1, width - 1);
            for (int channel = 0; channel < Image::CHANNELS; ++channel) {
                // Rounding at each step can differ from one average of four: values 0 and 1 above
                // 0 and 0 give 1 and 0, then 1, while a single rounded quarter would give 0.
                const int upper = (texel(left, top, channel) + texel(right, top, channel) + 1) / 2;
                const int lower = (texel(left, bottom, channel) + texel(right, bottom, channel) + 1) / 2;
                levels[start +
                       (static_cast<std::size_t>(y) * static_cast<std::size_t>(halfWidth) +
                        static_cast<std::size_t>(x)) *
                           Image::CHANNELS +
                       static_cast<std::size_t>(channel)] =
                    static_cast<std::uint8_t>((upper + lower + 1) / 2);
            }
        }
    }
}

// Builds the number from the highest byte down. The cast keeps a byte above 127 from being
// sign-extended over the other bits; the caller makes sure four bytes exist at `at`.
std::uint32_t GetLittleEndian(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) {
        value = (value << 8) | static_cast<std::uint8_t>(bytes[at + static_cast<std::size_t>(i)]);
    }
    return value;
}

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
        // Rows are copied one at a time because a surface's pitch may be longer than its pixels,
        // while `rgba` has no padding between rows.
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

void SavePacked(const Image& image, const std::filesystem::path& file, bool mipmaps) {
    // The same rounding as a display that premultiplies straight-alpha pixels, so the texels match.
    std::vector<std::uint8_t> levels(image.rgba.size());
    for (std::size_t i = 0; i + Image::CHANNELS <= levels.size(); i += Image::CHANNELS) {
        const int alpha = image.rgba[i + 3];
        for (std::size_t channel = 0; channel < 3; ++channel) {
            // Adding 127 before dividing rounds to nearest: 200 at alpha 128 gives 25727 / 255 =
            // 100. Alpha 255 keeps a colour as it is and alpha 0 turns it to 0.
            levels[i + channel] =
                static_cast<std::uint8_t>((image.rgba[i + channel] * alpha + CHANNEL_MAX / 2) / CHANNEL_MAX);
        }
        levels[i + 3] = static_cast<std::uint8_t>(alpha);
    }
    const int count = mipmaps ? PackedImage::LevelCount(image.width, image.height) : 1;
    std::size_t previous = 0;
    for (int level = 1; level < count; ++level) {
        const std::size_t start = levels.size();
        // Each level is made from the one just before it, not from the full picture, so `previous`
        // has to move on to where that level starts.
        HalveInto(levels, previous, PackedImage::LevelSide(image.width, level - 1),
                  PackedImage::LevelSide(image.height, level - 1));
        previous = start;
    }
    std::string bytes{PackedImage::MAGIC.begin(), PackedImage::MAGIC.end()};
    PutLittleEndian(bytes, static_cast<std::uint32_t>(image.width));
    PutLittleEndian(bytes, static_cast<std::uint32_t>(image.height));
    PutLittleEndian(bytes, static_cast<std::uint32_t>(count));
    std::size_t at = 0;
    for (int level = 0; level < count; ++level) {
        const std::size_t size = static_cast<std::size_t>(PackedImage::LevelSide(image.width, level)) *
                                 static_cast<std::size_t>(PackedImage::LevelSide(image.height, level)) *
                                 Image::CHANNELS;
        const std::size_t start = bytes.size();
        // Room for the worst case is made first, since the compressed size is known only
        // afterwards; the resize below trims the slack so that the next frame follows directly.
        bytes.resize(start + ZSTD_compressBound(size));
        const std::size_t packed = ZSTD_compress(bytes.data() + start, bytes.size() - start,
                                                 levels.data() + at, size, PACKED_COMPRESSION_LEVEL);
        if (ZSTD_isError(packed) != 0U) {
            throw std::runtime_error(
                fmt::format("cannot pack {}: {}", file.string(), ZSTD_getErrorName(packed)));
        }
        bytes.resize(start + packed);
        at += size;
    }
    // The file is opened only once all levels have been packed, so a compression failure leaves an
    // existing page untouched.
    std::ofstream out{file, std::ios::binary | std::ios::trunc};
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        throw std::runtime_error(fmt::format("cannot write {}", file.string()));
    }
}

std::vector<Image> LoadPacked(const std::filesystem::path& file) {
    std::ifstream in{file, std::ios::binary};
    const std::string bytes{std::istreambuf_iterator<char>{in}, std::istreambuf_iterator<char>{}};
    // A file that cannot be opened reads as empty and is refused here too. The length is tested
    // first, so that the comparison stays within `bytes`.
    if (bytes.size() < PackedImage::HEADER_BYTES ||
        !std::equal(PackedImage::MAGIC.begin(), PackedImage::MAGIC.end(), bytes.begin())) {
        throw std::runtime_error(fmt::format("{} is not a packed page", file.string()));
    }
    const auto width = static_cast<int>(GetLittleEndian(bytes, PackedImage::MAGIC.size()));
    const auto height = static_cast<int>(GetLittleEndian(bytes, PackedImage::MAGIC.size() + 4));
    const auto count = static_cast<int>(GetLittleEndian(bytes, PackedImage::MAGIC.size() + 8));
    std::vector<Image> levels;
    std::size_t at = PackedImage::HEADER_BYTES;
    for (int level = 0; level < count; ++level) {
        levels.push_back(
            Image::Blank(PackedImage::LevelSide(width, level), PackedImage::LevelSide(height, level)));
        std::vector<std::uint8_t>& rgba = levels.back().rgba;
        // No frame lengths are stored, so zstd is asked where this frame ends. An error code is
        // passed along in `size`, and a cut-off file or a frame of the wrong length ends in the
        // same exception.
        const std::size_t frame = ZSTD_findFrameCompressedSize(bytes.data() + at, bytes.size() - at);
        const std::size_t size = ZSTD_isError(frame) != 0U
                                     ? frame
                                     : ZSTD_decompress(rgba.data(), rgba.size(), bytes.data() + at, frame);
        if (ZSTD_isError(size) != 0U || size != rgba.size()) {
            throw std::runtime_error(fmt::format("{} holds damaged pixels", file.string()));
        }
        at += frame;
    }
    return levels;
}

} // namespace quill::bake
