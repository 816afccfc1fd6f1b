/*
 * Checks that a text component loaded from scene JSON becomes the expected quads, and that it asks
 * for a new layout only when it needs one. The fixture puts a counting wrapper between the
 * component and the real glyph engine, which runs over a fake font and display, so layout requests
 * can be counted while real geometry still reaches the draw list. Tests get the component through
 * Label, change it, then call Frame to rebuild the one shared draw list and inspect it. A last
 * test stands apart from the fixture and covers a world with no text engine bound.
 */
#include "engine/ports/IImageCodec.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteStore.h"
#include "engine/render/text/GlyphTextEngine.h"
#include "engine/render/text/TextRenderer.h"
#include "support/FakeDisplay.h"
#include "support/FakeFontRasterizer.h"
#include "support/WorldFixture.h"

#include <gtest/gtest.h>

namespace quill {
namespace {

// Absolute tolerance for positions, sizes and alpha, whose float arithmetic need not land exactly
// on the expected decimals.
constexpr float EPS = 1e-5f;

/// This test draws no sprites, so no image is ever read.
class NoImages : public IImageCodec {
public:
    std::optional<Image> Load(const std::filesystem::path&) override { return std::nullopt; }
    bool SavePng(const Image&, const std::filesystem::path&) override { return false; }
};

/// Passes layouts through to the real engine, counting them.
class CountingTextEngine : public TextEngine {
public:
    // Keeps a reference and takes no ownership, so the wrapped engine has to outlive this object.
    explicit CountingTextEngine(TextEngine& inner) : _inner(inner) {}
    TextLayout Layout(std::string_view text, const TextStyle& style) override {
        ++layouts;
        return _inner.Layout(text, style);
    }
    // Forwarded without counting: a frame that draws from a cached layout leaves the counter
    // alone.
    void Emit(QuadBatcher& batcher, const TextLayout& layout, const glm::mat4& transform, Color color,
              Color outlineColor, StencilMode stencil) override {
        _inner.Emit(batcher, layout, transform, color, outlineColor, stencil);
    }
    int layouts = 0;

private:
    TextEngine& _inner;
};

class TextRendererTest : public ::testing::Test, protected testkit::WorldFixture {
protected:
    // The members below are already constructed when this body runs, so they can be bound here.
    // Binding comes before BuildAndInitialize, and the component types are registered before any
    // test loads the JSON that names them.
    TextRendererTest() {
        engineContainer.BindInstance(screen);
        engineContainer.BindInstance(layers);
        // The explicit interface type makes a lookup of TextEngine find the counter; a deduced
        // type would bind it as CountingTextEngine.
        engineContainer.BindInstance<TextEngine>(counting);
        engineContainer.BuildAndInitialize();
        RegisterRenderComponents(world->Components());
        RegisterTextComponents(world->Components());
        // The 4 by 2 box is centred on the node at (2, 1), so its top-left corner is at world (0,
        // 2).
        WriteContent("scenes/Title.json", R"({"nodes": [
            {"name": "Camera", "components": [{"type": "Camera"}]},
            {"name": "Label", "position": [2, 1], "components": [{"type": "TextRenderer", "text": "ab",
                "fontSize": 0.5, "color": "#FFFFFF", "outlineColor": "#102030", "outlineWidth": 0.05,
                "box": [4, 2], "wrap": false, "align": "Left", "verticalAlign": "Top", "autoSize": false,
                "minSize": 0.25, "lineSpacing": 1.5, "sortingLayer": "Default", "order": 3,
                "maskInteraction": "VisibleInsideMask"}]}]})");
    }

    // Loads the scene on the first call and reuses it afterwards, so repeated calls give the same
    // component. The lookups are dereferenced unchecked, so the JSON must keep a node named Label
    // with a TextRenderer on it.
    TextRenderer& Label() {
        Scene& scene =
            world->FindScene("Title") != nullptr ? *world->FindScene("Title") : world->LoadScene("Title");
        return *scene.Find("Label")->GetComponent<TextRenderer>();
    }

    // Returns the shared member, not a copy. A reference kept from an earlier call shows the
    // newest frame after the next call, so read its values before building again.
    const DrawList& Frame() {
        render.BuildFrame(frame);
        return frame;
    }

    // Declaration order matters from here on: text takes font and display, counting takes text,
    // sprites takes display and codec, and render takes sprites and screen. Each has to be
    // declared after what it is built from.
    Screen screen;
    SortingLayers layers;
    NoImages codec;
    testkit::FakeDisplay display;
    testkit::FakeFontRasterizer font;
    GlyphTextEngine text{font, display, log, 256};
    CountingTextEngine counting{text};
    SpriteStore sprites{content, display, codec, log};
    RenderSystem render{*world, sprites, screen};
    DrawList frame;
};

