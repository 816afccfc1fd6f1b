/*
 * Checks the text counter, the rectangle and sprite fitting helpers and two horizontal layout
 * groups against numbers worked out by hand. The helper tests build their nodes in code in an
 * empty scene with one camera, and the layout tests load a JSON scene instead. Counting and layout
 * need frames to pass, while the fitting helpers act at once and are checked straight after the
 * call. Time-based checks rely on a frame being 10 ms of game time.
 */
#include "QoServices/KitComponents.h"
#include "QoServices/QoCore/SpriteRendererUtils.h"
#include "QoServices/QoCore/TextAnimationUtils.h"
#include "core/RectUtils.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace quillmoor {
namespace {

// Gives the derived tests a running engine, an empty scene and a camera at the origin. No scene
// file is involved, so each test makes the nodes it needs.
class CoreUtilitiesTest : public ::testing::Test, protected quill::testkit::EngineFixture {
protected:
    CoreUtilitiesTest() {
        Start();
        RegisterKitComponents(engine->GetWorld().Components());
        scene = &engine->GetWorld().CreateScene("Utilities", nullptr);
        camera = &engine->GetWorld().CreateNode("Camera", nullptr, scene).AddComponent<quill::Camera>();
    }

    // The null parent makes the node a root of the scene, so its local position is also its world
    // position.
    quill::Node& MakeNode(const std::string& name) {
        return engine->GetWorld().CreateNode(name, nullptr, scene);
    }

