/*
 * Checks how the screen is split into a bottom bar, the grid and a top bar, first as plain
 * arithmetic and then on a loaded scene. The arithmetic part calls the static ComputeSizes with an
 * area and a grid and needs no engine. The scene part writes a small scene with a fixed camera,
 * loads it and calls Init on the layout with a 9 x 11 level, then reads back rects and world
 * positions. Start comes before Load and Load before Init, since each builds on the one before.
 */
#include "ingame/level/hud/HudComponents.h"
#include "ingame/level/layout/InGameLayoutManager.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace quillmoor {
namespace {

// Expected pixels for one area and grid. gridOffsetX is the left margin, half of the width the
// grid leaves free, rounded down: (1080 - 531) / 2 = 274.5 gives 274.
struct SizesCase {
    glm::vec2 area;
    glm::ivec2 grid;
    int cellPixels;
    int bottomBar;
    int topBar;
    int gridOffsetX;
};

TEST(InGameLayoutSizesTest, WholePixelCellsAndBarsForEveryBoardShape) {
    const SizesCase cases[] = {
        // 993.6 / 9 = 110.4 beats 1248 / 11 = 113.45; the bottom bar is 288 and a quarter of 1248 - 1210.
        {{1080.0f, 1920.0f}, {9, 11}, 110, 297, 413, 45},
        // 1030 x 0.15 is 154.5 exactly and goes to the even 154; the grid leaves 669.5 - 660 free.
        {{1080.0f, 1030.0f}, {9, 11}, 60, 156, 214, 270},
        // 151.5 goes to 152; a quarter of 656.5 - 649 adds 1.
        {{1080.0f, 1010.0f}, {9, 11}, 59, 153, 208, 274},
        // A wide board is held by the width, a tall one by the height.
        {{1080.0f, 1920.0f}, {16, 4}, 62, 288 + 250, 1920 - 538 - 248, 44},
        {{1080.0f, 1920.0f}, {5, 20}, 62, 288 + 2, 1920 - 290 - 1240, 385},
        // A fractional area is taken in whole pixels first.
        {{1080.9f, 1920.7f}, {9, 11}, 110, 297, 413, 45},
    };
    for (const SizesCase& c : cases) {
        const InGameLayoutSizes sizes = InGameLayoutManager::ComputeSizes(c.area, c.grid);
        // Stays in force for the rest of the loop body, so a failed check names its case.
        SCOPED_TRACE(::testing::Message()
                     << c.area.x << "x" << c.area.y << " grid " << c.grid.x << "x" << c.grid.y);
        EXPECT_EQ(sizes.cellPixels, c.cellPixels);
        EXPECT_EQ(sizes.gridPixels, c.grid * c.cellPixels);
        EXPECT_EQ(sizes.bottomBarHeight, c.bottomBar);
        // The three heights fill the area exactly, so the top bar takes what the other two leave:
        // 1920 - 297 - 1210 = 413.
        EXPECT_EQ(sizes.topBarHeight, c.topBar);
        EXPECT_EQ(sizes.gridOffsetX, c.gridOffsetX);
    }
}

/// The master camera as the layout reads it: a half-height and nothing else.
class FixedGameCamera final : public quill::Component, public IGameCamera {
public:
    explicit FixedGameCamera(quill::Node& node) : Component(node) {}
    quill::Camera* Camera() const override { return nullptr; }
    // Must equal the orthographicSize of the scene's Camera node, because the tests compare canvas
    // positions with layout results on one scale.
    float OrthographicSize() const override { return 8.9f; }
    glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const override { return screen; }
    quill::Event<void()>& OnCameraShakePositionStart() override { return _event; }
    quill::Event<void()>& OnCameraShakePositionEnd() override { return _event; }
    quill::TaskHandle<> ShakePositionAsync(float, float, int, float, bool, ShakeRandomnessMode) override {
        return {};
    }
    quill::TaskHandle<> ShakeRotationAsync(float, float, int, float, bool, ShakeRandomnessMode) override {
        return {};
    }

private:
    // Serves both shake accessors, which have to return a reference to something that outlives the
    // call.
    quill::Event<void()> _event;
};

class InGameLayoutSceneTest : public ::testing::Test, protected quill::testkit::EngineFixture {
protected:
    InGameLayoutSceneTest() {
        // The bars start 10 high and the grid at (7, 3), so the size and position checks pass only
        // if Init replaces them. The touch-area check still counts on the (7, 3).
        WriteContent("scenes/Layout.json", R"({"nodes": [
            {"name": "Camera", "position": [0, 0, -100], "components": [{"type": "Camera", "orthographicSize": 8.9}]},
            {"name": "GameCamera", "components": [{"type": "FixedGameCamera", "bind": true}]},
            {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas", "camera": "Camera"},
                {"type": "InGameCanvas", "bind": true}],
             "children": [{"name": "Layout", "components": [
                {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                {"type": "InGameLayoutManager", "bind": true, "topBar": "Top", "grid": "Grid", "bottomBar": "Bottom",
                 "safeAreaTopPositionMultiplier": 0.5}],
              "children": [
                {"name": "Top", "components": [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1],
                    "pivot": [0.5, 1], "sizeDelta": [0, 10]}]},
                {"name": "Grid", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0],
                    "pivot": [0, 0], "anchoredPosition": [7, 3]}]},
                {"name": "Bottom", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 0],
                    "pivot": [0.5, 0], "sizeDelta": [0, 10]}]}]}]},
            {"name": "TopCanvas", "components": [{"type": "RectTransform"}],
             "children": [{"name": "Bottom", "components": [{"type": "RectTransform"},
                {"type": "InGameTopCanvasLayoutManager", "bind": true}]}]}]})");
    }

    void Load() {
        // The scene names its components as text, so their types have to be registered before it
        // is loaded.
        RegisterHudComponents(engine->GetWorld().Components());
        engine->GetWorld().Components().Register<FixedGameCamera, IGameCamera>("FixedGameCamera");
        scene = &engine->GetWorld().LoadScene("Layout");
    }

    // Null until Load() has run; the world keeps the scene itself.
    quill::Scene* scene = nullptr;
};

