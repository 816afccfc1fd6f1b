#include "platform/desktop/TtfFontRasterizer.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include <SDL.h>
#include <SDL_ttf.h>

namespace quill {
namespace {

constexpr int BYTES_PER_PIXEL = 4;
constexpr std::uint8_t FULL = 255;
constexpr SDL_Color WHITE{FULL, FULL, FULL, FULL};
constexpr int PROBE_PIXEL_SIZE = 16;

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

struct Box {
    int left = 0;
    int top = 0;
    int right = -1; // inclusive
    int bottom = -1;
    bool IsEmpty() const { return right < left || bottom < top; }
};

Box InkBounds(const SDL_Surface& surface) {
    Box box{.left = surface.w, .top = surface.h, .right = -1, .bottom = -1};
    const auto* pixels = static_cast<const std::uint8_t*>(surface.pixels);
    for (int y = 0; y < surface.h; ++y) {
        const std::uint8_t* row = pixels + static_cast<std::size_t>(y) * surface.pitch;
        for (int x = 0; x < surface.w; ++x) {
            if (row[x * BYTES_PER_PIXEL + 3] != 0) {
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x);
                box.top = std::min(box.top, y);
                box.bottom = std::max(box.bottom, y);
            }
        }
    }
    return box;
}

/// Copies the inked part of the surface as white pixels with the coverage in alpha.
Image Crop(const SDL_Surface& surface, const Box& box) {
    Image image{.width = box.right - box.left + 1, .height = box.bottom - box.top + 1, .pixels = {}};
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height * BYTES_PER_PIXEL, FULL);
    const auto* pixels = static_cast<const std::uint8_t*>(surface.pixels);
    for (int y = 0; y < image.height; ++y) {
        const std::uint8_t* row = pixels + static_cast<std::size_t>(box.top + y) * surface.pitch;
        for (int x = 0; x < image.width; ++x) {
            image.At(x, y)[3] = row[(box.left + x) * BYTES_PER_PIXEL + 3];
        }
    }
    return image;
}

} // namespace

struct TtfFontRasterizer::Face {
    struct Closer {
        void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
    };
    std::unique_ptr<TTF_Font, Closer> font;
    int outline = 0;
};

TtfFontRasterizer::Library::Library() {
    if (TTF_Init() != 0) {
        throw std::runtime_error(std::string{"Cannot start the font rasterizer: "} + TTF_GetError());
    }
}

TtfFontRasterizer::Library::~Library() {
    TTF_Quit();
}

TtfFontRasterizer::TtfFontRasterizer(std::filesystem::path fontFile) : _fontFile(std::move(fontFile)) {
    Open(PROBE_PIXEL_SIZE, 0); // a missing or broken font fails here, not in the middle of a frame
}

TtfFontRasterizer::~TtfFontRasterizer() = default;

TtfFontRasterizer::Face& TtfFontRasterizer::Open(int pixelSize, int outline) {
    auto& face = _faces[{pixelSize, outline}];
    if (face == nullptr) {
        auto opened = std::make_unique<Face>();
        opened->font.reset(TTF_OpenFont(_fontFile.c_str(), pixelSize));
        if (opened->font == nullptr) {
            _faces.erase({pixelSize, outline});
            throw std::runtime_error("Cannot open the font " + _fontFile.string() + ": " + TTF_GetError());
        }
        TTF_SetFontOutline(opened->font.get(), outline);
        opened->outline = outline;
        face = std::move(opened);
    }
    return *face;
}

FontMetrics TtfFontRasterizer::Metrics(int pixelSize) {
    TTF_Font* font = Open(pixelSize, 0).font.get();
    return FontMetrics{
        .ascent = static_cast<float>(TTF_FontAscent(font)),
        .descent = static_cast<float>(TTF_FontDescent(font)),
        .lineHeight = static_cast<float>(TTF_FontLineSkip(font)),
    };
}

GlyphBitmap TtfFontRasterizer::Rasterize(char32_t character, int pixelSize, int outline) {
    const Face& face = Open(pixelSize, std::max(outline, 0));
    TTF_Font* font = face.font.get();
    GlyphBitmap glyph;
    if (TTF_GlyphIsProvided32(font, character) == 0) {
        return glyph; // the font's placeholder box is not drawn for characters it lacks
    }
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
    int advance = 0;
    if (TTF_GlyphMetrics32(font, character, &minX, &maxX, &minY, &maxY, &advance) != 0) {
        return glyph;
    }
    glyph.advance = static_cast<float>(advance);
    const SurfacePtr rendered{TTF_RenderGlyph32_Blended(font, character, WHITE)};
    if (rendered == nullptr) {
        return glyph; // blanks such as the space have nothing to draw
    }
    const SurfacePtr rgba{SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_RGBA32, 0)};
    if (rgba == nullptr) {
        return glyph;
    }
    const Box ink = InkBounds(*rgba);
    if (ink.IsEmpty()) {
        return glyph;
    }
    // SDL_ttf starts the surface at the glyph's leftmost point (or the pen, if further left) and puts the
    // baseline at the face's ascent. It grows a stroked glyph right and up by twice the outline while
    // keeping the fill's origin, so the fill's pen and baseline sit one outline in from that corner.
    const int penX = std::max(0, -minX) + face.outline;
    const int baselineY = TTF_FontAscent(font) - face.outline;
    glyph.image = Crop(*rgba, ink);
    glyph.offsetX = ink.left - penX;
    glyph.offsetY = baselineY - ink.top;
    return glyph;
}

float TtfFontRasterizer::Kerning(char32_t left, char32_t right, int pixelSize) {
    return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(Open(pixelSize, 0).font.get(), left, right));
}

} // namespace quill
