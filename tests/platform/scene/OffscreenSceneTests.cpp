/*
 * Draws a small authored scene offscreen through the real platform and engine, and checks single
 * pixels of the result. Set-up writes a font, an atlas and a scene into a temporary content
 * folder, then builds the platform and, on its ports, the engine. A test loads the scene, draws
 * one frame, reads it back and looks up colours by world position through the base camera. Where
 * the platform cannot be made, the tests are skipped.
 */
#include "../desktop/PinnedLibraries.h"
#include "../desktop/ScopedEnvironment.h"
#include "engine/Engine.h"
#include "platform/DesktopPlatform.h"
#include "platform/desktop/SdlImageCodec.h"
#include "support/EngineFixture.h"

#include <cmath>
#include <fstream>

#include <gtest/gtest.h>

namespace quill {
namespace {

constexpr int ATLAS_SIZE = 64;

/// An atlas page with a white square on the left half and a white disc on the right half, each with
/// transparent padding around its rectangle.
Image TestAtlas() {
    // Zero bytes make the page transparent to begin with. The loop below fills the top 32 rows, so
    // the lower half stays that way.
    Image page{ATLAS_SIZE, ATLAS_SIZE, std::vector<std::uint8_t>(ATLAS_SIZE * ATLAS_SIZE * 4, 0)};
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < ATLAS_SIZE; ++x) {
            std::uint8_t* pixel = page.At(x, y);
            // The square covers pixels 2 to 29 while its sprite rectangle takes 4 to 27, which
            // leaves two white pixels beyond each edge, so filtering there does not mix in
            // transparency.
            const bool square = x >= 2 && x < 30 && y >= 2 && y < 30;
            // The half pixel measures from pixel centres, which makes the disc symmetric about
            // (48, 16): it spans columns 35 to 60, 26 pixels in all.
            const float dx = static_cast<float>(x - 48) + 0.5f;
            const float dy = static_cast<float>(y - 16) + 0.5f;
            const bool disc = !square && dx * dx + dy * dy <= 13.0f * 13.0f;
            if (square || disc) {
                pixel[0] = pixel[1] = pixel[2] = pixel[3] = 255;
            }
        }
    }
    return page;
}

/// A whole scene drawn by the real engine on an offscreen OpenGL ES display: a base camera and an
/// overlay camera, tinted sprites, a disc mask with sprites inside and outside it, and outlined text.
class OffscreenSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL reads this variable when its video part starts, so it is set before the platform is
        // built.
        environment.Set("SDL_VIDEODRIVER", "offscreen");
        content = std::filesystem::temp_directory_path() / ("quill-scene-" + std::to_string(::getpid()));
        std::filesystem::create_directories(content / "art");
        std::filesystem::create_directories(content / "fonts");
        std::filesystem::create_directories(content / "scenes");
        std::filesystem::copy_file(testkit::TestFontFile(), content / "fonts" / "Quicksand-Bold.ttf",
                                   std::filesystem::copy_options::overwrite_existing);
        // The square's rectangle is 24 pixels at 24 per unit. The disc's is 28 pixels at 26 per
        // unit, so the 26 pixel disc measures one unit, with a transparent pixel around it.
        SdlImageCodec{}.SavePng(TestAtlas(), content / "art" / "test.png");
        // 32 px per unit: the square and the disc are one world unit each.
        std::ofstream(content / "art" / "test.json")
            << R"({"pages": ["test.png"], "mipmaps": false, "sprites": {
            "test/square": {"rect": [4, 4, 24, 24], "pixelsPerUnit": 24},
            "test/disc": {"rect": [34, 2, 28, 28], "pixelsPerUnit": 26}}})";
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before the engine loads it.
        std::ofstream(content / "scenes" / "TestScene.json") << R"({"nodes": [
            {"name": "Base", "components": [{"type": "Camera", "orthographicSize": 4, "clearColor": "#7CCBEB",
                "cullingMask": ["Default"]}]},
            {"name": "Overlay", "components": [{"type": "Camera", "orthographicSize": 4, "role": "Overlay",
                "depth": 1, "cullingMask": ["UI"]}]},
            {"name": "Ground", "position": [0, -3], "scale": [8, 2],
             "components": [{"type": "SpriteRenderer", "sprite": "test/square", "color": "#3FA34D"}]},
            {"name": "Mask", "position": [-1, 1], "scale": 2, "components": [{"type": "SpriteMask", "sprite": "test/disc"}]},
            {"name": "Inside", "position": [-1, 1], "scale": 3, "components": [{"type": "SpriteRenderer",
                "sprite": "test/square", "color": "#E8413C", "maskInteraction": "VisibleInsideMask", "order": 2}]},
            {"name": "Outside", "position": [0.5, 1], "scale": [2, 1], "components": [{"type": "SpriteRenderer",
                "sprite": "test/square", "color": "#F4C542", "maskInteraction": "VisibleOutsideMask", "order": 2}]},
            {"name": "Badge", "layer": "UI", "position": [0, -3], "scale": [1, 1],
             "components": [{"type": "SpriteRenderer", "sprite": "test/disc", "color": "#8E44AD", "order": -100}]},
            {"name": "Title", "layer": "UI", "position": [0, 3],
             "components": [{"type": "TextRenderer", "text": "Quill", "fontSize": 1.2, "color": "#FFFFFF",
                "outlineColor": "#3B2A1A", "outlineWidth": 0.1}]}]})";
        try {
            testing::KeepingLoadedLibraries([this] {
                DesktopSettings settings;
                settings.windowSizeInPoints = {270, 480};
                settings.contentDirectory = content;
                settings.offscreen = true;
                platform = std::make_unique<DesktopPlatform>(settings, log);
            });
        } catch (const std::runtime_error& error) {
            // The skip returns from SetUp with the engine still null. The test body is then not
            // run but TearDown is, so TearDown has to work with null pointers and still remove the
            // folder.
            GTEST_SKIP() << "no offscreen OpenGL ES 3 display: " << error.what();
        }
        log.SetEcho(false);
        EngineOptions options;
        options.contentDirectory = content;
        engine = std::make_unique<Engine>(platform->Ports(), options, log);
    }
    void TearDown() override {
        // The engine was built on the platform's ports, so it goes first.
        engine.reset();
        platform.reset();
        std::filesystem::remove_all(content);
    }

    /// Draws one frame and reads it back, rows from the top.
    Image Draw() {
        engine->RunFrame();
        IDisplay& display = platform->Ports().display;
        display.Render(engine->LastFrame());
        // Read before Present, as the back buffer's contents are not defined after a swap.
        Image frame = display.ReadPixels();
        display.Present();
        return frame;
    }

    /// The pixel at a world point of the base camera.
    static glm::u8vec3 At(const Image& frame, const Camera& camera, glm::vec2 world) {
        const glm::vec3 screen = camera.WorldToScreenPoint(glm::vec3{world, 0.0f});
        const int x = static_cast<int>(screen.x);
        // Screen y counts up from the bottom while image rows count down from the top: in a frame
        // 480 high, a screen y of 0.5 is row 479. The point has to lie inside the view.
        const int y = frame.height - 1 - static_cast<int>(screen.y);
        const std::uint8_t* pixel = frame.At(x, y);
        return {pixel[0], pixel[1], pixel[2]};
    }

    static void ExpectNear(glm::u8vec3 actual, glm::u8vec3 expected, const char* what) {
        for (int i = 0; i < 3; ++i) {
            // A difference of 3 out of 255 leaves room for rounding.
            EXPECT_NEAR(actual[i], expected[i], 3) << what << " channel " << i;
        }
    }

    testing::ScopedEnvironment environment;
    std::filesystem::path content;
    Log log;
    std::unique_ptr<DesktopPlatform> platform;
    std::unique_ptr<Engine> engine;
};