    quill::Scene* scene = nullptr;
    quill::Camera* camera = nullptr;
};

class CountTest : public CoreUtilitiesTest {
protected:
    /// Starts a count and records the label's text at once and after every frame until it completes.
    std::vector<int> Count(int start, int end, float seconds) {
        // Each call gets a label of its own, so a test can count twice without the second run
        // touching the first one's text.
        quill::Label& label = MakeNode("Coins").AddComponent<quill::Label>();
        const quill::Microseconds begin = engine->GetTime().GameTime();
        auto count = scope.Run(TextAnimationUtils::SetTextNumberAsync(label, start, end, seconds));
        // Read before any frame has run: the count has to write its first number as soon as it
        // starts, or stoi would have no number to parse.
        std::vector<int> shown{std::stoi(label.Text())};
        // The text is taken after the frame that completes the count too, so the last entry is the
        // final number. tookMs is overwritten on every pass and ends as the time of that frame.
        while (!count.IsDone()) {
            Frame();
            shown.push_back(std::stoi(label.Text()));
            tookMs =
                std::chrono::duration_cast<quill::Milliseconds>(engine->GetTime().GameTime() - begin).count();
        }
        return shown;
    }
    // Runs the counts. As a fixture member it outlives the task handles that the tests hold as
    // locals.
    quill::TaskScope scope;
    long long tookMs = 0;
};

TEST_F(CountTest, CountsUpWithinItsRangeAndEndsExactlyAtTheEndValue) {
    const std::vector<int> up = Count(0, 50, 0.8f);
    EXPECT_EQ(up.front(), 0) << "the first tick is at once";
    EXPECT_EQ(up.back(), 50);
    EXPECT_EQ(tookMs, 800);
    EXPECT_TRUE(std::is_sorted(up.begin(), up.end()));
    EXPECT_LE(*std::max_element(up.begin(), up.end()), 50);

    const std::vector<int> down = Count(10, 0, 0.8f);
    EXPECT_EQ(down.front(), 10);
    EXPECT_EQ(down.back(), 0);
    // Read backwards, a falling sequence is a rising one, so the same check serves for the way
    // down.
    EXPECT_TRUE(std::is_sorted(down.rbegin(), down.rend()));
}

TEST_F(CountTest, TicksFollowTheBeatAndRoundHalvesToEven) {
    // A period of one 10 ms frame: after frame k the label shows tick k, 3 × k / 60.
    const std::vector<int> shown = Count(0, 3, 0.6f);
    // One entry for the tick at the start and one for each of the 60 frames in 0.6 s. The
    // assertion stops the test here if the size is wrong, since the lines below index into the
    // list.
    ASSERT_EQ(shown.size(), 61u);
    // Tick 10 is 3 × 10 / 60 = 0.5, a tie that goes to the even 0, while tick 11 is 0.55 and goes
    // up to 1. In the same way 1.5 becomes 2, but 2.5 stays at 2 until tick 51 gives 2.55.
    EXPECT_EQ(shown[10], 0) << "0.5";
    EXPECT_EQ(shown[11], 1);
    EXPECT_EQ(shown[30], 2) << "1.5";
    EXPECT_EQ(shown[50], 2) << "2.5";
    EXPECT_EQ(shown[51], 3);
}

TEST_F(CountTest, StopsWhenItsLabelGoes) {
    quill::Label& label = MakeNode("Coins").AddComponent<quill::Label>();
    auto count = scope.Run(TextAnimationUtils::SetTextNumberAsync(label, 0, 100, 1.0f));
    Frames(3);
    // Only 30 ms of the one-second count have passed, so the label goes in the middle of it. The
    // task must then end as done and not as failed.
    engine->GetWorld().Destroy(label.GetNode());
    Frame();
    EXPECT_TRUE(count.IsDone());
    EXPECT_FALSE(count.IsFailed());
}

// The view is 8.9 world units high each way from the camera at the origin and 8.9 × 1080 / 1920 wide.
constexpr float HALF_WIDTH = 8.9f * 1080.0f / 1920.0f;
constexpr float HALF_HEIGHT = 8.9f;

// Position and expected are world positions of the rectangle's centre, which is why the cases
// subtract half its width or height from the edge of the view.
struct FixCase {
    const char* name;
    glm::vec2 position;
    glm::vec2 size;
    float spacing;
    glm::vec2 expected;
};

// The half width of the view is 5.00625. A centre 0.8 from the right edge with a half width of 1
// sticks out by 0.2 and moves left by just that. Vertical moves add half the height: at 8.6 the
// top is at 9.1, 0.2 too high, so the centre goes down by 0.2 + 0.5 to 7.9. Spacing is kept free
// inside the edge, so 0.1 of it turns a move of 0.2 into 0.3.
TEST_F(CoreUtilitiesTest, FixRectPositionMovesARectangleBackInsideTheView) {
    const FixCase cases[] = {
        {"inside", {0.0f, 0.0f}, {2.0f, 1.0f}, 0.0f, {0.0f, 0.0f}},
        {"0.2 past the right", {HALF_WIDTH - 0.8f, 0.0f}, {2.0f, 1.0f}, 0.0f, {HALF_WIDTH - 1.0f, 0.0f}},
        {"0.2 past the left, spacing 0.1",
         {-HALF_WIDTH + 0.8f, 0.0f},
         {2.0f, 1.0f},
         0.1f,
         {-HALF_WIDTH + 1.1f, 0.0f}},
        {"0.2 above: down by 0.2 and half its height",
         {0.0f, HALF_HEIGHT - 0.3f},
         {2.0f, 1.0f},
         0.0f,
         {0.0f, HALF_HEIGHT - 1.0f}},
        {"0.3 above the bottom, spacing 0.5: up by 0.2 and half its height",
         {1.0f, -HALF_HEIGHT + 0.8f},
         {2.0f, 1.0f},
         0.5f,
         {1.0f, -HALF_HEIGHT + 0.8f + 0.5f + 0.2f}},
        {"past the right and the top",
         {HALF_WIDTH - 0.8f, HALF_HEIGHT - 0.3f},
         {2.0f, 1.0f},
         0.0f,
         {HALF_WIDTH - 1.0f, HALF_HEIGHT - 1.0f}},
    };
    for (const FixCase& test : cases) {
        quill::Node& node = MakeNode(test.name);
        // The depth of 3 differs from the camera's, so the last check shows that the fix moves x
        // and y and leaves z alone.
        node.SetLocalPosition({test.position, 3.0f});
        auto& rect = node.AddComponent<quill::RectTransform>();
        rect.SetSizeDelta(test.size);
        RectUtils::FixRectPosition(rect, *camera, test.spacing);
        EXPECT_NEAR(node.WorldPosition().x, test.expected.x, 1e-5f) << test.name;
        EXPECT_NEAR(node.WorldPosition().y, test.expected.y, 1e-5f) << test.name;
        EXPECT_EQ(node.WorldPosition().z, 3.0f) << test.name;
    }
}

// The rectangle is 9.5125 wide. The view offers 10.0125, but a spacing of 0.3 on both sides leaves
// 9.4125, so no position can satisfy it.
TEST_F(CoreUtilitiesTest, ARectangleTooBigForTheViewGoesToTheOriginWithAnError) {
    std::vector<std::string> errors;
    log.OnLogReceived.connect([&](quill::LogLevel level, const std::string& text) {
        if (level == quill::LogLevel::Error) {
            errors.push_back(text);
        }
    });
    quill::Node& node = MakeNode("Tooltip");
    node.SetLocalPosition({0.0f, 2.0f, 3.0f});
    auto& rect = node.AddComponent<quill::RectTransform>();
    rect.SetSizeDelta({2.0f * HALF_WIDTH - 0.5f, 1.0f}); // fits the view, but not inside the spacing
    RectUtils::FixRectPosition(rect, *camera, 0.3f);
    // In this case z is reset as well, from 3 to 0, unlike a normal fix, which keeps it.
    EXPECT_EQ(node.WorldPosition(), glm::vec3{0.0f});
    EXPECT_EQ(errors, std::vector<std::string>{"Rect is too big to fit inside the camera view"});
}

class FitSpriteTest : public CoreUtilitiesTest {
protected:
    // The base constructor has already started the engine, so its image port can be used here to
    // save the page. The sprite sheet has to be on disk before a test calls SetSprite.
    FitSpriteTest() {
        // A sprite of 50 × 100 pixels at 100 pixels per unit: 0.5 × 1 world units.
        WriteContent("art/Pieces.json",
                     R"({"pages": ["Pieces.png"], "sprites": {"Pieces/Box": {"rect": [0, 0, 50, 100]}}})");
        // Four bytes for each pixel, all 255. The page is larger than the 50 × 100 area that the
        // sprite takes from it.
        const quill::Image page{64, 128, std::vector<std::uint8_t>(64 * 128 * 4, 255)};
        EXPECT_TRUE(engine->Ports().images.SavePng(page, contentRoot / "art/Pieces.png"));
    }

