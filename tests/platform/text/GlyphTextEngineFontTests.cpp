#include "engine/core/Log.h"
#include "engine/render/text/GlyphTextEngine.h"
#include "platform/desktop/OffscreenDisplay.h"
#include "platform/desktop/SdlImageCodec.h"
#include "platform/desktop/TtfFontRasterizer.h"
#include "support/FakeDisplay.h"

#include <glm/gtc/matrix_transform.hpp>

#include <gtest/gtest.h>

namespace quill {
namespace {

const std::filesystem::path FONT = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
const std::filesystem::path SNAPSHOT = "/tmp/text-test.png";
constexpr float EPS = 1e-4f;

glm::vec4 Bounds(const std::vector<PlacedGlyph>& glyphs, bool outline) {
    glm::vec4 bounds{1e9f, 1e9f, -1e9f, -1e9f}; // left, bottom, right, top
    for (const PlacedGlyph& glyph : glyphs) {
        const glm::vec4 rect = outline ? glyph.outlineRect : glyph.rect;
        bounds = {std::min(bounds.x, rect.x), std::min(bounds.y, rect.y), std::max(bounds.z, rect.x + rect.z),
                  std::max(bounds.w, rect.y + rect.w)};
    }
    return bounds;
}

class GlyphTextEngineFontTest : public ::testing::Test {
protected:
    GlyphTextEngineFontTest() { log.SetEcho(false); }

