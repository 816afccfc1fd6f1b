/*
 * Rasterises glyphs from a real font file and checks their geometry and pixels by relations
 * between sizes, not by stored pictures, so small differences in rendering do not matter. Vertical
 * offsets count upwards from the baseline to the top row of the bitmap, which puts its bottom edge
 * at offsetY minus height. Most tests compare glyphs or sizes drawn by the same rasteriser object.
 */
#include "platform/desktop/TtfFontRasterizer.h"

#include <algorithm>
#include <stdexcept>

#include <gtest/gtest.h>

namespace quill {
namespace {

const std::filesystem::path FONT = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
constexpr int PIXEL_SIZE = 48;
constexpr int OUTLINE = 3;

// Steps over four bytes per pixel and leaves alpha out, because coverage lives there and the
// colour must stay white even where alpha is 0. An empty image passes, so callers check for that
// first.
bool AllWhite(const Image& image) {
    for (std::size_t i = 0; i < image.pixels.size(); i += 4) {
        if (image.pixels[i] != 255 || image.pixels[i + 1] != 255 || image.pixels[i + 2] != 255) {
            return false;
        }
    }
    return true;
}

// Alpha is the fourth byte of each pixel; an empty image gives 0.
int MaxCoverage(const Image& image) {
    int coverage = 0;
    for (std::size_t i = 3; i < image.pixels.size(); i += 4) {
        coverage = std::max(coverage, int{image.pixels[i]});
    }
    return coverage;
}

TEST(TtfFontRasterizerTest, RasterisesAGlyphAboveTheBaseline) {
    TtfFontRasterizer font{FONT};
    const FontMetrics metrics = font.Metrics(PIXEL_SIZE);
    EXPECT_GT(metrics.ascent, 0);
    EXPECT_LT(metrics.descent, 0);
    // Descent is negative, so subtracting it adds the depth below the baseline.
    EXPECT_GE(metrics.lineHeight, metrics.ascent - metrics.descent);

    const GlyphBitmap a = font.Rasterize(U'A', PIXEL_SIZE, 0);
    ASSERT_FALSE(a.image.IsEmpty());
    EXPECT_EQ(a.image.pixels.size(), std::size_t(a.image.width) * a.image.height * 4);
    EXPECT_TRUE(AllWhite(a.image));
    EXPECT_EQ(MaxCoverage(a.image), 255);
    EXPECT_GT(a.advance, 0);
    // A capital stands on the baseline and reaches most of the ascent.
    EXPECT_EQ(a.offsetY, a.image.height);
    EXPECT_GT(a.offsetY, metrics.ascent / 2);
    EXPECT_LE(a.offsetY, metrics.ascent);
    // The bitmap is cropped to its ink: its first and last rows and columns are inked.
    const auto inkedRow = [&](int y) {
        for (int x = 0; x < a.image.width; ++x) {
            if (a.image.At(x, y)[3] != 0) {
                return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(inkedRow(0));
    EXPECT_TRUE(inkedRow(a.image.height - 1));
}

TEST(TtfFontRasterizerTest, DescendersReachBelowTheBaselineAndBlanksOnlyAdvance) {
    TtfFontRasterizer font{FONT};
    const GlyphBitmap g = font.Rasterize(U'g', PIXEL_SIZE, 0);
    ASSERT_FALSE(g.image.IsEmpty());
    // Integer division makes the bound -4, so the tail must reach at least 5 pixels below the
    // baseline.
    EXPECT_LT(g.offsetY - g.image.height, -PIXEL_SIZE / 10);
    EXPECT_GT(g.offsetY, 0);

    const GlyphBitmap space = font.Rasterize(U' ', PIXEL_SIZE, 0);
    EXPECT_TRUE(space.image.IsEmpty());
    EXPECT_GT(space.advance, 0);
}

TEST(TtfFontRasterizerTest, OutlinesGrowEvenlyAroundTheFill) {
    TtfFontRasterizer font{FONT};
    for (const char32_t character : {U'A', U'g', U'j', U'.'}) {
        SCOPED_TRACE(static_cast<char>(character));
        const GlyphBitmap fill = font.Rasterize(character, PIXEL_SIZE, 0);
        const GlyphBitmap outline = font.Rasterize(character, PIXEL_SIZE, OUTLINE);
        ASSERT_FALSE(outline.image.IsEmpty());
        // An outline of 3 adds 3 pixels on both sides, 6 in all; one pixel is allowed for
        // rounding.
        EXPECT_GE(outline.image.width, fill.image.width + 2 * OUTLINE - 1);
        EXPECT_GE(outline.image.height, fill.image.height + 2 * OUTLINE - 1);
        EXPECT_EQ(outline.advance, fill.advance);
        // Drawn at the same pen position, both bitmaps share a centre (in doubled pixels, to stay whole).
        EXPECT_NEAR(2 * outline.offsetX + outline.image.width, 2 * fill.offsetX + fill.image.width, 2);
        // Rows run down while offsetY counts up, so the height is subtracted here where the width
        // was added. A tolerance of 2 doubled pixels is one real pixel.
        EXPECT_NEAR(2 * outline.offsetY - outline.image.height, 2 * fill.offsetY - fill.image.height, 2);
    }
}

TEST(TtfFontRasterizerTest, EachPixelSizeHasItsOwnFace) {
    TtfFontRasterizer font{FONT};
    const GlyphBitmap small = font.Rasterize(U'A', 16, 0);
    const GlyphBitmap large = font.Rasterize(U'A', 64, 0);
    // The sizes differ by a factor of four; asking for about three leaves room for rounding at 16
    // pixels.
    EXPECT_LT(small.image.height * 3, large.image.height + 4);
    EXPECT_LT(small.advance, large.advance);
    EXPECT_GT(font.Metrics(64).lineHeight, font.Metrics(16).lineHeight * 3);
}

TEST(TtfFontRasterizerTest, AMissingFontFileFailsAtConstruction) {
    EXPECT_THROW(TtfFontRasterizer{"/nonexistent/font.ttf"}, std::runtime_error);
}

} // namespace
} // namespace quill
