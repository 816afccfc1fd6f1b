/*
 * Draws small canvas scenes into a draw list and checks the resulting quads: position, texture
 * rectangle, alpha and order. The fixture writes a sprite atlas description before a scene is
 * loaded, DrawFrame builds a frame, and Quads turns its vertices back into canvas units, so
 * expectations can be written in the numbers used by the scene JSON. Label tests look instead at
 * what the text engine was asked for, since the sizes it gets are in world units.
 */
#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"

#include <gtest/gtest.h>

namespace quill {
namespace {

/// One drawn quad in canvas units (the canvas sits centred on the camera) with its texture rectangle.
struct DrawnQuad {
    // Relative to the canvas centre, so a centred 400 by 200 rectangle runs from (-200, -100) to
    // (200, 100).
    glm::vec2 min;
    glm::vec2 max;
    glm::vec2 uvMin;
    glm::vec2 uvMax;
    float alpha;

    // Relies on min and max being ordered; a mirrored quad would give a negative area.
    float Area() const { return (max.x - min.x) * (max.y - min.y); }
};

class GraphicsTest : public ::testing::Test, protected testkit::UiFixture {
protected:
    // 17.8 world units over 1920 canvas units, about 0.0093. It holds for the fixture's 1080 by
    // 1920 screen, where a canvas unit is a pixel.
    static constexpr float UNIT = 2.0f * HALF_HEIGHT / 1920.0f; // world units per canvas unit

    GraphicsTest() {
        WriteContent("art/ui.json", R"({"pages": ["ui.png"], "sprites": {
            "ui/bar": {"page": 0, "rect": [0, 0, 64, 64]},
            "ui/panel": {"page": 0, "rect": [0, 0, 64, 64], "border": [16, 16, 16, 16]}}})");
    }

    // Returns the quads of one camera pass in drawing order, batch by batch. `pass` must exist,
    // since at() throws otherwise.
    std::vector<DrawnQuad> Quads(const DrawList& frame, std::size_t pass = 0) {
        std::vector<DrawnQuad> quads;
        for (const DrawBatch& batch : frame.passes.at(pass).batches) {
            for (std::uint32_t q = batch.firstQuad; q < batch.firstQuad + batch.quadCount; ++q) {
                // Four vertices per quad, with corners 0 and 2 diagonally opposite, so these two
                // are enough to recover the rectangle.
                const DrawVertex& bottomLeft = frame.vertices[q * 4];
                const DrawVertex& topRight = frame.vertices[q * 4 + 2];
                // v grows downwards from the top of the texture, so the bottom-left corner carries
                // the larger v; min and max put the texture rectangle in order.
                quads.push_back({bottomLeft.position / UNIT, topRight.position / UNIT,
                                 glm::min(bottomLeft.uv, topRight.uv), glm::max(bottomLeft.uv, topRight.uv),
                                 bottomLeft.color.a});
            }
        }
        return quads;
    }
};

struct FillCase {
    const char* name;
    // Spliced into the image's JSON after a trailing comma, so it must hold at least one property
    // and no comma at its end.
    const char* props;
    float area;       // covered fraction of the rectangle
    // Checked beside the area because neither is enough alone: three quarters of a radial fill
    // still touches all four sides, and half an area does not say which half.
    glm::vec4 extent; // left, bottom, right, top of what is covered, in fractions of the rectangle
    float tolerance;  // of the area; a radial edge steps by up to a column, so extents get one column
};

// Uses WithParamInterface because GraphicsTest already derives from ::testing::Test; TestWithParam
// would bring in that base a second time.
class FilledImageTest : public GraphicsTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(FilledImageTest, CoversThePartItsFillAmountNames) {
    const FillCase fill = GetParam();
    LoadCanvasScene("Hud", std::string{R"({"name": "Timer", "components": [{"type": "RectTransform",
        "sizeDelta": [400, 200]}, {"type": "Image", "sprite": "ui/bar", "imageType": "Filled", )"} +
                               fill.props + "}]}");
    const std::vector<DrawnQuad> quads = Quads(DrawFrame());
    ASSERT_FALSE(quads.empty());
    float area = 0.0f;
    // Starts inverted, so the first quad replaces both bounds.
    glm::vec2 min{1e9f};
    glm::vec2 max{-1e9f};
    const glm::vec2 size{400.0f, 200.0f};
    for (const DrawnQuad& quad : quads) {
        // Quads that overlapped would be counted twice, so the sum also shows that the pieces of a
        // radial fill do not cover each other.
        area += quad.Area();
        // Shifts the centred coordinates to the lower-left corner and divides by the size: x = 0
        // becomes (0 + 200) / 400 = 0.5.
        min = glm::min(min, (quad.min + size * 0.5f) / size);
        max = glm::max(max, (quad.max + size * 0.5f) / size);
        // The texture follows the geometry: u runs with x, v (from the top) against y.
        EXPECT_NEAR(quad.uvMin.x, (quad.min.x + 200.0f) / 400.0f, 1e-4f);
        // With a quarter filled from the top the lower edge is at y = 50, so v there is 1 - 150 /
        // 200 = 0.25: the sprite is cut off, not squeezed.
        EXPECT_NEAR(quad.uvMax.y, 1.0f - (quad.min.y + 100.0f) / 200.0f, 1e-4f);
    }
    EXPECT_NEAR(area / (size.x * size.y), fill.area, fill.tolerance);
    // The tolerance doubles as the mark of a slanted radial edge. The radial half ends on the
    // vertical centre line, so it keeps the tight bound.
    const float edge = fill.tolerance > 1e-4f ? 1.0f / UiImage::RADIAL_COLUMNS : 1e-4f;
    EXPECT_NEAR(min.x, fill.extent.x, edge);
    EXPECT_NEAR(min.y, fill.extent.y, edge);
    EXPECT_NEAR(max.x, fill.extent.z, edge);
    EXPECT_NEAR(max.y, fill.extent.w, edge);
}

