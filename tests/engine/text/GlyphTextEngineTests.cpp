/*
 * Checks text layout, glyph rasterising and drawing with a fake font whose glyphs are plain boxes,
 * so positions can be worked out by hand. Layout turns a string and a style into placed glyphs
 * with a rectangle, a uv and a texture; Emit turns those into quads in a draw list. Glyphs are
 * rasterised once per pixel size and outline, uploaded to atlas pages on the fake display and
 * reused by later layouts. Rectangles are x, y, width, height with y pointing up, while uv
 * rectangles hold left, top, right, bottom with v pointing down. Spaces take room but make no
 * glyph, which matters wherever glyphs are counted.
 */
#include "engine/core/Log.h"
#include "engine/render/text/GlyphTextEngine.h"
#include "engine/render/text/Utf8.h"
#include "support/FakeDisplay.h"
#include "support/FakeFontRasterizer.h"

#include <gtest/gtest.h>

namespace quill {
namespace {

// The box font at the default size of 0.5 world units, rasterised at 64 px: 1/128 unit per pixel.
constexpr float ADVANCE = 0.25f; // a glyph's width and advance
constexpr float SPACE = 0.125f;
constexpr float ASCENT = 0.375f; // a glyph's height too
constexpr float DESCENT = 0.125f;
constexpr float LINE = 0.625f;
constexpr float EPS = 1e-5f;
// The side of an atlas page in pixels, so a uv times this value is a pixel position.
constexpr int PAGE = 256;

/// How many glyphs each line holds, top to bottom; the box glyphs all stand on their line's baseline.
std::vector<int> GlyphsPerLine(const TextLayout& layout) {
    // Starts a new count whenever the bottom edge differs from the previous glyph's. An empty line
    // has no glyph and does not appear here; lineCount has to be used for those.
    std::vector<int> counts;
    float baseline = 0.0f;
    for (std::size_t i = 0; i < layout.glyphs.size(); ++i) {
        const float y = layout.glyphs[i].rect.y;
        if (i == 0 || std::abs(y - baseline) > EPS) {
            EXPECT_TRUE(i == 0 || y < baseline) << "lines go down the page";
            counts.push_back(0);
            baseline = y;
        }
        ++counts.back();
    }
    return counts;
}

class GlyphTextEngineTest : public ::testing::Test {
protected:
    GlyphTextEngineTest() {
        log.SetEcho(false);
        log.OnLogReceived.connect([this](LogLevel level, const std::string& line) {
            if (level == LogLevel::Warning) {
                warnings.push_back(line);
            }
        });
    }

    TextLayout Lay(std::string_view text, TextStyle style = {}) { return engine.Layout(text, style); }

    /// Emits the layout into a frame of its own.
    DrawList Emitted(const TextLayout& layout, Color color = Color::White(), Color outline = Color::Black()) {
        // A pass must be open before Emit adds quads, so tests find everything in the first pass
        // of the returned list.
        DrawList frame;
        QuadBatcher batcher{frame};
        batcher.BeginPass(DrawPass{});
        engine.Emit(batcher, layout, glm::mat4{1.0f}, color, outline);
        return frame;
    }

