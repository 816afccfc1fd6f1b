/*
 * Draws the tutorial overlay with the real renderer and checks it by the brightness and colour of
 * single pixels. SetUp gathers baked and source content in a temporary folder, writes a scene file
 * there, opens the offscreen game on it and keeps pointers to the overlay and the camera. The test
 * draws a baseline without the overlay, shows holes, tooltip and hand, then compares the same
 * world points in both frames. Without baked content or an offscreen display it is skipped, not
 * failed.
 */
#include "game/tutorials/TutorialFixture.h"
#include "platform/DesktopPlatform.h"
#include "platform/desktop/SdlImageCodec.h"
#include "support/OffscreenGame.h"

#include <chrono>
#include <fstream>
#include <iostream>
#include <thread>

namespace quillmoor::tutorial_testing {
namespace {

using namespace std::chrono_literals;

constexpr glm::vec2 FLOWER{0.0f, 1.0f};
constexpr glm::vec2 TOOLTIP_POINT{0.6f, 3.6f};

/// The overlay drawn by the real renderer on SDL's offscreen driver, over the island and a few
/// bubbles: a hole with its rim around a flower, a second hole, the tooltip and the clicking hand.
class TutorialOverlayRenderTest : public ::testing::Test, protected quill::testkit::OffscreenGame {
protected:
    void SetUp() override {
        const char* baked = std::getenv("QUILL_CONTENT_DIR");
        // The null check has to come first, since a path can't be built from a null pointer.
        // GTEST_SKIP also returns from SetUp, so nothing below runs without baked content.
        if (baked == nullptr ||
            !std::filesystem::exists(std::filesystem::path{baked} / "art" / "Tutorial.json")) {
            GTEST_SKIP()
                << "QUILL_CONTENT_DIR names no baked content; build quill_content and run through ctest";
        }
        content = quill::testkit::UniqueTempFolder("quill-tutorial-render");
        const std::filesystem::path sources{QUILL_SOURCE_CONTENT_DIR};
        std::filesystem::create_directories(content / "scenes");
        // Art and fonts come from the baked folder, clips and templates from the sources. The
        // scenes folder is a real one, because the scene is written into it.
        std::filesystem::create_directory_symlink(std::filesystem::path{baked} / "art", content / "art");
        std::filesystem::create_directory_symlink(std::filesystem::path{baked} / "fonts", content / "fonts");
        std::filesystem::create_directory_symlink(sources / "clips", content / "clips");
        std::filesystem::create_directory_symlink(sources / "templates", content / "templates");
        std::string bubbles;
        const char* colours[] = {"green", "pink", "blue", "yellow", "purple", "orange"};
        for (int y = 0; y < 4; ++y) {
            for (int x = -3; x <= 3; ++x) {
                const bool flower = x == static_cast<int>(FLOWER.x) && y == static_cast<int>(FLOWER.y);
                // Each entry opens with a comma because it follows the Background node, and
                // doubled braces make fmt print single ones. The colour index steps by one along x
                // and by two per row: x = -3, y = 1 gives (0 + 2) % 6 = 2, blue. Adding 3 keeps
                // the index from going negative.
                bubbles += fmt::format(
                    R"(, {{"name": "Bubble{}{}", "position": [{}, {}], "components": [{{"type": "SpriteRenderer",
                        "sprite": "BubbleSprites/bubble_{}"}}]}})",
                    x, y, x, y, flower ? "key" : colours[(x + 3 + y * 2) % 6]);
            }
        }
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the game opens the folder.
        std::ofstream(content / "scenes" / "MasterScene.json")
            << R"({"installers": ["RenderMaster"], "nodes": [
            {"name": "GameCamera", "components": [{"type": "Camera", "clearColor": "#7CCBEB",
                "cullingMask": ["Default"]}, {"type": "GameCamera", "bind": true}]},
            {"name": "TopCamera", "components": [{"type": "Camera", "role": "Overlay", "cullingMask": ["Tutorial"]},
                {"type": "CameraSubscriber", "cameraId": "MASTER_SCENE_TOP_CAMERA", "overlayDepth": 20}]},
            {"name": "Background", "components": [
                {"type": "SpriteRenderer", "sprite": "Backgrounds/island", "order": -100},
                {"type": "ScaleBackground"}]})"
            << bubbles << R"(,
            {"name": "Overlay", "template": "TutorialOverlay"}]})";
        if (const auto failure = OpenOffscreen(content, {540, 960})) {
            GTEST_SKIP() << "no offscreen OpenGL ES 3 display: " << *failure;
        }
        quill::World& world = engine->GetWorld();
        world.RegisterLayer(TUTORIAL_RENDER_LAYER_NAME, TEST_TUTORIAL_LAYER);
        // The scene file names component types and the RenderMaster installer, so they are
        // registered before LoadScene.
        RegisterShellComponents(world.Components());
        RegisterTutorialComponents(world.Components());
        world.RegisterInstaller("RenderMaster", [](quill::Container& container, quill::Scene& scene) {
            container.Bind<StackCamerasService>();
            InstallTutorialFramework(container, scene);
        });
        master = &world.LoadScene("MasterScene");
        overlay = master->FindComponent<TutorialViewManager>();
        camera = master->Find("GameCamera")->GetComponent<quill::Camera>();
    }
    void TearDown() override {
        // The game closes before its content goes. remove_all deletes the links themselves, not
        // the folders they point to.
        CloseOffscreen();
        std::filesystem::remove_all(content);
    }

    /// Draws for a span of real time, so that the clips and the hand's loop run on the frame clock.
    quill::Image DrawFor(std::chrono::milliseconds span) {
        const auto end = std::chrono::steady_clock::now() + span;
        // One frame is drawn even for a zero span, so there is a picture to return.
        quill::Image frame = Draw();
        while (std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(5ms);
            frame = Draw();
        }
        return frame;
    }
    /// Draws until the hand shows the pose asked for.
    quill::Image DrawUntilPose(bool down) {
        quill::Image frame = Draw();
        // Down alone decides, so asking for false accepts any moment when Down is inactive. After
        // 400 rounds, at least two seconds of sleep, the loop gives up without an error.
        for (int i = 0; i < 400 && overlay->GetNode().Find("Hand/Pose/Down")->IsActiveSelf() != down; ++i) {
            std::this_thread::sleep_for(5ms);
            frame = Draw();
        }
        return DrawFor(250ms);
    }
    // The picture lands outside the content folder, so it outlives TearDown. A failed ASSERT_TRUE
    // fails the test but returns from this helper alone.
    void Save(const quill::Image& frame, const std::string& name) const {
        const auto shot =
            std::filesystem::temp_directory_path() / ("quill-tutorial-overlay-" + name + ".png");
        ASSERT_TRUE(quill::SdlImageCodec{}.SavePng(frame, shot));
        std::cout << "overlay saved to " << shot.string() << "\n";
    }

    // Screen y counts from the bottom and image rows from the top: in a frame 960 high, screen y 0
    // reads row 959. There is no range check here, so the point has to be in view.
    glm::u8vec3 At(const quill::Image& frame, glm::vec2 world) const {
        const glm::vec3 screen = camera->WorldToScreenPoint(glm::vec3{world, 0.0f});
        const std::uint8_t* pixel =
            frame.At(static_cast<int>(screen.x), frame.height - 1 - static_cast<int>(screen.y));
        return {pixel[0], pixel[1], pixel[2]};
    }
    static int Brightness(glm::u8vec3 pixel) { return pixel.r + pixel.g + pixel.b; }

    std::filesystem::path content;
    // These three point into the loaded scene and stay null when SetUp skips.
    quill::Scene* master = nullptr;
    TutorialViewManager* overlay = nullptr;
    quill::Camera* camera = nullptr;
    quill::TaskScope scope;
};