// The radial eighth shows that angles are taken in the rectangle stretched to a square: the wedge
// from the top centre to the top right corner is exactly 0.125 of it. A true 45 degrees in 400 by
// 200 would cover only 0.0625. The names become part of the test names, so they must be unique and
// free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Fills, FilledImageTest,
    ::testing::Values(
        FillCase{
            "HorizontalHalf", R"("fillAmount": 0.5, "fillOrigin": "Left")", 0.5f, {0, 0, 0.5f, 1}, 1e-5f},
        FillCase{"HorizontalFromTheRight",
                 R"("fillAmount": 0.5, "fillOrigin": "Right")",
                 0.5f,
                 {0.5f, 0, 1, 1},
                 1e-5f},
        FillCase{"VerticalFromTheTop",
                 R"("fillMethod": "Vertical", "fillAmount": 0.25, "fillOrigin": "Top")",
                 0.25f,
                 {0, 0.75f, 1, 1},
                 1e-5f},
        FillCase{"RadialHalfClockwiseFromTheBottom",
                 R"("fillMethod": "Radial360", "fillAmount": 0.5)",
                 0.5f,
                 {0, 0, 0.5f, 1},
                 1e-5f},
        FillCase{"RadialEighthFromTheTop",
                 R"("fillMethod": "Radial360", "fillAmount": 0.125, "fillOrigin": "Top")",
                 0.125f,
                 {0.5f, 0.5f, 1, 1},
                 0.01f},
        FillCase{
            "RadialThreeQuartersAnticlockwise",
            R"("fillMethod": "Radial360", "fillAmount": 0.75, "fillOrigin": "Left", "fillClockwise": false)",
            0.75f,
            {0, 0, 1, 1},
            0.01f}),
    [](const ::testing::TestParamInfo<FillCase>& info) { return std::string{info.param.name}; });

// The first quad is the bottom-left corner and the last the top-right. A border of 16 puts the
// first one's inner edges at -200 + 16 = -184 and -100 + 16 = -84.
TEST_F(GraphicsTest, SlicedBordersKeepTheirSizeInCanvasUnits) {
    LoadCanvasScene("Hud",
                    R"({"name": "Panel", "components": [{"type": "RectTransform", "sizeDelta": [400, 200]},
        {"type": "Image", "sprite": "ui/panel", "imageType": "Sliced"}]})");
    const std::vector<DrawnQuad> quads = Quads(DrawFrame());
    ASSERT_EQ(quads.size(), 9u);
    EXPECT_NEAR(quads.front().min.x, -200.0f, 1e-3f);
    EXPECT_NEAR(quads.front().max.x, -184.0f, 1e-3f);
    EXPECT_NEAR(quads.front().max.y, -84.0f, 1e-3f);
    EXPECT_NEAR(quads.back().max.x, 200.0f, 1e-3f);
    EXPECT_NEAR(quads.back().max.y, 100.0f, 1e-3f);
}

// The square sprite fits 400 by 200 as 200 by 200. With the pivot at the left edge the rectangle
// spans x from 0 to 400, and the sprite stays against the pivot at 0 to 200 instead of centring.
TEST_F(GraphicsTest, APreservedAspectFitsTheSpriteInsideTheRectangleByItsPivot) {
    LoadCanvasScene("Hud",
                    R"({"name": "Icon", "components": [{"type": "RectTransform", "sizeDelta": [400, 200],
        "pivot": [0, 0.5]}, {"type": "Image", "sprite": "ui/bar", "preserveAspect": true}]})");
    const std::vector<DrawnQuad> quads = Quads(DrawFrame());
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_NEAR(quads[0].min.x, 0.0f, 1e-3f);
    EXPECT_NEAR(quads[0].max.x, 200.0f, 1e-3f);
    EXPECT_NEAR(quads[0].min.y, -100.0f, 1e-3f);
}

