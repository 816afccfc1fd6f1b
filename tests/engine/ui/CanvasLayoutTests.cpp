/*
 * Checks canvas layout from JSON to world space: how anchors, pivots and size deltas become node
 * positions and corners, and how the canvas sizes itself to different screens. Tests load a scene
 * through the shared fixture, call UpdateLayout, and only then read the results. The last suite
 * repeats one test over a table of screen shapes and compares the canvas rectangle with what the
 * camera sees.
 */
#include "UiFixture.h"

#include <gtest/gtest.h>

namespace quill {
namespace {

constexpr float EPSILON = 1e-4f;

// The label is printed on failure, which tells apart several corners checked in one test.
void ExpectNear(glm::vec3 actual, glm::vec3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, EPSILON) << what;
    EXPECT_NEAR(actual.y, expected.y, EPSILON) << what;
    EXPECT_NEAR(actual.z, expected.z, EPSILON) << what;
}

class CanvasLayoutTest : public ::testing::Test, protected testkit::UiFixture {};

TEST_F(CanvasLayoutTest, StretchAndPointAnchorsGiveWorldCornersUnderTheScaledCanvas) {
    // Panel stretches over the 1080 by 1920 canvas, so its size is 1080 - 100 by 1920 - 200, or
    // 980 by 1720. Half of that gives the 490 and 860 below, around a centre at (10, 20).
    Scene& scene = LoadCanvasScene("Hud", R"(
        {"name": "Panel", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
            "sizeDelta": [-100, -200], "anchoredPosition": [10, 20]}],
         "children": [{"name": "Badge", "components": [{"type": "RectTransform", "anchorMin": [1, 1],
            "anchorMax": [1, 1], "pivot": [1, 1], "sizeDelta": [200, 100], "anchoredPosition": [-10, -10]}]}]})");
    Canvas& canvas = *scene.Find("Canvas")->GetComponent<Canvas>();
    canvas.UpdateLayout();

    // 1920 canvas units span the camera's 17.8 world units; the canvas stands 100 units in front of it.
    const float unit = 2.0f * HALF_HEIGHT / 1920.0f;
    const float depth = 100.0f;
    std::array<glm::vec3, 4> corners;
    scene.Find("Canvas/Panel")->GetComponent<RectTransform>()->GetWorldCorners(corners);
    // Corners run clockwise from the bottom-left: bottom-left, top-left, top-right, bottom-right.
    ExpectNear(corners[0], {(10 - 490) * unit, (20 - 860) * unit, depth}, "panel bottom-left");
    ExpectNear(corners[1], {(10 - 490) * unit, (20 + 860) * unit, depth}, "panel top-left");
    ExpectNear(corners[2], {(10 + 490) * unit, (20 + 860) * unit, depth}, "panel top-right");
    ExpectNear(corners[3], {(10 + 490) * unit, (20 - 860) * unit, depth}, "panel bottom-right");

    // The badge's pivot, its top-right corner, sits 10 units in from the panel's top-right corner.
    RectTransform& badge = *scene.Find("Canvas/Panel/Badge")->GetComponent<RectTransform>();
    // The panel's top-right is (500, 880) in canvas units, so the badge's pivot is at (490, 870).
    // The badge is 200 by 100 and reaches left and down from there to (290, 770).
    badge.GetWorldCorners(corners);
    ExpectNear(corners[0], {(10 + 280) * unit, (20 + 750) * unit, depth}, "badge bottom-left");
    ExpectNear(corners[2], {(10 + 480) * unit, (20 + 850) * unit, depth}, "badge top-right");
    // Layout reads the anchored position without altering it.
    EXPECT_EQ(badge.AnchoredPosition(), glm::vec2(-10, -10));
}

TEST_F(CanvasLayoutTest, LayoutFollowsTheParentAndLeavesTweenedPositionsAlone) {
    Scene& scene = LoadCanvasScene("Hud", R"(
        {"name": "Panel", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
            "sizeDelta": [0, 0]}],
         "children": [{"name": "Corner", "components": [{"type": "RectTransform", "anchorMin": [0, 1],
            "anchorMax": [0, 1], "anchoredPosition": [50, -50]}]}]})");
    Canvas& canvas = *scene.Find("Canvas")->GetComponent<Canvas>();
    canvas.UpdateLayout();
    Node& corner = *scene.Find("Canvas/Panel/Corner");
    // Measured from the panel's centre: the anchor is the top-left corner (-540, 960), and the
    // offset (50, -50) brings the node to (-490, 910).
    EXPECT_EQ(glm::vec2(corner.LocalPosition()), glm::vec2(-540 + 50, 960 - 50));

    // A tween moves the node; a layout pass with nothing changed leaves it there.
    corner.SetLocalPosition({0.0f, 0.0f, 0.0f});
    canvas.UpdateLayout();
    EXPECT_EQ(glm::vec2(corner.LocalPosition()), glm::vec2(0, 0));
    // The anchored position follows the moved node, as local position minus anchor: 0 + 540 and 0
    // - 960.
    EXPECT_EQ(corner.GetComponent<RectTransform>()->AnchoredPosition(), glm::vec2(540, -960));

    // A taller screen moves the top-left anchor up, and the node with it, by the same amount.
    screen.ChooseShape({1080, 2520}, {0, 0, 1080, 2520}, 1.0f);
    canvas.UpdateLayout();
    // At 1080 by 2520 the anchor rises from 960 to 1260. The tweened node keeps its offset of -960
    // from it, so y becomes 1260 - 960 = 300.
    EXPECT_EQ(glm::vec2(corner.LocalPosition()), glm::vec2(0, 300));

    RectTransform& panel = *scene.Find("Canvas/Panel")->GetComponent<RectTransform>();
    // The anchors still span the full 1080 width, so a width of 500 is stored as a delta of 500 -
    // 1080 = -580. The vertical axis is untouched.
    panel.SetSizeWithCurrentAnchors(RectAxis::Horizontal, 500.0f);
    EXPECT_EQ(panel.Size(), glm::vec2(500, 2520));
    EXPECT_EQ(panel.SizeDelta(), glm::vec2(-580, 0));
}

