#include "OffscreenDisplay.h"
#include "platform/desktop/SdlImageCodec.h"
#include "platform/desktop/TtfFontRasterizer.h"

#include <cmath>
#include <string_view>

namespace quill::testing {
namespace {

const std::filesystem::path FONT = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
const std::filesystem::path SNAPSHOT = "/tmp/display-test.png";
constexpr int WIDTH = 320;
constexpr int HEIGHT = 480;
constexpr int TEXT_SIZE = 56;
constexpr int TEXT_OUTLINE = 4;

Color Premultiply(Color c) {
    return {c.r * c.a, c.g * c.a, c.b * c.a, c.a};
}

/// A soft-edged white ball, shaded toward its rim, to be tinted by vertex colours.
Image Ball(int diameter) {
    Image image{.width = diameter, .height = diameter, .pixels = {}};
    const float radius = diameter / 2.0f;
    for (int y = 0; y < diameter; ++y) {
        for (int x = 0; x < diameter; ++x) {
            const float distance = std::hypot(x + 0.5f - radius, y + 0.5f - radius);
            const float alpha = std::clamp((radius - distance) / 3.0f, 0.0f, 1.0f);
            const float light = 1.0f - 0.5f * std::clamp(distance / radius, 0.0f, 1.0f);
            const auto shade = std::uint8_t(255 * light);
            image.pixels.insert(image.pixels.end(), {shade, shade, shade, std::uint8_t(alpha * 255)});
        }
    }
    return image;
}

Image Stripes(int size) {
    Image image{.width = size, .height = size, .pixels = {}};
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const bool gold = ((x + y) / 8) % 2 == 0;
            image.pixels.insert(image.pixels.end(),
                                {std::uint8_t(gold ? 240 : 30), std::uint8_t(gold ? 190 : 120),
                                 std::uint8_t(gold ? 40 : 110), 255});
        }
    }
    return image;
}

/// The glyphs of one word, fill and outline side by side in one atlas, placed from a pen position.
struct Word {
    struct Placed {
        glm::vec2 min, max, uvMin, uvMax;
    };
    Image atlas;
    std::vector<Placed> fills;
    std::vector<Placed> outlines;
};

Word Layout(TtfFontRasterizer& font, std::u32string_view text, glm::vec2 pen) {
    std::vector<std::pair<GlyphBitmap, GlyphBitmap>> glyphs;
    int atlasWidth = 0;
    int atlasHeight = 0;
    for (const char32_t c : text) {
        glyphs.emplace_back(font.Rasterize(c, TEXT_SIZE, 0), font.Rasterize(c, TEXT_SIZE, TEXT_OUTLINE));
        atlasWidth += glyphs.back().first.image.width + glyphs.back().second.image.width + 2;
        atlasHeight = std::max(atlasHeight, glyphs.back().second.image.height);
    }
    Word word;
    word.atlas = Image{.width = atlasWidth, .height = atlasHeight, .pixels = {}};
    word.atlas.pixels.assign(std::size_t(atlasWidth) * atlasHeight * 4, 0);
    int column = 0;
    const auto place = [&](const GlyphBitmap& glyph, std::vector<Word::Placed>& into) {
        for (int y = 0; y < glyph.image.height; ++y) {
            std::copy_n(glyph.image.At(0, y), glyph.image.width * 4, word.atlas.At(column, y));
        }
        const glm::vec2 size{glyph.image.width, glyph.image.height};
        const glm::vec2 topLeft = pen + glm::vec2{glyph.offsetX, -glyph.offsetY};
        const glm::vec2 atlasSize{word.atlas.width, word.atlas.height};
        into.push_back({topLeft, topLeft + size, glm::vec2{column, 0} / atlasSize,
                        (glm::vec2{column, 0} + size) / atlasSize});
        column += glyph.image.width + 1;
    };
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        if (i > 0) {
            pen.x += font.Kerning(text[i - 1], text[i], TEXT_SIZE);
        }
        place(glyphs[i].first, word.fills);
        place(glyphs[i].second, word.outlines);
        pen.x += glyphs[i].first.advance;
    }
    return word;
}

class DisplaySnapshotTest : public OffscreenDisplay {
protected:
    DisplaySnapshotTest() { windowSize = {WIDTH, HEIGHT}; }
};