TEST_F(GraphicsTest, ACanvasDrawsInHierarchyOrderForItsOwnCameraWithItsGroupsAlpha) {
    WriteContent("scenes/Hud.json", R"({"nodes": [
        {"name": "Camera", "components": [{"type": "Camera"}]},
        {"name": "Other", "components": [{"type": "Camera", "depth": 1}]},
        {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas", "camera": "Camera"}],
         "children": [
            {"name": "Back", "components": [{"type": "RectTransform", "sizeDelta": [300, 300]}, {"type": "Image"}]},
            {"name": "Faded", "components": [{"type": "RectTransform"}, {"type": "CanvasGroup", "alpha": 0.5}],
             "children": [{"name": "Front", "components": [{"type": "RectTransform", "sizeDelta": [100, 100]},
                {"type": "Image", "color": "#FFFFFF80"}]},
                {"name": "Off", "active": false, "components": [{"type": "RectTransform"}, {"type": "Image"}]}]}]}]})");
    world->LoadScene("Hud");
    const DrawList frame = DrawFrame();
    const std::vector<DrawnQuad> quads = Quads(frame);
    // Back and Front only: the inactive Off image adds no quad.
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_NEAR(quads[0].max.x, 150.0f, 1e-3f);
    EXPECT_FLOAT_EQ(quads[0].alpha, 1.0f);
    EXPECT_NEAR(quads[1].max.x, 50.0f, 1e-3f);
    // The image's own alpha, hex 80 = 128 of 255, is multiplied by the group's 0.5, giving about
    // 0.251.
    EXPECT_NEAR(quads[1].alpha, 0.5f * 128.0f / 255.0f, 1e-3f);
    // One pass per camera, ordered by depth, so pass 0 belongs to the canvas's camera and pass 1
    // to Other.
    ASSERT_EQ(frame.passes.size(), 2u);
    EXPECT_TRUE(frame.passes[1].batches.empty()) << "a screen-space canvas is drawn by its camera only";
}

TEST_F(GraphicsTest, ALabelSetsItsTextInItsRectangleInCanvasUnits) {
    Scene& scene = LoadCanvasScene("Hud", R"({"name": "Group", "components": [{"type": "RectTransform"},
        {"type": "CanvasGroup", "alpha": 0.5}], "children": [{"name": "Title", "components": [
        {"type": "RectTransform", "sizeDelta": [300, 100], "anchoredPosition": [100, 50]},
        {"type": "Label", "text": "abc", "fontSize": 40, "outlineWidth": 4, "color": "#FF0000"}]}]})");
    const std::vector<DrawnQuad> quads = Quads(DrawFrame());
    ASSERT_EQ(text.requests.size(), 1u);
    const TextStyle& style = text.requests.back().style;
    // The style reaches the text engine in world units: a font size of 40 becomes about 0.37.
    EXPECT_FLOAT_EQ(style.fontSize, 40.0f * UNIT);
    EXPECT_FLOAT_EQ(style.outlineWidth, 4.0f * UNIT);
    EXPECT_FLOAT_EQ(style.box.x, 300.0f * UNIT);
    ASSERT_EQ(quads.size(), 3u);
    // The three glyph quads are together 120 wide and centred on the label's x of 100, so they run
    // from 40 to 160.
    EXPECT_NEAR(quads[0].min.x, 100.0f - 60.0f, 1e-3f);
    EXPECT_NEAR(quads[2].max.x, 100.0f + 60.0f, 1e-3f);
    EXPECT_NEAR(quads[1].min.y, 50.0f - 20.0f, 1e-3f);
    // The group's alpha is carried by the colours handed over at drawing time, for the text and
    // its outline alike.
    EXPECT_EQ(text.lastColor, (Color{1.0f, 0.0f, 0.0f, 0.5f}));
    EXPECT_FLOAT_EQ(text.lastOutlineColor.a, 0.5f);

    Label& label = *scene.Find("Canvas/Group/Title")->GetComponent<Label>();
    // Setting an equal string and changing the node's scale must both leave the cached layout
    // alone; the request count shows whether the text was laid out again.
    label.SetText("abc");
    scene.Find("Canvas/Group/Title")->SetLocalScale({1.2f, 1.2f, 1.0f});
    DrawFrame();
    EXPECT_EQ(text.requests.size(), 1u) << "the same text, and scaling the label, keep its layout";
    label.SetText("abcd");
    DrawFrame();
    EXPECT_EQ(text.requests.size(), 2u);
    EXPECT_FALSE(label.IsRaycastTarget());
}

} // namespace
} // namespace quill
