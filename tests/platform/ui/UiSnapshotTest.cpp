/*
 * Paints a small sprite atlas in code, loads it with a scene through the same stores, render
 * system and event system a game would use, and checks single pixels of the result. SetUp builds
 * window, display, sprites, text, rendering and events in that order, because each is given ones
 * made before it. The test then loads its scene from JSON, draws it, feeds a press and a release
 * through the input, and draws again in between. Colours are compared with wide margins at chosen
 * canvas points, and both pictures are saved as files.
 */
#include "../desktop/PinnedLibraries.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteStore.h"
#include "engine/render/text/GlyphTextEngine.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiComponents.h"
#include "platform/desktop/GlDisplay.h"
#include "platform/desktop/SdlImageCodec.h"
#include "platform/desktop/SdlWindow.h"
#include "platform/desktop/TtfFontRasterizer.h"
#include "support/WorldFixture.h"

#include <cmath>
#include <cstdlib>

#include <gtest/gtest.h>

namespace quill {
namespace {

const std::filesystem::path FONT = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
const std::filesystem::path SNAPSHOT = "/tmp/ui-test.png";
const std::filesystem::path PRESSED_SNAPSHOT = "/tmp/ui-test-pressed.png";
// Half the 1080 by 1920 canvas that At assumes, so at a pixel density of 1 one pixel covers two
// canvas units.
constexpr glm::ivec2 WINDOW{540, 960};
constexpr int CELL = 64;           // each sprite's square in the atlas page, in pixels
constexpr float OUTLINE_PX = 5.0f; // dark rim of the panel and button sprites

// Turns a distance in pixels into an opacity with an edge one pixel wide: -0.5 or less gives 1, 0
// gives 0.5, and 0.5 or more gives 0.
float Coverage(float signedDistance) {
    return std::clamp(0.5f - signedDistance, 0.0f, 1.0f);
}

/// Distance from a point to a rounded square of the cell, negative inside.
float RoundedSquare(glm::vec2 p, float radius) {
    // The shape stops one pixel short of the cell on each side, which leaves room for the soft
    // edge and keeps neighbouring cells apart.
    const glm::vec2 half{CELL / 2.0f - 1.0f};
    const glm::vec2 q = glm::abs(p - glm::vec2{CELL / 2.0f}) - half + radius;
    // The first term measures the distance around a corner, the second the depth inside. For
    // radius 20 at the cell's centre q is (-11, -11), so the terms are 0 and -11 and the result is
    // -31, the distance to the nearest side.
    return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

/// Draws one cell of the page: a shape filled with `top` fading to `bottom`, rimmed with `rim`.
template <class Shape>
void Paint(Image& page, int cellIndex, glm::vec3 top, glm::vec3 bottom, glm::vec3 rim, Shape distance) {
    for (int y = 0; y < CELL; ++y) {
        for (int x = 0; x < CELL; ++x) {
            const glm::vec2 p{x + 0.5f, y + 0.5f};
            const float d = distance(p);
            // Adding the rim width moves the edge inwards, so the fill is complete from a depth of
            // 5.5 pixels and everything shallower than 4.5 is pure rim.
            const float inner = Coverage(d + OUTLINE_PX);
            const glm::vec3 fill = glm::mix(top, bottom, static_cast<float>(y) / CELL);
            const glm::vec3 colour = glm::mix(rim, fill, inner);
            // Cells lie side by side in one row, so only x is shifted. Pixels outside the shape
            // still get the rim colour with zero alpha, so blending neighbours across the edge
            // brings in no black.
            std::uint8_t* pixel = page.At(cellIndex * CELL + x, y);
            pixel[0] = static_cast<std::uint8_t>(colour.r * 255.0f);
            pixel[1] = static_cast<std::uint8_t>(colour.g * 255.0f);
            pixel[2] = static_cast<std::uint8_t>(colour.b * 255.0f);
            pixel[3] = static_cast<std::uint8_t>(Coverage(d) * 255.0f);
        }
    }
}

// A page of 192 by 64 RGBA pixels holding panel, button and dot in cells 0, 1 and 2. The order
// must agree with the rects written to ui.json in SetUp.
Image AtlasPage() {
    Image page{CELL * 3, CELL, std::vector<std::uint8_t>(CELL * 3 * CELL * 4, 0)};
    const glm::vec3 brown{0.29f, 0.17f, 0.07f};
    Paint(page, 0, {1.0f, 0.96f, 0.85f}, {0.93f, 0.85f, 0.68f}, brown,
          [](glm::vec2 p) { return RoundedSquare(p, 20); });
    Paint(page, 1, {0.35f, 0.85f, 0.80f}, {0.10f, 0.55f, 0.55f}, {0.05f, 0.25f, 0.27f},
          [](glm::vec2 p) { return RoundedSquare(p, 24); });
    Paint(page, 2, {1.0f, 0.88f, 0.35f}, {0.93f, 0.62f, 0.12f}, brown,
          [](glm::vec2 p) { return glm::length(p - glm::vec2{CELL / 2.0f}) - (CELL / 2.0f - 1.0f); });
    return page;
}

/// The interface toolkit over the real GL display and font, drawn offscreen to a file a person can look at.
class UiSnapshotTest : public ::testing::Test, protected testkit::WorldFixture {
protected:
    // When no display can be made the test is skipped rather than failed. GoogleTest still calls
    // TearDown then, with the later pointers null, and resetting a null pointer does nothing.
    void SetUp() override {
        // Must be set before the window is made, since SDL picks its video driver when video
        // starts.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        try {
            testing::KeepingLoadedLibraries([this] {
                window = std::make_unique<SdlWindow>(WindowSettings{.sizeInPoints = WINDOW, .title = "ui"});
                display = std::make_unique<GlDisplay>(*window);
            });
        } catch (const std::runtime_error& error) {
            GTEST_SKIP() << "no offscreen OpenGL ES 3 display: " << error.what();
        }
        std::filesystem::create_directories(contentRoot / "art");
        ASSERT_TRUE(codec.SavePng(AtlasPage(), contentRoot / "art/ui.png"));
        // The rects start at x = 0, 64 and 128, the cells AtlasPage paints. Each border is wider
        // than the rounded corner, 26 against 1 + 20 for the panel and 28 against 1 + 24 for the
        // button, so slicing stretches only straight parts.
        WriteContent("art/ui.json", R"({"pages": ["ui.png"], "mipmaps": false, "sprites": {
            "ui/panel": {"page": 0, "rect": [0, 0, 64, 64], "border": [26, 26, 26, 26]},
            "ui/button": {"page": 0, "rect": [64, 0, 64, 64], "border": [28, 28, 28, 28]},
            "ui/dot": {"page": 0, "rect": [128, 0, 64, 64]}}})");
        // Takes the size from the display and not from WINDOW, because the drawable can have more
        // pixels than the window has points.
        screen.ChooseShape(display->DrawableSize(), display->SafeArea(), display->PixelDensity());
        sprites = std::make_unique<SpriteStore>(content, *display, codec, log);
        font = std::make_unique<TtfFontRasterizer>(FONT);
        text = std::make_unique<GlyphTextEngine>(*font, *display, log);
        render = std::make_unique<RenderSystem>(*world, *sprites, screen);
        events = std::make_unique<EventSystem>(*world, input, screen, *render);
        engineContainer.BindInstance(screen);
        engineContainer.BindInstance(sortingLayers);
        engineContainer.BindInstance(*sprites);
        // Bound under the interface type, so that what asks for a TextEngine finds it without
        // knowing the concrete class.
        engineContainer.BindInstance<TextEngine>(*text);
        engineContainer.BindInstance(*render);
        engineContainer.BuildAndInitialize();
        // The scene names its components by type in JSON, so the types have to be registered
        // before a test loads one.
        RegisterUiComponents(world->Components());
        world->Components().Register<Camera>("Camera");
    }