    Log log;
    TtfFontRasterizer font{FONT};
    testkit::FakeDisplay display;
    GlyphTextEngine engine{font, display, log, 512};
};

TEST_F(GlyphTextEngineFontTest, SetsALabelWithTheGamesFontInSaneProportions) {
    TextStyle style;
    style.fontSize = 0.5f;
    style.outlineWidth = 0.04f;
    const TextLayout layout = engine.Layout("Level 12", style);
    ASSERT_EQ(layout.glyphs.size(), 7u) << "the space draws nothing";
    EXPECT_EQ(layout.lineCount, 1);

    // A rounded sans: "Level 12" is a little over four ems wide, its line a little over one em tall.
    EXPECT_GT(layout.size.x, 4.0f * 0.5f * 0.8f);
    EXPECT_LT(layout.size.x, 4.0f * 0.5f * 1.4f);
    EXPECT_GT(layout.size.y, 0.5f * 0.9f);
    EXPECT_LT(layout.size.y, 0.5f * 1.5f);

    // Glyphs run left to right and stay inside the laid-out extent.
    const glm::vec4 ink = Bounds(layout.glyphs, false);
    EXPECT_GE(ink.x, -layout.size.x / 2 - 0.05f);
    EXPECT_LE(ink.z, layout.size.x / 2 + 0.05f);
    EXPECT_GE(ink.y, -layout.size.y / 2 - EPS);
    EXPECT_LE(ink.w, layout.size.y / 2 + EPS);
    for (std::size_t i = 1; i < layout.glyphs.size(); ++i) {
        EXPECT_GT(layout.glyphs[i].rect.x, layout.glyphs[i - 1].rect.x) << i;
    }

    // No descenders: every glyph stands on one baseline; the capital L reaches about 0.7 em above it.
    const float baseline = layout.glyphs[0].rect.y;
    for (const PlacedGlyph& glyph : layout.glyphs) {
        EXPECT_NEAR(glyph.rect.y, baseline, 0.02f);
    }
    EXPECT_NEAR(layout.glyphs[0].rect.w, 0.7f * 0.5f, 0.06f);
    EXPECT_NEAR(layout.glyphs[6].rect.w, layout.glyphs[0].rect.w, 0.03f) << "figures are as tall as capitals";

    // The outline wraps each glyph evenly by about its width.
    for (const PlacedGlyph& glyph : layout.glyphs) {
        ASSERT_TRUE(glyph.hasOutline);
        EXPECT_NEAR(glyph.outlineRect.x, glyph.rect.x - 0.04f, 0.01f);
        EXPECT_NEAR(glyph.outlineRect.y, glyph.rect.y - 0.04f, 0.01f);
        EXPECT_NEAR(glyph.outlineRect.z, glyph.rect.z + 0.08f, 0.02f);
        EXPECT_NEAR(glyph.outlineRect.w, glyph.rect.w + 0.08f, 0.02f);
    }
    EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(GlyphTextEngineFontTest, ACharacterTheFontLacksDrawsNothing) {
    const TextLayout layout = engine.Layout("1\u21922", TextStyle{}); // the font has no arrows
    EXPECT_EQ(layout.glyphs.size(), 2u);
}

/// Draws texts with outlines through the real display and keeps the picture for a person to look at.
class TextSnapshotTest : public testing::OffscreenDisplay {
protected:
    static constexpr int WIDTH = 540;
    static constexpr int HEIGHT = 260;
    static constexpr float PIXELS_PER_UNIT = 108.0f;

    TextSnapshotTest() { windowSize = {WIDTH, HEIGHT}; }

    /// A camera with world units of 108 px and the origin at the middle of the picture.
    static DrawPass WorldPass(Color clear) {
        DrawPass pass;
        pass.viewport = {0, 0, WIDTH, HEIGHT};
        const glm::vec2 half = glm::vec2{WIDTH, HEIGHT} / (2.0f * PIXELS_PER_UNIT);
        pass.viewProjection = glm::ortho(-half.x, half.x, -half.y, half.y);
        pass.clearColor = clear;
        return pass;
    }
};

TEST_F(TextSnapshotTest, OutlinedTextReadsWell) {
    Log log;
    log.SetEcho(false);
    TtfFontRasterizer font{FONT};
    GlyphTextEngine engine{font, *display, log};
    const Color teal{0.16f, 0.55f, 0.56f, 1.0f};
    const Color outline{0.27f, 0.16f, 0.09f, 1.0f};

    TextStyle title;
    title.fontSize = 0.8f;
    title.outlineWidth = 0.06f;
    TextStyle caption;
    caption.fontSize = 0.3f;
    caption.outlineWidth = 0.03f;
    caption.box = {4.6f, 0.0f};
    const TextLayout big = engine.Layout("Level 12", title);
    const TextLayout small =
        engine.Layout("Pop 3\u00D7 <color=#FFD54A>gold</color> \u2022 Quick\u2026 gjpqy", caption);

    DrawList frame;
    QuadBatcher batcher{frame};
    batcher.BeginPass(WorldPass(teal));
    engine.Emit(batcher, big, glm::translate(glm::mat4{1.0f}, {0.0f, 0.35f, 0.0f}), Color::White(), outline);
    engine.Emit(batcher, small, glm::translate(glm::mat4{1.0f}, {0.0f, -0.65f, 0.0f}), Color::White(),
                outline);
    const Image pixels = RenderAndRead(frame);
    ASSERT_TRUE(SdlImageCodec{}.SavePng(pixels, SNAPSHOT));

    // The middle of the title's first stroke is white; left of it lies the outline; far corners stay teal.
    const glm::vec4 l = big.glyphs[0].rect;
    const auto toPixel = [](glm::vec2 world) {
        return glm::ivec2{static_cast<int>(std::floor(WIDTH / 2.0f + world.x * PIXELS_PER_UNIT)),
                          static_cast<int>(std::floor(HEIGHT / 2.0f - world.y * PIXELS_PER_UNIT))};
    };
    int white = 0;
    int dark = 0;
    for (int y = 0; y < HEIGHT; ++y) {
        for (int x = 0; x < WIDTH; ++x) {
            const glm::ivec4 p = testing::PixelAt(pixels, x, y);
            white += p.r > 240 && p.g > 240 && p.b > 240;
            dark += testing::Near(p, {69, 41, 23, 255}, 12) ? 1 : 0;
        }
    }
    EXPECT_GT(white, 2000);
    EXPECT_GT(dark, 1000);
    EXPECT_TRUE(testing::Near(testing::PixelAt(pixels, 2, 2), {41, 140, 143, 255}, 3));
    EXPECT_TRUE(testing::Near(testing::PixelAt(pixels, WIDTH - 3, HEIGHT - 3), {41, 140, 143, 255}, 3));
    // Along the middle row of the L, left to right: teal, outline, white.
    const glm::ivec2 stroke = toPixel({l.x, l.y + 0.35f + l.w / 2});
    bool sawOutline = false;
    bool sawFillAfterOutline = false;
    for (int x = stroke.x - 12; x < stroke.x + 16; ++x) {
        const glm::ivec4 p = testing::PixelAt(pixels, x, stroke.y);
        sawOutline = sawOutline || testing::Near(p, {69, 41, 23, 255}, 12);
        sawFillAfterOutline = sawFillAfterOutline || (sawOutline && p.r > 240 && p.g > 240 && p.b > 240);
    }
    EXPECT_TRUE(sawOutline);
    EXPECT_TRUE(sawFillAfterOutline);
}

} // namespace
} // namespace quill