// One screen and the canvas expected on it. The canvas size is the pixel size divided by the scale
// factor: 540 by 1260 at 0.5 gives 1080 by 2520.
struct ScreenShape {
    const char* name;
    glm::ivec2 pixels;
    const char* fit; // the canvas's fitting properties
    glm::vec2 canvasSize;
    float scaleFactor;
};

// Adds the parameter through WithParamInterface because the base already derives from Test;
// TestWithParam would bring in a second Test base.
class CanvasScalingTest : public CanvasLayoutTest, public ::testing::WithParamInterface<ScreenShape> {};

TEST_P(CanvasScalingTest, SizesToTheReferenceAndCoversTheCameraView) {
    const ScreenShape shape = GetParam();
    // The shape is set before the scene loads, with a safe area covering the whole screen.
    screen.ChooseShape(shape.pixels, {0, 0, shape.pixels.x, shape.pixels.y}, 1.0f);
    Scene& scene = LoadCanvasScene("Hud", "", shape.fit);
    Node& eye = *scene.Find("Camera");
    // Moves the camera off the origin before layout, so a canvas that stayed centred on the world
    // origin would fail the corner checks.
    eye.SetLocalPosition({3.0f, -2.0f, -10.0f});
    Canvas& canvas = *scene.Find("Canvas")->GetComponent<Canvas>();
    canvas.UpdateLayout();

    const RectTransform& rect = *scene.Find("Canvas")->GetComponent<RectTransform>();
    // Looser than EPSILON because the table rounds a width such as 822.857 to three decimals.
    EXPECT_NEAR(rect.Size().x, shape.canvasSize.x, 0.01f);
    EXPECT_NEAR(rect.Size().y, shape.canvasSize.y, 0.01f);
    EXPECT_NEAR(canvas.ScaleFactor(), shape.scaleFactor, 1e-5f);

    const Camera& camera = *eye.GetComponent<Camera>();
    std::array<glm::vec3, 4> corners;
    rect.GetWorldCorners(corners);
    const glm::vec3 viewMin = camera.ViewportToWorldPoint({0.0f, 0.0f, 90.0f});
    const glm::vec3 viewMax = camera.ViewportToWorldPoint({1.0f, 1.0f, 90.0f});
    // Two opposite corners are enough to fix the rectangle's position and extent against the view.
    ExpectNear(corners[0], viewMin, "bottom-left");
    ExpectNear(corners[2], viewMax, "top-right");
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, CanvasScalingTest,
    ::testing::Values(
        ScreenShape{"NineBySixteen", {1080, 1920}, R"("sortingLayer": "UI")", {1080, 1920}, 1.0f},
        ScreenShape{"NineBySixteenSmall", {540, 960}, R"("sortingLayer": "UI")", {1080, 1920}, 0.5f},
        ScreenShape{"NineByTwentyOne", {540, 1260}, R"("sortingLayer": "UI")", {1080, 2520}, 0.5f},
        ScreenShape{"NineByTwentyOneMatchingHeight",
                    {900, 2100},
                    R"("matchWidthOrHeight": 1)",
                    {822.857f, 1920},
                    2100.0f / 1920.0f},
        // Expanding keeps the width where the screen is narrower than the reference and the height where
        // it is wider, whatever the match says, so that the reference rectangle always shows whole.
        ScreenShape{"NineByTwentyOneExpanding",
                    {1080, 2400},
                    R"("screenMatch": "Expand", "matchWidthOrHeight": 1)",
                    {1080, 2400},
                    1.0f},
        ScreenShape{"ThreeByFourExpanding",
                    {1200, 1600},
                    R"("screenMatch": "Expand")",
                    {1440, 1920},
                    1600.0f / 1920.0f}),
    [](const ::testing::TestParamInfo<ScreenShape>& info) { return std::string{info.param.name}; });

} // namespace
} // namespace quill