    // The text engine and sprite store were built on the display, and the display on the window,
    // so they are released in the reverse order. The world goes before the services that were
    // bound for it.
    void TearDown() override {
        world.reset();
        events.reset();
        render.reset();
        text.reset();
        sprites.reset();
        display.reset();
        window.reset();
    }

    // Advances the world by one frame before drawing, so two calls show two successive frames.
    Image Draw() {
        WorldFrame();
        DrawList frame;
        render->BuildFrame(frame);
        display->Render(frame);
        // The pixels are read before Present, because the contents of the back buffer are
        // undefined after a swap.
        Image image = display->ReadPixels();
        display->Present();
        return image;
    }

    /// A pixel of the image at a point of the canvas, in canvas units from its centre.
    glm::ivec4 At(const Image& image, glm::vec2 canvas) const {
        // With an image 540 pixels wide the scale is 0.5, so canvas point (0, 900) becomes x =
        // 270, y = 30. The y axis flips because image rows count down from the top. The point has
        // to lie on the 1080 by 1920 canvas, as the indices are not clamped.
        const float scale = static_cast<float>(image.width) / 1080.0f;
        const int x = static_cast<int>((canvas.x + 540.0f) * scale);
        const int y = static_cast<int>((960.0f - canvas.y) * scale);
        const std::uint8_t* p = image.At(x, y);
        return {p[0], p[1], p[2], p[3]};
    }

    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<GlDisplay> display;
    SdlImageCodec codec;
    Screen screen;
    SortingLayers sortingLayers;
    // Built from `screen`, so it has to stay declared after it; members are constructed in the
    // order of declaration.
    Input input{screen};
    std::unique_ptr<SpriteStore> sprites;
    std::unique_ptr<TtfFontRasterizer> font;
    std::unique_ptr<GlyphTextEngine> text;
    std::unique_ptr<RenderSystem> render;
    std::unique_ptr<EventSystem> events;
};