TEST_F(TextRendererTest, ReadsItsPropertiesAndDrawsAtItsNode) {
    TextRenderer& label = Label();
    EXPECT_EQ(label.Text(), "ab");
    EXPECT_EQ(label.SortingOrder(), 3);
    const TextStyle& style = label.Style();
    EXPECT_EQ(style.box, (glm::vec2{4, 2}));
    EXPECT_EQ(style.align, TextAlign::Left);
    EXPECT_EQ(style.verticalAlign, TextVerticalAlign::Top);
    EXPECT_FLOAT_EQ(style.lineSpacing, 1.5f);
    EXPECT_FLOAT_EQ(style.minSize, 0.25f);
    EXPECT_FALSE(style.wrap);

    const DrawList& drawn = Frame();
    // An assertion that stops the test, because the vertex lookups below would run past the end of
    // a shorter list.
    ASSERT_EQ(drawn.QuadCount(), 4u) << "two outlines, then two fills";
    ASSERT_FALSE(drawn.passes[0].batches.empty());
    // The JSON's VisibleInsideMask arrives here as the batch's stencil mode.
    EXPECT_EQ(drawn.passes[0].batches[0].stencil, StencilMode::InsideMask);
    EXPECT_EQ(drawn.passes[0].batches[0].material, MaterialKind::Text);
    // The first fill: the box's top-left corner (-2, 1) around the node at (2, 1), a 0.375 ascent down.
    const DrawVertex& fill = drawn.vertices[2 * 4];
    // With four vertices to a quad, index 8 is the third quad, after the two outlines. The
    // expected point works out to (0, 1.625).
    EXPECT_NEAR(fill.position.x, 2.0f - 2.0f, EPS);
    EXPECT_NEAR(fill.position.y, 1.0f + 1.0f - 0.375f, EPS);
    // Vertex 0 belongs to the first outline quad, so it carries outlineColor. The six-digit hex
    // has no alpha part, and alpha is expected to be 1.
    EXPECT_EQ(drawn.vertices[0].color, (Color{0x10 / 255.0f, 0x20 / 255.0f, 0x30 / 255.0f, 1.0f}));
}

TEST_F(TextRendererTest, LaysOutAgainOnlyWhenTheTextOrStyleChanges) {
    TextRenderer& label = Label();
    Frame();
    Frame();
    EXPECT_EQ(counting.layouts, 1);
    // None of these three calls changes what a layout depends on: the text and the style are equal
    // to the current ones, and colour is applied when quads are emitted.
    label.SetText("ab");
    label.SetColor(Color{1, 0, 0, 1});
    label.SetStyle(label.Style());
    Frame();
    EXPECT_EQ(counting.layouts, 1);

    label.SetText("abc");
    // Three glyphs, each with an outline and a fill, give six quads.
    EXPECT_EQ(Frame().QuadCount(), 6u);
    EXPECT_EQ(counting.layouts, 2);
    label.SetFontSize(1.0f);
    Frame();
    EXPECT_EQ(counting.layouts, 3);
    EXPECT_NEAR(label.CurrentLayout().glyphs[0].rect.w, 0.75f, EPS);
    // Reading CurrentLayout after the frame reuses the cached layout, so the count stays at 3.
    EXPECT_EQ(counting.layouts, 3);
}

TEST_F(TextRendererTest, AnimatesItsAlphaAcrossFillAndOutline) {
    TextRenderer& label = Label();
    EXPECT_TRUE(label.AnimateProperty("alpha", 0.5f));
    const DrawList& half = Frame();
    ASSERT_EQ(half.QuadCount(), 4u);
    // Vertex 0 is in an outline quad and vertex 8 in the first fill, so one animated value has to
    // reach both.
    EXPECT_NEAR(half.vertices[0].color.a, 0.5f, EPS);
    EXPECT_NEAR(half.vertices[8].color.a, 0.5f, EPS);
    EXPECT_TRUE(label.AnimateProperty("color.a", 0.0f));
    // At zero alpha the label emits no quads at all, rather than four invisible ones. From here
    // the reference named half shows this empty frame too.
    EXPECT_EQ(Frame().QuadCount(), 0u);
    // A property name the component does not animate is refused with false.
    EXPECT_FALSE(label.AnimateProperty("fillAmount", 1.0f));
}

// SortingLayers is bound but no TextEngine is. Two BeforeRender calls stand for two frames: the
// layout stays empty and the log holds one error, not one per frame.
TEST(TextRendererWithoutEngineTest, ReportsTheMissingEngineOnceAndDrawsNothing) {
    testkit::WorldFixture fixture;
    SortingLayers layers;
    fixture.engineContainer.BindInstance(layers);
    fixture.engineContainer.BuildAndInitialize();
    Scene& scene = fixture.world->CreateScene("Bare", nullptr);
    TextRenderer& label = fixture.world->CreateNode("Label", nullptr, &scene).AddComponent<TextRenderer>();
    label.SetText("ab");
    label.BeforeRender();
    label.BeforeRender();
    EXPECT_TRUE(label.CurrentLayout().glyphs.empty());
    EXPECT_EQ(fixture.log.ErrorCount(), 1);
}

} // namespace
} // namespace quill
