/*
 * Loads an image file into RGBA rows without padding between them, and writes such rows back out
 * as PNG. A load reads the whole file into memory, then looks at its first bytes: a packed page
 * goes through `UnpackImage`, which decompresses one zstd frame per mipmap level, and anything
 * else goes to SDL_image. `Load` is the same path with no levels left out. Failures come back as
 * an empty optional or false rather than as an exception raised here.
 */
#include "platform/desktop/SdlImageCodec.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include <SDL.h>
#include <SDL_image.h>
#include <zstd.h>

namespace quill {
namespace {

constexpr int BYTES_PER_PIXEL = 4;
constexpr int BITS_PER_PIXEL = 32;

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Builds the value from the highest byte down, so the result is the same on any machine: the bytes
// 00 02 00 00 give 512. The cast to an unsigned byte matters because a signed char of 0x80 or more
// would fill the upper bits with ones. The caller must make sure that four bytes exist from `at`.
std::uint32_t LittleEndianAt(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 4; i-- > 0;) {
        value = (value << 8) | static_cast<std::uint8_t>(bytes[at + i]);
    }
    return value;
}

// The size test comes first so the comparison cannot run past a short file. `UnpackImage` relies
// on it too, since it strips `HEADER_BYTES` without checking again.
bool IsPacked(const std::string& bytes) {
    return bytes.size() >= PackedImage::HEADER_BYTES &&
           std::equal(PackedImage::MAGIC.begin(), PackedImage::MAGIC.end(), bytes.begin());
}

/// The level's pixels from its own frame, which must hold exactly `size` bytes.
bool DecompressLevel(std::string_view frame, std::size_t size, std::vector<std::uint8_t>& out) {
    // Checked before the buffer is sized, so a frame that declares another length costs no
    // allocation. zstd reports an unknown or unreadable length as a huge value, so a frame that
    // doesn't record its size is refused here as well.
    if (ZSTD_getFrameContentSize(frame.data(), frame.size()) != size) {
        return false;
    }
    out.resize(size);
    const std::size_t written = ZSTD_decompress(out.data(), out.size(), frame.data(), frame.size());
    return ZSTD_isError(written) == 0U && written == size;
}

std::optional<Image> UnpackImage(const std::string& bytes, int levelsToLeaveOut) {
    const std::uint32_t width = LittleEndianAt(bytes, PackedImage::MAGIC.size());
    const std::uint32_t height = LittleEndianAt(bytes, PackedImage::MAGIC.size() + 4);
    const std::uint32_t levels = LittleEndianAt(bytes, PackedImage::MAGIC.size() + 8);
    // The sides are compared while still unsigned, before the casts to int, and the tests run left
    // to right, so `LevelCount` only sees sides from 1 to `MAX_SIDE`.
    if (width == 0 || height == 0 || width > PackedImage::MAX_SIDE || height > PackedImage::MAX_SIDE ||
        levels == 0 ||
        levels > static_cast<std::uint32_t>(
                     PackedImage::LevelCount(static_cast<int>(width), static_cast<int>(height)))) {
        return std::nullopt;
    }
    // At least one level is kept: with 3 levels, a request to leave out 5 becomes 2, and a
    // negative request becomes 0. The check above that `levels` is not zero keeps the clamp's
    // bounds in order.
    const int leftOut = std::clamp(levelsToLeaveOut, 0, static_cast<int>(levels) - 1);
    Image image{.width = PackedImage::LevelSide(static_cast<int>(width), leftOut),
                .height = PackedImage::LevelSide(static_cast<int>(height), leftOut),
                .pixels = {},
                .premultiplied = true,
                .levelsLeftOut = leftOut};
    std::string_view rest{bytes};
    rest.remove_prefix(PackedImage::HEADER_BYTES);
    for (int level = 0; level < static_cast<int>(levels); ++level) {
        // Each frame says how long it is, so a level left out costs only the reading of its block headers.
        const std::size_t frameBytes = ZSTD_findFrameCompressedSize(rest.data(), rest.size());
        if (ZSTD_isError(frameBytes) != 0U) {
            return std::nullopt;
        }
        const std::string_view frame = rest.substr(0, frameBytes);
        rest.remove_prefix(frameBytes);
        if (level < leftOut) {
            continue;
        }
        // The size follows from the full-size sides and the level's own number, not from the
        // reduced sides in `image`. Widening before multiplying keeps the product out of int
        // arithmetic.
        const std::size_t size =
            static_cast<std::size_t>(PackedImage::LevelSide(static_cast<int>(width), level)) *
            static_cast<std::size_t>(PackedImage::LevelSide(static_cast<int>(height), level)) *
            BYTES_PER_PIXEL;
        // The first level kept becomes the picture itself and later ones its mipmaps, in file
        // order. With 4 levels and `leftOut` 1, level 0 is skipped, level 1 fills `pixels`, and
        // levels 2 and 3 become `mipmaps[0]` and `mipmaps[1]`.
        if (!DecompressLevel(frame, size, level == leftOut ? image.pixels : image.mipmaps.emplace_back())) {
            return std::nullopt;
        }
    }
    // Bytes left after the last level mean the header and the contents disagree, so the page is
    // refused.
    if (!rest.empty()) {
        return std::nullopt;
    }
    return image;
}

} // namespace

std::optional<Image> SdlImageCodec::Load(const std::filesystem::path& path) {
    return LoadWithoutLargestLevels(path, 0);
}

std::optional<Image> SdlImageCodec::LoadWithoutLargestLevels(const std::filesystem::path& path, int levels) {
    // Opening at the end makes `tellg` give the file's size, which is why the read below has to
    // seek back to the start first.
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
        return UnpackImage(bytes, levels);
    }
    // The stream only borrows `bytes`, which must outlive the decoding; the final 1 has SDL_image
    // close the stream, on failure too.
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
        // Rows are copied one by one because SDL may pad them: 3 pixels need 12 bytes, but the
        // next row starts `pitch` bytes on, which can be more.
        std::memcpy(image.pixels.data() + row * rowBytes,
                    source + static_cast<std::size_t>(row) * rgba->pitch, rowBytes);
    }
    return image;
}

// The pixel count has to match the sides exactly, because SDL will read `height` rows of
// `rowBytes` from the borrowed buffer. Freeing the surface leaves that buffer with `image`.
// Mipmaps are not written.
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