TEST_F(UiSnapshotTest, APanelWithARowATimerAndButtonsDrawsAndPresses) {
    // The three visible dots and their gaps take 3 * 150 + 2 * 50 = 550 of the row's 700 units.
    // The inactive red node stands between two of them, so drawing it or giving it a place would
    // show in the picture.
    WriteContent("scenes/Menu.json", R"({"nodes": [
        {"name": "Camera", "components": [{"type": "Camera", "clearColor": "#7EC8E3"}]},
        {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas", "camera": "Camera"}],
         "children": [
            {"name": "Panel", "components": [{"type": "RectTransform", "sizeDelta": [900, 1150],
                "anchoredPosition": [0, 150]}, {"type": "Image", "sprite": "ui/panel", "imageType": "Sliced"}],
             "children": [
                {"name": "Title", "components": [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1],
                    "pivot": [0.5, 1], "sizeDelta": [-80, 200], "anchoredPosition": [0, -50]},
                    {"type": "Label", "text": "Quillmoor", "fontSize": 120, "color": "#FFD54A",
                     "outlineColor": "#4A2A10", "outlineWidth": 10}]},
                {"name": "Row", "components": [{"type": "RectTransform", "sizeDelta": [700, 160],
                    "anchoredPosition": [0, 170]},
                    {"type": "HorizontalLayoutGroup", "spacing": 50, "childAlignment": "MiddleCenter"}],
                 "children": [
                    {"name": "A", "components": [{"type": "RectTransform", "sizeDelta": [150, 150]},
                        {"type": "Image", "sprite": "ui/dot"}]},
                    {"name": "B", "components": [{"type": "RectTransform", "sizeDelta": [150, 150]},
                        {"type": "Image", "sprite": "ui/dot", "color": "#8FE3FF"}]},
                    {"name": "Hidden", "active": false, "components": [{"type": "RectTransform"},
                        {"type": "Image", "color": "#FF0000"}]},
                    {"name": "C", "components": [{"type": "RectTransform", "sizeDelta": [150, 150]},
                        {"type": "Image", "sprite": "ui/dot", "color": "#FF9AA8"}]}]},
                {"name": "Timer", "components": [{"type": "RectTransform", "sizeDelta": [240, 240],
                    "anchoredPosition": [0, -110]}, {"type": "Image", "sprite": "ui/dot", "imageType": "Filled",
                    "fillMethod": "Radial360", "fillOrigin": "Top", "fillAmount": 0.7}]},
                {"name": "Play", "components": [{"type": "RectTransform", "sizeDelta": [600, 210],
                    "anchoredPosition": [0, -380]}, {"type": "Image", "sprite": "ui/button", "imageType": "Sliced"},
                    {"type": "Button"}],
                 "children": [{"name": "Caption", "components": [{"type": "RectTransform", "anchorMin": [0, 0],
                    "anchorMax": [1, 1], "sizeDelta": [0, 0]}, {"type": "Label", "text": "Play", "fontSize": 96,
                    "outlineColor": "#0D4245", "outlineWidth": 8}]}]}]},
            {"name": "Shop", "components": [{"type": "RectTransform", "sizeDelta": [500, 170],
                "anchoredPosition": [0, -680]}, {"type": "Image", "sprite": "ui/button", "imageType": "Sliced"},
                {"type": "Button", "interactable": false}],
             "children": [{"name": "Caption", "components": [{"type": "RectTransform", "anchorMin": [0, 0],
                "anchorMax": [1, 1], "sizeDelta": [0, 0]}, {"type": "Label", "text": "Shop", "fontSize": 80,
                "outlineColor": "#0D4245", "outlineWidth": 6}]}]}]}]})");
    world->LoadScene("Menu");
    int clicks = 0;
    Button& play = *world->FindScene("Menu")->Find("Canvas/Panel/Play")->GetComponent<Button>();
    play.OnClick.connect([&clicks] { ++clicks; });

    Draw(); // the disabled tint is applied on the first frame
    const Image image = Draw();
    ASSERT_TRUE(codec.SavePng(image, SNAPSHOT));

    // Points in canvas units from the centre: the panel's centre is at (0, 150), the play button's at
    // (0, -230), the timer's at (0, 40) and the shop button's at (0, -680).
    const glm::ivec4 sky = At(image, {0, 900});
    EXPECT_NEAR(sky.r, 0x7E, 2);
    EXPECT_NEAR(sky.b, 0xE3, 2);
    const glm::ivec4 cream = At(image, {-380, 0});
    EXPECT_GT(cream.r, 230);
    EXPECT_GT(cream.g, 210);
    // The panel spans -450 to 450, so this point lies three units inside its left edge.
    EXPECT_LT(At(image, {-447, 150}).r, 120) << "the panel's dark rim keeps its width when sliced";
    const glm::ivec4 teal = At(image, {-200, -180});
    EXPECT_GT(teal.g, teal.r + 60);
    // This point and the one on the play button both lie about a quarter of the way down their
    // button, 45 of 170 and 55 of 210 units, so the gradient gives nearly the same colour and the
    // tint makes the difference. Both are left of the caption.
    EXPECT_LT(At(image, {-200, -640}).g, teal.g - 40) << "the disabled button is tinted darker";
    // The radial fill runs clockwise from the top for 70%: the right side is gold, the top-left is not.
    EXPECT_GT(At(image, {80, 40}).r, 200);
    EXPECT_LT(At(image, {80, 40}).b, 120);
    // The fill covers 252 degrees. The point (80, 40) lies at 90 degrees from the top and is
    // covered; this one lies at 315 degrees, inside the circle but past the end of the fill, so
    // the panel's cream shows through.
    EXPECT_GT(At(image, {-60, 100}).b, 150);

    // Press the play button through the input, which reports from the drawable's top-left.
    const glm::vec2 drawable = glm::vec2{display->DrawableSize()};
    // The button's centre is 230 units below the middle, so y is 1190 / 1920 of the height, or 595
    // pixels in a drawable 960 high.
    const glm::vec2 onPlay{drawable.x * 0.5f, drawable.y * (960.0f + 230.0f) / 1920.0f};
    input.Feed({InputEventType::PointerDown, 1, onPlay});
    input.BeginFrame();
    // Gives the pressed look time to develop; with the frame inside Draw the world advances eleven
    // times under the press.
    for (int frame = 0; frame < 10; ++frame) {
        WorldFrame();
    }
    const Image pressed = Draw();
    ASSERT_TRUE(codec.SavePng(pressed, PRESSED_SNAPSHOT));
    EXPECT_LT(At(pressed, {-200, -180}).g, teal.g) << "the pressed tint";
    // Ten units inside the button's left edge at -300, so it is teal at rest. It shows the panel
    // once the button shrinks by more than 10 / 300, about 3.4%. The cream taken higher up still
    // serves for comparison, as the panel's stretched middle holds only a small part of the
    // gradient.
    const glm::ivec4 edge = At(image, {-290, -190});
    EXPECT_GT(edge.g, edge.r + 60);
    EXPECT_NEAR(At(pressed, {-290, -190}).g, cream.g, 12)
        << "the shrunk button no longer reaches its old edge";
    input.Feed({InputEventType::PointerUp, 1, onPlay});
    input.BeginFrame();
    // The click is expected as soon as BeginFrame has handled the release, with no world frame in
    // between.
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace quill