    /// The four world corners of a 3 × 2 rectangle around (1, 2), turned by `degrees`.
    std::array<glm::vec3, 4> Corners(float degrees) {
        quill::Node& node = MakeNode("Rect");
        node.SetLocalPosition({1.0f, 2.0f, 0.0f});
        node.SetLocalRotation(degrees);
        auto& rect = node.AddComponent<quill::RectTransform>();
        rect.SetSizeDelta({3.0f, 2.0f});
        std::array<glm::vec3, 4> corners{};
        rect.GetWorldCorners(corners);
        return corners;
    }
};

TEST_F(FitSpriteTest, ASpriteCoversTheBoundsOfTheCornersAsTheCameraSeesThem) {
    auto& renderer = MakeNode("Highlight").AddComponent<quill::SpriteRenderer>();
    renderer.SetSprite("Pieces/Box");
    SpriteRendererUtils::FitSpriteToRectTransform(renderer, Corners(0.0f), *camera);
    EXPECT_NEAR(renderer.GetNode().WorldPosition().x, 1.0f, 1e-5f);
    EXPECT_NEAR(renderer.GetNode().WorldPosition().y, 2.0f, 1e-5f);
    // The scale is the size to cover divided by the sprite's own size: 3 / 0.5 = 6 across and 2 /
    // 1 = 2 up. The depth scale stays at 1.
    EXPECT_NEAR(renderer.GetNode().LocalScale().x, 6.0f, 1e-4f);
    EXPECT_NEAR(renderer.GetNode().LocalScale().y, 2.0f, 1e-4f);
    EXPECT_EQ(renderer.GetNode().LocalScale().z, 1.0f);

    // Turned a quarter, the rectangle's bounds are 2 wide and 3 high.
    auto& mask = MakeNode("Hole").AddComponent<quill::SpriteMask>();
    mask.SetSprite("Pieces/Box");
    // The mask is not turned with the rectangle but covers its upright bounds, which gives 2 / 0.5
    // = 4 and 3 / 1 = 3.
    SpriteRendererUtils::FitSpriteMaskToRectTransform(mask, Corners(90.0f), *camera);
    EXPECT_NEAR(mask.GetNode().WorldPosition().x, 1.0f, 1e-5f);
    EXPECT_NEAR(mask.GetNode().LocalScale().x, 4.0f, 1e-4f);
    EXPECT_NEAR(mask.GetNode().LocalScale().y, 3.0f, 1e-4f);
}

// Without a sprite there is no size to divide by, so the helper logs one error and leaves the
// scale untouched.
TEST_F(FitSpriteTest, ARendererWithoutASpriteIsLeftAsItIs) {
    auto& renderer = MakeNode("Empty").AddComponent<quill::SpriteRenderer>();
    SpriteRendererUtils::FitSpriteToRectTransform(renderer, Corners(0.0f), *camera);
    EXPECT_EQ(renderer.GetNode().LocalScale(), glm::vec3{1.0f});
    EXPECT_EQ(log.ErrorCount(), 1);
}

class LayoutTest : public ::testing::Test, protected quill::testkit::EngineFixture {
protected:
    LayoutTest() {
        // The percent sign stands for the child's name and is replaced in each copy.
        const std::string child =
            R"({"name": "%", "components": [{"type": "RectTransform", "sizeDelta": [80, 80]}]})";
        auto named = [&](const std::string& name, bool active) {
            std::string node = child;
            node.replace(node.find('%'), 1, name);
            // An inactive child gets its flag inserted just before the closing brace of its JSON
            // object, so the text stays valid.
            return active ? node : node.insert(node.size() - 1, R"(, "active": false)");
        };
        WriteContent("scenes/Bars.json", R"({"nodes": [
            {"name": "Camera", "components": [{"type": "Camera"}]},
            {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas", "camera": "Camera"}],
             "children": [
                {"name": "Boosts", "components": [{"type": "RectTransform", "sizeDelta": [1000, 200]},
                    {"type": "OnlyActiveHorizontalLayoutGroup", "spacing": 10,
                     "padding": {"left": 20, "right": 30}}], "children": [)" +
                                             named("A", true) + "," + named("B", false) + "," +
                                             named("C", true) + R"(]},
                {"name": "Once", "position": [0, 500], "components": [{"type": "RectTransform", "sizeDelta": [1000, 200]},
                    {"type": "HorizontalLayoutGroup", "spacing": 10}, {"type": "OneTimeHorizontalLayoutGroup"}],
                 "children": [)" + named("A", true) +
                                             "," + named("B", true) + "]}]}]}");
        Start();
        RegisterKitComponents(engine->GetWorld().Components());
        scene = &engine->GetWorld().LoadScene("Bars");
        // Layout is done during a frame, so one has to pass before a test can read any placement.
        Frame();
    }

    /// A child's left edge and width in its group's rectangle, measured from the group's left edge.
    std::pair<float, float> Placement(const std::string& path) {
        const quill::RectTransform& child = *scene->Find(path)->GetComponent<quill::RectTransform>();
        const quill::RectTransform& group = *child.ParentRect();
        // The local position is that of the child's pivot. Adding the child's own left bound gives
        // its left edge, and subtracting the group's left bound measures from there. With centred
        // pivots, a 470 wide child at -245 in a 1000 wide group gives -245 - 235 + 500 = 20.
        const float left = child.GetNode().LocalPosition().x + child.Rect().Min().x - group.Rect().Min().x;
        return {left, child.Size().x};
    }

    quill::Scene* scene = nullptr;
};

TEST_F(LayoutTest, OnlyActiveChildrenShareTheInnerWidthInChildOrder) {
    // (1000 − 20 − 30 − 10) / 2 = 470, at 20 and 20 + 470 + 10.
    EXPECT_EQ(Placement("Canvas/Boosts/A"), std::make_pair(20.0f, 470.0f));
    // B is inactive and takes up neither a share of the width nor a gap, so C follows A directly.
    EXPECT_EQ(Placement("Canvas/Boosts/C"), std::make_pair(500.0f, 470.0f));

    scene->Find("Canvas/Boosts/B")->SetActive(true);
    Frame();
    // (1000 − 20 − 30 − 20) / 3 = 310.
    EXPECT_EQ(Placement("Canvas/Boosts/A"), std::make_pair(20.0f, 310.0f));
    // Each step is now 310 + 10 = 320, so the left edges are 20, 340 and 660.
    EXPECT_EQ(Placement("Canvas/Boosts/B"), std::make_pair(340.0f, 310.0f));
    EXPECT_EQ(Placement("Canvas/Boosts/C"), std::make_pair(660.0f, 310.0f));

    scene->Find("Canvas/Boosts")->GetComponent<quill::RectTransform>()->SetSizeDelta({700.0f, 200.0f});
    Frame();
    // (700 - 20 - 30 - 20) / 3 = 210, and C starts at 20 + 2 × (210 + 10) = 460. No child changed
    // this time, so the group has to notice its own new size.
    EXPECT_EQ(Placement("Canvas/Boosts/C"), std::make_pair(460.0f, 210.0f)) << "its own size changed";
}

TEST_F(LayoutTest, AOneTimeGroupKeepsItsFirstLayout) {
    Frame();
    auto* group = scene->Find("Canvas/Once")->GetComponent<quill::HorizontalLayoutGroup>();
    EXPECT_FALSE(group->IsEnabled());
    // The children keep their 80 units here, so B starts at 80 + 10 = 90.
    EXPECT_EQ(Placement("Canvas/Once/B").first, 90.0f);
    // A group that was still enabled would move B to 80 + 50 = 130.
    group->SetSpacing(50.0f);
    Frame();
    EXPECT_EQ(Placement("Canvas/Once/B").first, 90.0f);
}

} // namespace
} // namespace quillmoor
