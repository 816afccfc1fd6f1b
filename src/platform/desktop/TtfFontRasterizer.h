#pragma once

#include "engine/ports/IFontRasterizer.h"

#include <filesystem>
#include <map>
#include <memory>
#include <utility>

namespace quill {

/// Rasterises one TrueType font file with SDL_ttf, keeping an open face for each pixel size and outline.
class TtfFontRasterizer final : public IFontRasterizer {
public:
    /// Throws `std::runtime_error` when the font cannot be opened.
    explicit TtfFontRasterizer(std::filesystem::path fontFile);
    ~TtfFontRasterizer() override;
    TtfFontRasterizer(const TtfFontRasterizer&) = delete;
    TtfFontRasterizer& operator=(const TtfFontRasterizer&) = delete;

    FontMetrics Metrics(int pixelSize) override;
    GlyphBitmap Rasterize(char32_t character, int pixelSize, int outline) override;
    float Kerning(char32_t left, char32_t right, int pixelSize) override;

private:
    struct Face;
    /// Keeps SDL_ttf initialised while any rasterizer lives; SDL_ttf counts its users.
    struct Library {
        Library();
        ~Library();
        Library(const Library&) = delete;
        Library& operator=(const Library&) = delete;
    };

    Face& Open(int pixelSize, int outline);

    Library _library;
    std::filesystem::path _fontFile;
    std::map<std::pair<int, int>, std::unique_ptr<Face>> _faces; // by pixel size, then outline
};

} // namespace quill