TEST_F(TutorialOverlayRenderTest, TheDarkLayerHasLitHolesUnderTheTooltipAndTheClickingHand) {
    const quill::Image before = DrawFor(100ms);
    overlay->ShowHighlightAreas(
        {HighlightDataByWorldParams{FLOWER, {0.62f, 0.62f}, "Tutorial/highlight", true},
         HighlightDataByWorldParams{{-2.5f, -4.5f}, {1.3f, 0.8f}, "Tutorial/highlight", false}});
    overlay->ShowTooltip("Collect Flowers by shooting\ndirectly or matching nearby", TOOLTIP_POINT);
    // The hand goes to (0.25, 0.75), away from the point (-0.3, 1.2) that is sampled in the same
    // hole below.
    auto shown = scope.Run(overlay->ShowHand(FLOWER + glm::vec2{0.25f, -0.25f}, false));
    overlay->PlayHandClickingAnimation();

    const quill::Image up = DrawUntilPose(false);
    Save(up, "up");
    const quill::Image down = DrawUntilPose(true);
    Save(down, "down");

    for (const glm::vec2 lit : {FLOWER + glm::vec2{-0.3f, 0.2f}, glm::vec2{-2.5f, -4.5f}}) {
        // Brightness runs from 0 to 765, so 12 allows for slight blending differences but not for
        // the dark layer.
        EXPECT_NEAR(Brightness(At(up, lit)), Brightness(At(before, lit)), 12) << "inside a hole at " << lit.x;
    }
    for (const glm::vec2 dimmed : {glm::vec2{-3.0f, 0.0f}, glm::vec2{3.0f, -6.0f}}) {
        // A point at 600 before has to fall to 299 or less, so the sampled background must not be
        // black.
        EXPECT_LT(Brightness(At(up, dimmed)), Brightness(At(before, dimmed)) / 2)
            << "outside at " << dimmed.x;
    }
    // This is (-1.3, 3.6), left of the tooltip's centre point. Red above 232, green above 208 and
    // red over blue describe a bright, warm colour.
    const glm::u8vec3 bubble = At(up, TOOLTIP_POINT + glm::vec2{-1.9f, 0.0f});
    EXPECT_GT(bubble.r, 0xE8) << "the cream tooltip";
    EXPECT_GT(bubble.g, 0xD0) << "the cream tooltip";
    EXPECT_GT(bubble.r, bubble.b);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

} // namespace
} // namespace quillmoor::tutorial_testing