TEST_F(OffscreenSceneTest, SpritesMasksTextAndCameraOrderDrawAsAuthored) {
    Scene& scene = engine->GetWorld().LoadScene("TestScene");
    Camera& base = *scene.Find("Base")->GetComponent<Camera>();
    // The scene file does not put the overlay in the stack; without this step its layer is not
    // drawn, as the other test shows.
    base.AddToStack(*scene.Find("Overlay")->GetComponent<Camera>());
    const Image frame = Draw();

    ExpectNear(At(frame, base, {1.8f, -1.0f}), {0x7C, 0xCB, 0xEB}, "the base camera's clear colour");
    ExpectNear(At(frame, base, {-2.0f, -3.5f}), {0x3F, 0xA3, 0x4D}, "a tinted sprite");
    ExpectNear(At(frame, base, {-1.0f, 1.0f}), {0xE8, 0x41, 0x3C}, "inside the mask");
    // The mask is a disc of radius 1 around (-1, 1), and the red square reaches 1.5 from the same
    // centre. This point is 1.3 from it and the next one 1.1, so both lie on the square but beyond
    // the mask.
    ExpectNear(At(frame, base, {-1.0f, -0.3f}), {0x7C, 0xCB, 0xEB}, "the masked sprite outside its mask");
    ExpectNear(At(frame, base, {-2.1f, 1.0f}), {0x7C, 0xCB, 0xEB}, "no bleeding at the mask's edge");
    ExpectNear(At(frame, base, {1.0f, 1.0f}), {0xF4, 0xC5, 0x42}, "outside the mask");
    // The yellow sprite spans x from -0.5 to 1.5 and so covers this point, but it lies 0.8 from
    // the mask's centre, where yellow is cut away and red shows.
    ExpectNear(At(frame, base, {-0.2f, 1.0f}), {0xE8, 0x41, 0x3C},
               "the outside-masked sprite hidden under the mask");
    ExpectNear(At(frame, base, {0.0f, -3.0f}), {0x8E, 0x44, 0xAD},
               "the overlay draws over the base, whatever its order");

    int white = 0;
    int outline = 0;
    // About 150 samples across the title at its own height are counted by colour, since where a
    // stroke falls depends on the font.
    for (float x = -1.5f; x <= 1.5f; x += 0.02f) {
        const glm::u8vec3 pixel = At(frame, base, {x, 3.0f});
        white += pixel.r > 240 && pixel.g > 240 && pixel.b > 240;
        // The outline colour is (59, 42, 26), a little under these limits of 80, 64 and 48.
        outline += pixel.r < 0x50 && pixel.g < 0x40 && pixel.b < 0x30;
    }
    EXPECT_GT(white, 10) << "the text's fill";
    EXPECT_GT(outline, 10) << "the text's outline";

    // Kept outside the content folder, which TearDown deletes. The checks above do not stop the
    // test, so the picture is saved when they fail too.
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "quill-offscreen-scene.png";
    SdlImageCodec{}.SavePng(frame, shot);
    std::cout << "frame saved to " << shot << "\n";
}

TEST_F(OffscreenSceneTest, WithoutTheOverlayInTheStackItsLayersAreNotDrawn) {
    Scene& scene = engine->GetWorld().LoadScene("TestScene");
    const Camera& base = *scene.Find("Base")->GetComponent<Camera>();
    const Image frame = Draw();
    // The same point is purple in the test above; with the badge not drawn, the green ground
    // shows.
    ExpectNear(At(frame, base, {0.0f, -3.0f}), {0x3F, 0xA3, 0x4D},
               "the badge is on a layer only the overlay draws");
}

} // namespace
} // namespace quill
