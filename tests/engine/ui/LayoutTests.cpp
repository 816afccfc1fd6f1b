/*
 * Checks where a horizontal row puts its children and how a safe area fits its rectangle to the
 * screen. Rows are loaded from one JSON constant, then laid out either by LayoutNow, which places
 * the children unconditionally, or by the canvas's UpdateLayout, which moves a child only when its
 * computed place has changed. Positions are compared as left and top edges, so the children's
 * different pivots do not show in the expected numbers.
 */
#include "UiFixture.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/SafeArea.h"

#include <gtest/gtest.h>

namespace quill {
namespace {

class LayoutTest : public ::testing::Test, protected testkit::UiFixture {
protected:
    /// The left and top edges of a child in the row's local space, and its size.
    static glm::vec4 EdgesAndSize(const Node& child) {
        // The rectangle is relative to the child's pivot, so the local position is added. C, with
        // its pivot at the top left, has its edges right at its position, while A at (-430, 65)
        // has its left edge at -480 and its top at 90.
        const UiRect rect = child.GetComponent<RectTransform>()->Rect();
        const glm::vec2 at{child.LocalPosition()};
        return {at.x + rect.Min().x, at.y + rect.Max().y, rect.size.x, rect.size.y};
    }
    /// Screen fractions make anchors that are exact only to a float's precision.
    static void ExpectNear(glm::vec2 actual, glm::vec2 expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-3f);
        EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    }
};

// A row 1000 × 200 with padding 20 left, 30 right, 10 top and bottom, spacing 15; its edges are at
// x = -500 and y = 100. Its children are 100 × 50, an inactive 200 × 80, and 150 × 60.
constexpr const char* ROW =
    R"({"name": "Row", "components": [{"type": "RectTransform", "sizeDelta": [1000, 200]},
    {"type": "HorizontalLayoutGroup", "spacing": 15, "padding": {"left": 20, "right": 30, "top": 10, "bottom": 10}}],
    "children": [
        {"name": "A", "components": [{"type": "RectTransform", "sizeDelta": [100, 50]}]},
        {"name": "B", "active": false, "components": [{"type": "RectTransform", "sizeDelta": [200, 80]}]},
        {"name": "C", "components": [{"type": "RectTransform", "sizeDelta": [150, 60], "pivot": [0, 1]}]}]})";

struct RowCase {
    const char* name;
    ChildAlignment alignment;
    bool control;
    bool expand;
    // The expected values are multiples of 0.5, which a float holds exactly, so the tests can
    // compare them for equality.
    glm::vec4 a; // left, top, width, height
    glm::vec4 c;
};

// WithParamInterface supplies only the parameter, as LayoutTest already brings in ::testing::Test.
class RowLayoutTest : public LayoutTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(RowLayoutTest, PlacesActiveChildrenWithSpacingAndPadding) {
    const RowCase row = GetParam();
    Scene& scene = LoadCanvasScene("Hud", ROW);
    auto& group = *scene.Find("Canvas/Row")->GetComponent<HorizontalLayoutGroup>();
    group.SetAlignment(row.alignment);
    group.SetControlChildSize(row.control, row.control);
    group.SetChildForceExpand(row.expand, row.expand);
    // The setters come first, so a single explicit pass sees the complete configuration of the
    // case.
    group.LayoutNow();
    EXPECT_EQ(EdgesAndSize(*scene.Find("Canvas/Row/A")), row.a);
    EXPECT_EQ(EdgesAndSize(*scene.Find("Canvas/Row/C")), row.c);
}

// The padding leaves x from -480 to 470, 950 units. Upper left puts C at -480 + 100 + 15 = -365.
// Centred, the content of 265 starts at -5 - 132.5 = -137.5. Expanding shares the spare 685 as
// 342.5 per child, and each is aligned within its widened slot: A's ends at -37.5, so A starts at
// -137.5. Controlled and expanded, both get (950 - 15) / 2 = 467.5 by the full inner height of
// 180.
INSTANTIATE_TEST_SUITE_P(
    Rows, RowLayoutTest,
    ::testing::Values(
        RowCase{
            "UpperLeft", ChildAlignment::UpperLeft, false, false, {-480, 90, 100, 50}, {-365, 90, 150, 60}},
        RowCase{"MiddleCenter",
                ChildAlignment::MiddleCenter,
                false,
                false,
                {-137.5f, 25, 100, 50},
                {-22.5f, 30, 150, 60}},
        RowCase{"ExpandedLowerRight",
                ChildAlignment::LowerRight,
                false,
                true,
                {-137.5f, -40, 100, 50},
                {320, -30, 150, 60}},
        RowCase{"ControlledAndExpanded",
                ChildAlignment::UpperLeft,
                true,
                true,
                {-480, 90, 467.5f, 180},
                {2.5f, 90, 467.5f, 180}}),
    [](const ::testing::TestParamInfo<RowCase>& info) { return std::string{info.param.name}; });