/// Everything the display does in one frame, saved for a person to look at and read back through the codec.
TEST_F(DisplaySnapshotTest, ACompositeFrameSurvivesThePngRoundTrip) {
    TtfFontRasterizer font{FONT};
    const TextureId ball = display->CreateTexture(Ball(96), true);
    const TextureId stripes = display->CreateTexture(Stripes(64), false);
    const Word word = Layout(font, U"Quill", {40, 120});
    const TextureId atlas = display->CreateTexture(word.atlas, false);

    DrawList frame;
    frame.letterbox = Color{0.1f, 0.1f, 0.12f, 1.0f};
    DrawPass base = Pass({10, 10, WIDTH - 20, HEIGHT - 20}, Color{0.45f, 0.75f, 0.95f, 1.0f});
    // A shadow silhouette under a red ball, then a translucent green ball over both.
    base.batches.push_back(
        Batch(Quad(frame, {52, 214}, {148, 310}, Premultiply({0, 0, 0, 0.35f})), ball, MaterialKind::Fill));
    base.batches.push_back(Batch(Quad(frame, {40, 200}, {136, 296}, Color{1, 0.25f, 0.3f, 1}), ball));
    base.batches.push_back(
        Batch(Quad(frame, {110, 230}, {206, 326}, Premultiply({0.3f, 0.95f, 0.4f, 0.6f})), ball));
    // Stripes seen only through a ball-shaped mask, and a tint only around it.
    base.batches.push_back(Batch(Quad(frame, {180, 330}, {290, 440}, Color::White()), ball,
                                 MaterialKind::Sprite, StencilMode::WriteMask));
    base.batches.push_back(Batch(Quad(frame, {170, 320}, {300, 450}, Color::White()), stripes,
                                 MaterialKind::Sprite, StencilMode::InsideMask));
    base.batches.push_back(Batch(Quad(frame, {170, 320}, {300, 450}, Premultiply({1, 1, 1, 0.4f})),
                                 NO_TEXTURE, MaterialKind::Sprite, StencilMode::OutsideMask));
    // Outlined text: every outline first, then every fill.
    DrawBatch outlines = Batch(frame.QuadCount(), atlas, MaterialKind::Text);
    for (const Word::Placed& g : word.outlines) {
        Quad(frame, g.min, g.max, Color{0.2f, 0.12f, 0.05f, 1}, g.uvMin, g.uvMax);
    }
    outlines.quadCount = static_cast<std::uint32_t>(word.outlines.size());
    DrawBatch fills = Batch(frame.QuadCount(), atlas, MaterialKind::Text);
    for (const Word::Placed& g : word.fills) {
        Quad(frame, g.min, g.max, Color{1, 0.85f, 0.3f, 1}, g.uvMin, g.uvMax);
    }
    fills.quadCount = static_cast<std::uint32_t>(word.fills.size());
    base.batches.push_back(outlines);
    base.batches.push_back(fills);
    frame.passes.push_back(base);
    // An overlay camera in the bottom strip, drawing a bar across its whole viewport.
    DrawPass overlay = Pass({10, 10, WIDTH - 20, 60}, std::nullopt);
    overlay.batches.push_back(Batch(Quad(frame, {0, 0}, {WIDTH, 60}, Premultiply({0.1f, 0.5f, 0.5f, 0.8f}))));
    frame.passes.push_back(overlay);

    const Image image = RenderAndRead(frame);
    SdlImageCodec codec;
    ASSERT_TRUE(codec.SavePng(image, SNAPSHOT));
    const std::optional<Image> loaded = codec.Load(SNAPSHOT);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->width, WIDTH);
    EXPECT_EQ(loaded->height, HEIGHT);
    EXPECT_TRUE(loaded->pixels == image.pixels);

    // The base camera's top-left pixel is (10, 10) of the drawable; the letterbox lies around it.
    const auto at = [&](glm::vec2 p) { return PixelAt(image, int(p.x) + 10, int(p.y) + 10); };
    EXPECT_TRUE(Near(PixelAt(image, 3, 3), {26, 26, 31, 255}));
    EXPECT_TRUE(Near(at({20, 20}), {115, 191, 242, 255}));
    // The fill of the first letter covers the left stroke of its outline, which shows just outside it.
    const Word::Placed& q = word.fills.front();
    const float middle = (q.min.y + q.max.y) / 2;
    EXPECT_TRUE(Near(at({q.min.x + 3, middle}), {255, 217, 77, 255}, 40));
    EXPECT_TRUE(Near(at({q.min.x - 2, middle}), {51, 31, 13, 255}, 40));
}

} // namespace
} // namespace quill::testing