TEST_F(InGameLayoutSceneTest, TheGridSitsAboveTheBottomBarCentredAndGivesTheBoardItsWorldCellSize) {
    Start();
    Load();
    LevelData level;
    level.gridSize = {9, 11};
    auto& layout = scene->GetContainer().Resolve<IInGameLayoutManager>();
    layout.Init(level); // before any frame has drawn, as the level set-up does

    // The camera shows 2 x 8.9 = 17.8 world units over 1920 pixels, about 0.00927 a pixel, which
    // makes a cell of 110 pixels about 1.02 units wide.
    const float worldPerPixel = 2.0f * 8.9f / 1920.0f;
    EXPECT_FLOAT_EQ(layout.CellScaleMultiplier(), worldPerPixel * 110.0f);
    const glm::vec3 corner = layout.GridLeftBottomWorldPosition();
    // World zero is the middle of the screen, so the left edge is at -540 pixels. With the margin
    // of 45 the corner is at -495 pixels, about -4.59 units.
    EXPECT_NEAR(corner.x, (-540.0f + 45.0f) * worldPerPixel, 1e-4f);
    EXPECT_NEAR(corner.y, (-960.0f + 297.0f) * worldPerPixel, 1e-4f);

    auto rect = [this](const char* path) { return scene->Find(path)->GetComponent<quill::RectTransform>(); };
    EXPECT_EQ(rect("Canvas/Layout/Grid")->Size(), glm::vec2(990.0f, 1210.0f));
    EXPECT_EQ(rect("Canvas/Layout/Bottom")->Size(), glm::vec2(1080.0f, 297.0f));
    EXPECT_EQ(rect("Canvas/Layout/Top")->Size(), glm::vec2(1080.0f, 413.0f));
    // The second canvas has a bottom rect of its own, which has to follow the bar's height.
    EXPECT_EQ(rect("TopCanvas/Bottom")->SizeDelta(), glm::vec2(0.0f, 297.0f));

    // The touch area reaches 100 pixels past the grid where it stood when it was sized.
    const glm::vec4 borders = layout.GridAreaBordersPositions();
    // Borders are fractions of the screen in the order left, top, right, bottom. They are not
    // clamped: the left one is -93 / 1080, about -0.086, and the right one 1097 / 1080, about
    // 1.016.
    EXPECT_NEAR(borders.x, (7.0f - 100.0f) / 1080.0f, 1e-6f);
    EXPECT_NEAR(borders.y, (3.0f + 1210.0f + 100.0f) / 1920.0f, 1e-6f);
    EXPECT_NEAR(borders.z, (7.0f + 990.0f + 100.0f) / 1080.0f, 1e-6f);
    EXPECT_NEAR(borders.w, (3.0f - 100.0f) / 1920.0f, 1e-6f);

    // The full screen is safe here, so the top bar stays flush with the top.
    EXPECT_NEAR(scene->Find("Canvas/Layout/Top")->WorldPosition().y, 8.9f, 1e-4f);
    Frames(2);
    EXPECT_NEAR(scene->Find("Canvas/Layout/Grid")->WorldPosition().y, corner.y, 1e-4f)
        << "the layout keeps it";
}

TEST_F(InGameLayoutSceneTest, TheTopBarMovesDownByItsShareOfTheNotch) {
    Start();
    constexpr int NOTCH_PIXELS = 120;
    // The smaller safe area and the resize get a frame of their own before the scene loads, so
    // Init already finds the notch.
    platform->Display().SetSafeArea({0, 0, 1080, 1920 - NOTCH_PIXELS});
    platform->Window().Push(quill::InputEvent{quill::InputEventType::Resized});
    Frame();
    Load();
    LevelData level;
    level.gridSize = {9, 11};
    scene->GetContainer().Resolve<IInGameLayoutManager>().Init(level);

    const float worldPerPixel = 2.0f * 8.9f / 1920.0f;
    // The bar's pivot is its top edge. The scene's multiplier of 0.5 takes half the notch, 60
    // pixels or about 0.556 units, so the edge ends near 8.344.
    EXPECT_NEAR(scene->Find("Canvas/Layout/Top")->WorldPosition().y,
                8.9f - NOTCH_PIXELS * 0.5f * worldPerPixel, 1e-4f);
    EXPECT_EQ(scene->Find("Canvas/Layout/Top")->GetComponent<quill::RectTransform>()->Size().y, 413.0f)
        << "it keeps its height";
}

} // namespace
} // namespace quillmoor