// Protects animations of children inside a row: a position set from outside survives layout
// updates as long as the row would place that child where it did before.
TEST_F(LayoutTest, ARowMovesChildrenOnlyWhenItsArrangementChanges) {
    Scene& scene = LoadCanvasScene("Hud", ROW);
    Canvas& canvas = *scene.Find("Canvas")->GetComponent<Canvas>();
    canvas.UpdateLayout();
    Node& a = *scene.Find("Canvas/Row/A");
    Node& c = *scene.Find("Canvas/Row/C");
    EXPECT_EQ(EdgesAndSize(c), glm::vec4(-365, 90, 150, 60));

    a.SetLocalPosition({0.0f, -300.0f, 0.0f}); // a tween takes the first child away
    canvas.UpdateLayout();
    EXPECT_EQ(glm::vec2(a.LocalPosition()), glm::vec2(0, -300));

    // B now takes up room, so C moves by 200 + 15 from -365 to -150. A's computed place is the
    // same, so it stays where the tween left it.
    scene.Find("Canvas/Row/B")->SetActive(true);
    canvas.UpdateLayout();
    EXPECT_EQ(glm::vec2(a.LocalPosition()), glm::vec2(0, -300)) << "its own place did not change";
    EXPECT_EQ(EdgesAndSize(c), glm::vec4(-150, 90, 150, 60));

    // The explicit call ignores what was computed before and brings A back into the row.
    scene.Find("Canvas/Row")->GetComponent<HorizontalLayoutGroup>()->LayoutNow();
    EXPECT_EQ(EdgesAndSize(a), glm::vec4(-480, 90, 100, 50));
}

TEST_F(LayoutTest, ASafeAreaFitsThePartOfTheScreenClearOfNotches) {
    // Replaces the fixture's full safe rectangle before the scene loads, leaving 100 pixels free
    // at the bottom and 120 at the top.
    screen.ChooseShape({1080, 1920}, {0, 100, 1080, 1700}, 1.0f);
    Scene& scene = LoadCanvasScene("Hud", R"({"name": "Safe", "components": [{"type": "RectTransform"},
        {"type": "SafeArea"}], "children": [{"name": "Top", "components": [{"type": "RectTransform",
        "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1], "sizeDelta": [100, 100]}]}]})");
    Canvas& canvas = *scene.Find("Canvas")->GetComponent<Canvas>();
    canvas.UpdateLayout();
    const RectTransform& safe = *scene.Find("Canvas/Safe")->GetComponent<RectTransform>();
    ExpectNear(safe.Size(), {1080, 1700});
    // The canvas origin is its centre: 960 down to the bottom edge, up 100 to the safe part and
    // 850 more to its middle gives -10.
    ExpectNear(glm::vec2(scene.Find("Canvas/Safe")->LocalPosition()), {0, -960 + 100 + 850});
    // The child is anchored to the top edge of its parent, half of 1700 above the safe area's
    // centre, so it shows that children follow the fitted rectangle.
    ExpectNear(glm::vec2(scene.Find("Canvas/Safe/Top")->LocalPosition()), {0, 850});

    // The safe area changes while the screen size does not. The next layout update must still pick
    // it up, moving the top child to 1820 / 2 = 910.
    screen.Resize({1080, 1920}, {0, 0, 1080, 1820});
    canvas.UpdateLayout();
    ExpectNear(safe.Size(), {1080, 1820});
    ExpectNear(glm::vec2(scene.Find("Canvas/Safe/Top")->LocalPosition()), {0, 910});
}

} // namespace
} // namespace quill