    Log log;
    std::vector<std::string> warnings;
    testkit::FakeFontRasterizer font;
    testkit::FakeDisplay display;
    // Declared last because it is built from the font, the display and the log. It is therefore
    // destroyed first, while the display it returns its textures to still exists.
    GlyphTextEngine engine{font, display, log, PAGE};
};

TEST_F(GlyphTextEngineTest, ALineIsCentredOnTheOriginByDefault) {
    const TextLayout layout = Lay("ab");
    ASSERT_EQ(layout.glyphs.size(), 2u);
    EXPECT_EQ(layout.lineCount, 1);
    EXPECT_NEAR(layout.appliedFontSize, 0.5f, EPS);
    EXPECT_NEAR(layout.size.x, 2 * ADVANCE, EPS);
    EXPECT_NEAR(layout.size.y, ASCENT + DESCENT, EPS);
    // The band from the ascent to the descent is centred on the origin; the boxes stand on the baseline.
    const glm::vec4 a = layout.glyphs[0].rect;
    const glm::vec4 b = layout.glyphs[1].rect;
    EXPECT_NEAR(a.x, -ADVANCE, EPS);
    // The band is 0.5 tall, so its top lies at 0.25 and the baseline at 0.25 - 0.375 = -0.125.
    EXPECT_NEAR(a.y, (ASCENT + DESCENT) / 2 - ASCENT, EPS);
    EXPECT_NEAR(a.z, ADVANCE, EPS);
    EXPECT_NEAR(a.w, ASCENT, EPS);
    EXPECT_NEAR(b.x, 0.0f, EPS);
    EXPECT_EQ(layout.texture, layout.glyphs[0].texture);
    EXPECT_TRUE(display.Exists(layout.texture));
}

// A box of zero size makes the origin the anchor: left-aligned text starts at x = 0 and
// top-aligned text hangs below y = 0. Otherwise the box is centred on the origin, so a 4 x 3 box
// has its left edge at -2 and its top at 1.5.
struct AlignCase {
    TextAlign align;
    TextVerticalAlign vertical;
    glm::vec2 box;
    float left;     // of the first glyph
    float baseline; // of the first line
};

class AlignmentTest : public GlyphTextEngineTest, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(AlignmentTest, PlacesTheTextInItsBoxOrAroundTheOrigin) {
    const AlignCase& c = GetParam();
    TextStyle style;
    style.align = c.align;
    style.verticalAlign = c.vertical;
    style.box = c.box;
    const TextLayout layout = Lay("ab\nc", style); // 0.5 wide, two lines
    ASSERT_EQ(layout.glyphs.size(), 3u);
    EXPECT_NEAR(layout.glyphs[0].rect.x, c.left, EPS);
    EXPECT_NEAR(layout.glyphs[0].rect.y, c.baseline, EPS);
    EXPECT_NEAR(layout.glyphs[2].rect.y, c.baseline - LINE, EPS);
    // The shorter second line follows the same alignment.
    const float expectedSecond = c.align == TextAlign::Left     ? c.left
                                 : c.align == TextAlign::Center ? c.left + ADVANCE / 2
                                                                : c.left + ADVANCE;
    // In the 4 x 3 box, right-aligned text ends at x = 2. "ab" is 0.5 wide and starts at 1.5,
    // while "c" is half as wide and starts at 1.75. Centred, "c" moves in by half the difference,
    // from -0.25 to -0.125.
    EXPECT_NEAR(layout.glyphs[2].rect.x, expectedSecond, EPS);
}

// The two lines are 1.125 tall: 0.375 above the first baseline, 0.625 between baselines, 0.125 below.
INSTANTIATE_TEST_SUITE_P(
    Cases, AlignmentTest,
    ::testing::Values(
        AlignCase{TextAlign::Left, TextVerticalAlign::Top, {0, 0}, 0.0f, -ASCENT},
        AlignCase{TextAlign::Center, TextVerticalAlign::Middle, {0, 0}, -0.25f, 0.5625f - ASCENT},
        AlignCase{TextAlign::Right, TextVerticalAlign::Bottom, {0, 0}, -0.5f, 1.125f - ASCENT},
        AlignCase{TextAlign::Left, TextVerticalAlign::Top, {4, 3}, -2.0f, 1.5f - ASCENT},
        AlignCase{TextAlign::Center, TextVerticalAlign::Middle, {4, 3}, -0.25f, 0.5625f - ASCENT},
        AlignCase{TextAlign::Right, TextVerticalAlign::Bottom, {4, 3}, 1.5f, -1.5f + 1.125f - ASCENT}));

// The expected lines are glyph counts without spaces, so "aaa bbb" counts as 6. A width of 0 means
// no limit.
struct WrapCase {
    const char* name;
    const char* text;
    float width;
    bool wrap;
    std::vector<int> lines;
};

class WrappingTest : public GlyphTextEngineTest, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(WrappingTest, BreaksLines) {
    TextStyle style;
    style.box = {GetParam().width, 0.0f};
    style.wrap = GetParam().wrap;
    EXPECT_EQ(GlyphsPerLine(Lay(GetParam().text, style)), GetParam().lines);
}

// Words of three glyphs are 0.75 wide; with the space between, two of them take 1.625.
INSTANTIATE_TEST_SUITE_P(
    Cases, WrappingTest,
    ::testing::Values(WrapCase{"AtSpaces", "aaa bbb ccc", 1.9f, true, {6, 3}},
                      WrapCase{"AtExactlyTheBoxWidth", "aaa bbb ccc", 1.625f, true, {6, 3}},
                      WrapCase{"NotWithoutWrap", "aaa bbb ccc", 1.0f, false, {9}},
                      WrapCase{"NotWithoutABoxWidth", "aaa bbb ccc", 0.0f, true, {9}},
                      WrapCase{"AtNewlinesAlways", "ab\ncd", 0.0f, false, {2, 2}},
                      WrapCase{"AWordWiderThanTheBoxBetweenCharacters", "aaaaaaaa", 0.8f, true, {3, 3, 2}},
                      WrapCase{"ALongWordFirstMovesToItsOwnLine", "a bbbbbb", 1.0f, true, {1, 4, 2}},
                      WrapCase{"ASingleGlyphWiderThanTheBoxStays", "ab", 0.1f, true, {1, 1}}),
    [](const auto& info) { return std::string{info.param.name}; });

TEST_F(GlyphTextEngineTest, SpacesAtAWrapTakeNoRoomButNewlinesKeepThem) {
    TextStyle style;
    // The text needs 0.75 + 4 x 0.125 + 0.75 = 2.0 units before its trailing spaces, so it must
    // wrap in a box one unit wide. The box's edges are at -0.5 and 0.5.
    style.box = {1.0f, 0.0f};
    style.align = TextAlign::Right;
    const TextLayout wrapped = Lay("aaa    bbb  ", style);
    ASSERT_EQ(GlyphsPerLine(wrapped), (std::vector<int>{3, 3}));
    EXPECT_NEAR(wrapped.glyphs[2].rect.x + ADVANCE, 0.5f, EPS) << "trailing spaces do not push the line left";
    EXPECT_NEAR(wrapped.glyphs[3].rect.x, 0.5f - 3 * ADVANCE, EPS) << "the next line starts at its word";
    EXPECT_NEAR(wrapped.size.x, 3 * ADVANCE, EPS);

    style.align = TextAlign::Left;
    const TextLayout indented = Lay("a\n  b\n\nc", style);
    EXPECT_EQ(indented.lineCount, 4);
    ASSERT_EQ(indented.glyphs.size(), 3u);
    // Spaces after a newline are kept as an indent: b starts at -0.5 + 0.25 = -0.25.
    EXPECT_NEAR(indented.glyphs[1].rect.x, -0.5f + 2 * SPACE, EPS);
    EXPECT_NEAR(indented.glyphs[2].rect.y, indented.glyphs[0].rect.y - 3 * LINE, EPS)
        << "an empty line counts";
}

TEST_F(GlyphTextEngineTest, SizeTagsScaleGlyphsAndTheLinesThatHoldThem) {
    // 150% of 0.5 is 0.75 units. The larger glyph also advances further, and the whole line takes
    // the height of its largest size.
    const TextLayout relative = Lay("a<size=150%>b</size>c");
    ASSERT_EQ(relative.glyphs.size(), 3u);
    EXPECT_NEAR(relative.glyphs[0].rect.w, ASCENT, EPS);
    EXPECT_NEAR(relative.glyphs[1].rect.w, 1.5f * ASCENT, EPS);
    EXPECT_NEAR(relative.glyphs[1].rect.z, 1.5f * ADVANCE, EPS);
    EXPECT_NEAR(relative.glyphs[2].rect.w, ASCENT, EPS);
    EXPECT_NEAR(relative.glyphs[2].rect.x - relative.glyphs[1].rect.x, 1.5f * ADVANCE, EPS);
    EXPECT_NEAR(relative.size.y, 1.5f * (ASCENT + DESCENT), EPS);
    EXPECT_EQ(font.TimesRasterized(U'b', 96), 1) << "0.75 units need 81 px, so the 96 px glyphs serve";

    // A plain number is a size in world units: 0.3 gives a glyph of 0.3 x 0.75 = 0.225 in height,
    // whatever the text's own size is.
    const TextLayout absolute = Lay("<size=0.3>a</size>b");
    ASSERT_EQ(absolute.glyphs.size(), 2u);
    EXPECT_NEAR(absolute.glyphs[0].rect.w, 0.3f * 0.75f, EPS);
    EXPECT_NEAR(absolute.glyphs[1].rect.w, ASCENT, EPS);

    // An interface label sizes its tags in canvas units, as it does its text.
    TextStyle canvasUnits;
    canvasUnits.fontSize = 1.0f;
    // Sizes in tags are multiplied by this, so 30 becomes 0.3 units. Without it the glyph would be
    // a hundred times larger.
    canvasUnits.tagUnitScale = 0.01f;
    const TextLayout label = Lay("<size=30>a</size>b", canvasUnits);
    ASSERT_EQ(label.glyphs.size(), 2u);
    EXPECT_NEAR(label.glyphs[0].rect.w, 0.3f * 0.75f, EPS);

    // Percentages are of the text's size, not of the enclosing tag's.
    const TextLayout nested = Lay("<size=200%><size=50%>a</size>b</size>");
    ASSERT_EQ(nested.glyphs.size(), 2u);
    // 50% of 0.5 is 0.25 units, so the inner glyph is 0.1875 high. Closing the inner tag returns
    // to the enclosing 200%, not to the plain size.
    EXPECT_NEAR(nested.glyphs[0].rect.w, 0.5f * ASCENT, EPS);
    EXPECT_NEAR(nested.glyphs[1].rect.w, 2.0f * ASCENT, EPS);

    // A large second line sits further down: its ascent under the first line's descent, plus its gap.
    const TextLayout lines = Lay("a\n<size=150%>b");
    // In numbers, 0.375 + (0.5625 + 0.125 + 0.1875) + 0.1875 = 1.4375. A tag left open stays in
    // force to the end of the text.
    EXPECT_NEAR(lines.size.y,
                ASCENT + (1.5f * ASCENT + DESCENT + 1.5f * (LINE - ASCENT - DESCENT)) + 1.5f * DESCENT, EPS);
}

TEST_F(GlyphTextEngineTest, LineSpacingMultipliesTheLineHeight) {
    TextStyle style;
    style.lineSpacing = 2.0f;
    const TextLayout layout = Lay("a\nb", style);
    // The distance between baselines becomes 1.25 and the text 1.75 tall. The factor adds nothing
    // above the first line or below the last.
    EXPECT_NEAR(layout.size.y, ASCENT + DESCENT + 2.0f * LINE, EPS);
    EXPECT_NEAR(layout.glyphs[0].rect.y - layout.glyphs[1].rect.y, 2.0f * LINE, EPS);
}

TEST_F(GlyphTextEngineTest, ColourTagsTintTheirGlyphsWhileTheTextColourFadesThem) {
    // The eight digits are red, green, blue and alpha, and the last pair, 80, is 128 of 255.
    const TextLayout layout = Lay("a<color=#FF000080>b</color>c");
    ASSERT_EQ(layout.glyphs.size(), 3u);
    EXPECT_FALSE(layout.glyphs[0].tinted);
    EXPECT_TRUE(layout.glyphs[1].tinted);
    EXPECT_EQ(layout.glyphs[1].color, (Color{1, 0, 0, 128 / 255.0f}));
    EXPECT_FALSE(layout.glyphs[2].tinted);

    const DrawList frame = Emitted(layout, Color{0, 1, 0, 0.5f});
    // Four vertices make a quad, so vertex 0 belongs to the first glyph and vertex 4 to the
    // second.
    ASSERT_EQ(frame.QuadCount(), 3u);
    const Color a = frame.vertices[0].color;
    const Color b = frame.vertices[4].color;
    // Vertex colours are premultiplied: green 1 at alpha 0.5 is stored as 0.5.
    EXPECT_EQ(a, (Color{0, 0.5f, 0, 0.5f}));
    // The tag replaces the text's red, green and blue, and the two alphas multiply: 0.5 x 128/255
    // is about 0.251, which is also the stored red.
    EXPECT_NEAR(b.r, 0.5f * 128 / 255.0f, EPS);
    EXPECT_NEAR(b.g, 0.0f, EPS);
    EXPECT_NEAR(b.a, 0.5f * 128 / 255.0f, EPS);
    EXPECT_EQ(frame.passes[0].batches[0].material, MaterialKind::Text);
}

struct LiteralCase {
    const char* name;
    const char* text;
    std::size_t glyphs;
};

class LiteralTagTest : public GlyphTextEngineTest, public ::testing::WithParamInterface<LiteralCase> {};

// A tag that is understood vanishes from the text, while one that is malformed or unknown is drawn
// character by character. "<size=big>x" gives 11 glyphs and "a < b > c" gives 5, as its spaces are
// not counted. A closing tag with nothing open is also swallowed.
TEST_P(LiteralTagTest, AnythingButAKnownTagIsDrawn) {
    EXPECT_EQ(Lay(GetParam().text).glyphs.size(), GetParam().glyphs);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LiteralTagTest,
    ::testing::Values(LiteralCase{"UnknownTag", "<b>x</b>", 8}, LiteralCase{"BadSize", "<size=big>x", 11},
                      LiteralCase{"NegativeSize", "<size=-5>x", 10},
                      LiteralCase{"NamedColour", "<color=red>x", 12},
                      LiteralCase{"Comparison", "a < b > c", 5}, LiteralCase{"Unclosed", "<size=50%", 9},
                      LiteralCase{"KnownTags", "<size=50%><color=#123456>x</color></size>", 1},
                      LiteralCase{"StrayClosingTag", "</size>x", 1}),
    [](const auto& info) { return std::string{info.param.name}; });

TEST_F(GlyphTextEngineTest, AutoSizeShrinksInStepsUntilTheTextFits) {
    TextStyle style;
    style.autoSize = true;
    style.wrap = false;
    style.box = {1.0f, 1.0f};
    // Four glyphs take exactly 1.0, and reaching the edge counts as fitting.
    EXPECT_NEAR(Lay("aaaa", style).appliedFontSize, 0.5f, EPS) << "a text that fits keeps its size";

    const TextLayout wide = Lay("aaaaaaaa", style); // 2.0 wide at full size
    EXPECT_LE(wide.size.x, 1.0f + EPS);
    // Half the size makes the eight glyphs exactly 1.0 wide.
    EXPECT_NEAR(wide.appliedFontSize, 0.25f, EPS);
    EXPECT_NEAR(wide.glyphs[0].rect.w, 0.25f * 0.75f, EPS);

    // Wrapping would break the word between characters; shrinking is preferred.
    style.wrap = true;
    const TextLayout word = Lay("aaaaaaaa", style);
    EXPECT_EQ(word.lineCount, 1);
    EXPECT_NEAR(word.appliedFontSize, 0.25f, EPS);

    // Four lines are 4.75 em tall.
    style.box = {0.0f, 1.0f};
    // The minimum has to lie below the expected 0.2. The text would fit up to 1 / 4.75, about
    // 0.2105, and 0.2 is the step that is reached under that limit.
    style.minSize = 0.1f;
    const TextLayout tall = Lay("a\nb\nc\nd", style);
    EXPECT_LE(tall.size.y, 1.0f + EPS);
    EXPECT_NEAR(tall.appliedFontSize, 0.2f, EPS);

    // Sizes in world units shrink with the text, so it keeps its proportions.
    style.box = {1.0f, 0.0f};
    // The tag asks for 0.5, the same as the text. Both are halved together, so all eight glyphs
    // end up 0.125 wide; a fixed tag size would leave the first four at 0.25 and fill the box
    // alone.
    const TextLayout tagged = Lay("<size=0.5>aaaa</size>aaaa", style);
    EXPECT_NEAR(tagged.appliedFontSize, 0.25f, EPS);
    EXPECT_NEAR(tagged.glyphs[0].rect.w, tagged.glyphs[7].rect.w, EPS);
}

TEST_F(GlyphTextEngineTest, AutoSizeStopsAtTheSmallestSize) {
    TextStyle style;
    style.autoSize = true;
    style.box = {1.0f, 0.0f};
    style.minSize = 0.3f;
    // At 0.3 a glyph advances 0.15, so twenty need 3.0 units and cannot share a line of width 1.0.
    const TextLayout layout = Lay("aaaaaaaaaaaaaaaaaaaa", style);
    EXPECT_NEAR(layout.appliedFontSize, 0.3f, EPS);
    EXPECT_GT(layout.lineCount, 1) << "at the smallest size it wraps as it must";
}

TEST_F(GlyphTextEngineTest, OutlinesAreLargerAndDrawnBeforeEveryFill) {
    TextStyle style;
    style.outlineWidth = 0.05f; // 6.4 px at 64 px, so 6 px: 6/128 units
    constexpr float GROWTH = 6.0f / 128.0f;
    const TextLayout layout = Lay("ab c", style);
    ASSERT_EQ(layout.glyphs.size(), 3u);
    // The outline grows the glyph by the same amount on each side, so the corner moves by one
    // growth and the size increases by two.
    for (const PlacedGlyph& glyph : layout.glyphs) {
        ASSERT_TRUE(glyph.hasOutline);
        EXPECT_NEAR(glyph.outlineRect.x, glyph.rect.x - GROWTH, EPS);
        EXPECT_NEAR(glyph.outlineRect.y, glyph.rect.y - GROWTH, EPS);
        EXPECT_NEAR(glyph.outlineRect.z, glyph.rect.z + 2 * GROWTH, EPS);
        EXPECT_NEAR(glyph.outlineRect.w, glyph.rect.w + 2 * GROWTH, EPS);
    }
    // The outline is rasterised as a separate image, and its width in pixels is part of the
    // request.
    EXPECT_EQ(font.TimesRasterized(U'a', 64, 6), 1);

    const DrawList frame = Emitted(layout, Color{1, 1, 1, 0.5f}, Color{0.2f, 0.1f, 0.0f, 1.0f});
    // Three visible glyphs give six quads: the three outlines first and then the three fills, so
    // no outline covers a neighbouring letter.
    ASSERT_EQ(frame.QuadCount(), 6u);
    for (std::uint32_t quad = 0; quad < 6; ++quad) {
        const bool outline = quad < 3;
        const PlacedGlyph& glyph = layout.glyphs[quad % 3];
        const glm::vec4 rect = outline ? glyph.outlineRect : glyph.rect;
        // Within a quad, vertex 0 is the bottom left corner and vertex 2 the top right.
        const DrawVertex& bottomLeft = frame.vertices[quad * 4];
        const DrawVertex& topRight = frame.vertices[quad * 4 + 2];
        EXPECT_NEAR(bottomLeft.position.x, rect.x, EPS) << quad;
        EXPECT_NEAR(bottomLeft.position.y, rect.y, EPS) << quad;
        EXPECT_NEAR(topRight.position.x, rect.x + rect.z, EPS) << quad;
        EXPECT_NEAR(topRight.position.y, rect.y + rect.w, EPS) << quad;
        const glm::vec4 uv = outline ? glyph.outlineUv : glyph.uv;
        EXPECT_EQ(bottomLeft.uv, (glm::vec2{uv.x, uv.w})) << "v grows downwards: the bottom edge is uv.w";
        // The outline's own alpha is 1 and the text's is 0.5; both sets of quads come out at 0.5.
        EXPECT_NEAR(bottomLeft.color.a, 0.5f, EPS) << "the outline fades with the text";
    }
    // The outline's red of 0.2 is premultiplied by the faded alpha of 0.5.
    EXPECT_NEAR(frame.vertices[0].color.r, 0.1f, EPS);

    EXPECT_FALSE(Lay("ab").glyphs[0].hasOutline);
    EXPECT_EQ(Emitted(Lay("ab")).QuadCount(), 2u);
}

TEST_F(GlyphTextEngineTest, KerningMovesTheNextGlyph) {
    // Kerning is given in ems and scales with the font: -0.125 at size 0.5 moves the next glyph by
    // -0.0625. The pair is ordered, so A before V is affected but V before A is not.
    font.kerningPerEm[{U'A', U'V'}] = -0.125f;
    const TextLayout layout = Lay("AVA");
    ASSERT_EQ(layout.glyphs.size(), 3u);
    EXPECT_NEAR(layout.glyphs[1].rect.x - layout.glyphs[0].rect.x, ADVANCE - 0.0625f, EPS);
    EXPECT_NEAR(layout.glyphs[2].rect.x - layout.glyphs[1].rect.x, ADVANCE, EPS);
    EXPECT_NEAR(layout.size.x, 3 * ADVANCE - 0.0625f, EPS);
}

TEST_F(GlyphTextEngineTest, AMissingGlyphTakesNoRoomAndIsReportedOnce) {
    font.missing = {U'\u00A7'};
    const TextLayout layout = Lay("a\u00A7b");
    ASSERT_EQ(layout.glyphs.size(), 2u);
    EXPECT_NEAR(layout.glyphs[1].rect.x - layout.glyphs[0].rect.x, ADVANCE, EPS);
    // Two more uses in a later layout must not add a warning, so the report is remembered by the
    // engine and not by a single layout.
    Lay("\u00A7\u00A7");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("U+00A7"), std::string::npos) << warnings[0];
    EXPECT_TRUE(Lay("\u00A7").glyphs.empty());
    EXPECT_TRUE(Lay("").glyphs.empty());
    // Empty text has no lines at all, not one empty line.
    EXPECT_EQ(Lay("").lineCount, 0);
}

TEST_F(GlyphTextEngineTest, DecodesUtf8IntoCharacters) {
    // Mixes characters of one, two and three bytes. The space makes no glyph, which leaves five.
    const TextLayout layout = Lay("3\u00D7 \u2022\u2026\u2192");
    EXPECT_EQ(layout.glyphs.size(), 5u);
    for (const char32_t code : {U'\u00D7', U'\u2022', U'\u2026', U'\u2192'}) {
        EXPECT_EQ(font.TimesRasterized(code, 64), 1) << static_cast<std::uint32_t>(code);
    }
    // These are the first two bytes of a three-byte sequence. Together they become one replacement
    // character, not one for each byte.
    EXPECT_EQ(Lay("a\xE2\x80").glyphs.size(), 2u) << "a broken sequence stands for one character";
    EXPECT_EQ(font.TimesRasterized(REPLACEMENT_CHARACTER, 64), 1);
}

struct BucketCase {
    float worldSize;
    int pixelSize;
};

class PixelSizeTest : public GlyphTextEngineTest, public ::testing::WithParamInterface<BucketCase> {};

// The size needed is the world size times 108, raised to the next available pixel size: 0.3 needs
// 32.4 and gets 40, 0.5 needs 54 and gets 64, 1.0 needs 108 and gets 128. At 3.0 the 324 px wanted
// exceed the largest size, so the 128 px glyph is stretched to a height of 2.25 units.
TEST_P(PixelSizeTest, RasterisesAtTheSizeAtOrAboveTheNeededOne) {
    const BucketCase& c = GetParam();
    EXPECT_EQ(GlyphTextEngine::PixelSizeFor(c.worldSize), c.pixelSize);
    TextStyle style;
    style.fontSize = c.worldSize;
    const TextLayout layout = Lay("a", style);
    EXPECT_EQ(font.TimesRasterized(U'a', c.pixelSize), 1);
    EXPECT_NEAR(layout.glyphs[0].rect.w, 0.75f * c.worldSize, EPS) << "the quad keeps the world size";
}

// 108 px per unit; anything past 128 px is drawn from the 128 px glyphs.
INSTANTIATE_TEST_SUITE_P(Cases, PixelSizeTest,
                         ::testing::Values(BucketCase{0.05f, 12}, BucketCase{0.3f, 40}, BucketCase{0.5f, 64},
                                           BucketCase{1.0f, 128}, BucketCase{3.0f, 128}));

TEST_F(GlyphTextEngineTest, EachGlyphIsUploadedOnceAndLayoutsRepeatExactly) {
    const TextLayout first = Lay("abba");
    // Four characters but two different ones, so there are two uploads.
    ASSERT_EQ(display.uploads.size(), 2u);
    const TextLayout again = Lay("baab");
    EXPECT_EQ(display.uploads.size(), 2u);
    EXPECT_EQ(font.TimesRasterized(U'a', 64), 1);
    // The first b of the new text uses the same atlas place as the b of the earlier one.
    EXPECT_EQ(again.glyphs[0].uv, first.glyphs[1].uv);
    EXPECT_EQ(display.created, 1);

    const TextLayout repeated = Lay("abba");
    ASSERT_EQ(repeated.glyphs.size(), first.glyphs.size());
    for (std::size_t i = 0; i < first.glyphs.size(); ++i) {
        // Compared without a tolerance: the same text and style must give identical numbers,
        // whether or not the glyphs were already in the atlas.
        EXPECT_EQ(repeated.glyphs[i].rect, first.glyphs[i].rect);
        EXPECT_EQ(repeated.glyphs[i].uv, first.glyphs[i].uv);
    }

    // The upload lands where the uv rectangle says, as white with the coverage in alpha.
    const testkit::FakeDisplay::Upload& upload = display.uploads[0];
    // The first upload is the a, the first glyph of the text. Its uv holds the four edges, so
    // scaled by the page size it equals the upload's corner and its opposite corner.
    EXPECT_EQ(first.glyphs[0].uv * float(PAGE),
              (glm::vec4{upload.x, upload.y, upload.x + upload.width, upload.y + upload.height}));
    EXPECT_FALSE(display.mipmapped.at(upload.texture));
}

TEST_F(GlyphTextEngineTest, AFullAtlasOpensAnotherPageAndKeepsTheOldGlyphs) {
    // A 64 px page holds a single 32 x 48 glyph.
    GlyphTextEngine small{font, display, log, 64};
    const TextLayout layout = small.Layout("abc", TextStyle{});
    ASSERT_EQ(layout.glyphs.size(), 3u);
    // Two glyphs side by side would fill all 64 pixels and leave no room for a border, so each of
    // the three gets a page.
    EXPECT_EQ(small.Atlas().PageCount(), 3u);
    for (const PlacedGlyph& glyph : layout.glyphs) {
        ASSERT_TRUE(display.Exists(glyph.texture));
        const Image& page = display.textures.at(glyph.texture);
        const glm::ivec4 pixels{glyph.uv * 64.0f};
        // Samples the first and last pixel inside the glyph, then the pixel just past its far
        // corner, which must be transparent.
        EXPECT_EQ(page.At(pixels.x, pixels.y)[3], 255);
        EXPECT_EQ(page.At(pixels.z - 1, pixels.w - 1)[3], 255);
        EXPECT_EQ(page.At(pixels.z, pixels.w)[3], 0) << "a clear border keeps neighbours apart";
    }
    EXPECT_NE(layout.glyphs[0].texture, layout.glyphs[2].texture);
    // The a of the new text is found on the page it was first given, although two more pages have
    // been opened since.
    EXPECT_EQ(small.Layout("cab", TextStyle{}).glyphs[1].texture, layout.glyphs[0].texture);
    EXPECT_EQ(small.Atlas().PageCount(), 3u);

    // A glyph larger than a page is not drawn, though it still takes its room.
    GlyphTextEngine tiny{font, display, log, 16};
    const TextLayout none = tiny.Layout("ab", TextStyle{});
    EXPECT_TRUE(none.glyphs.empty());
    EXPECT_NEAR(none.size.x, 2 * ADVANCE, EPS);
}

TEST_F(GlyphTextEngineTest, TheAtlasGivesItsPagesBack) {
    std::vector<TextureId> pages;
    {
        // With 64 px pages, a and b land on a page each, so the list gathers two textures. The
        // fixture's own engine lays out nothing here, so the display sees only this engine's
        // textures destroyed, in the order they were made.
        GlyphTextEngine scoped{font, display, log, 64};
        for (const PlacedGlyph& glyph : scoped.Layout("ab", TextStyle{}).glyphs) {
            pages.push_back(glyph.texture);
        }
    }
    EXPECT_EQ(display.destroyed, pages);
}

} // namespace
} // namespace quill
