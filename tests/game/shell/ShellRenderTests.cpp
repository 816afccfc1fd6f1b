/*
 * Draws the master scene offscreen at several window shapes and judges the pictures by counting
 * pixel colours. SetUp builds a private content folder, opens the display, registers the game on a
 * local backend and loads the scene, in that order, since later steps use what earlier ones set
 * up. A test then either waits on the frame clock through DrawUntil or poses the cloud clip at a
 * chosen time, draws, and checks the image. The checked pictures are also saved as PNGs, so a
 * failed count can be looked at afterwards.
 */
#include "ShellContent.h"
#include "engine/animation/ClipAnimation.h"
#include "master/shell/popups/MasterDarkBgViewService.h"
#include "master/shell/scenes/AppLoaderView.h"
#include "master/shell/scenes/ScenesLoadManager.h"
#include "platform/DesktopPlatform.h"
#include "platform/desktop/SdlImageCodec.h"
#include "support/OffscreenGame.h"

#include <chrono>
#include <functional>
#include <iostream>
#include <thread>

#include <gtest/gtest.h>

namespace quillmoor::testing {
namespace {

// `name` goes into the content folder's path, the PNG names and the test's own name, so it has to
// be unique and, by googletest's rule for test names, made of letters, digits and underscores.
struct Shape {
    const char* name;
    glm::ivec2 window;
};

/// The master scene as authored, drawn by the real renderer on SDL's offscreen driver, in the narrowest
/// and the widest of the canvas's shapes and the common one between.
class ShellRenderTest : public ::testing::TestWithParam<Shape>, protected quill::testkit::OffscreenGame {
protected:
    void SetUp() override {
        const auto baked = ShellContent::BakedContent();
        if (!baked) {
            GTEST_SKIP()
                << "QUILL_CONTENT_DIR names no baked content; build quill_content and run through ctest";
        }
        // Process id and shape name together keep the shapes apart, whether they run one after
        // another in one process or side by side in several.
        content = std::filesystem::temp_directory_path() /
                  ("quill-shell-render-" + std::to_string(::getpid()) + "-" + GetParam().name);
        // An earlier process that had the same id may have left a folder behind.
        std::filesystem::remove_all(content);
        ShellContent::Prepare(content, *baked);
        if (const auto failure = OpenOffscreen(content, GetParam().window)) {
            GTEST_SKIP() << "no offscreen OpenGL ES 3 display: " << *failure;
        }
        backend = ShellContent::Register(*engine, content / "data", log);
        master = &engine->GetWorld().LoadScene("MasterScene");
    }
    // Also runs when SetUp has skipped, so `content` may still be empty and the display never
    // opened.
    void TearDown() override {
        CloseOffscreen();
        std::filesystem::remove_all(content);
    }

    /// Draws until `done` holds, on the real frame clock: clips and transitions run their course however
    /// slowly the machine draws. Gives up after a while, so that a wait that never ends fails.
    quill::Image DrawUntil(const std::function<bool()>& done) {
        constexpr auto PATIENCE = std::chrono::seconds{30};
        const auto end = std::chrono::steady_clock::now() + PATIENCE;
        quill::Image frame = Draw();
        // A frame is drawn before each test of the condition, so the returned image is the first
        // one after which `done` was seen to hold, or the last one drawn at the timeout. `done` is
        // asked again below and must give the same answer when repeated.
        while (!done() && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::milliseconds{5});
            frame = Draw();
        }
        // A timeout fails the test without stopping it: the caller still gets the last frame and
        // goes on to check it.
        EXPECT_TRUE(done()) << "still waiting after " << PATIENCE.count() << " s";
        return frame;
    }
    void Save(const quill::Image& frame, const std::string& what) const {
        const auto shot =
            std::filesystem::temp_directory_path() / ("quill-" + what + "-" + GetParam().name + ".png");
        // A failed write leaves only this helper; the test that called it carries on.
        ASSERT_TRUE(quill::SdlImageCodec{}.SavePng(frame, shot));
        std::cout << what << " saved to " << shot.string() << "\n";
    }

    /// Pixels on a grid over the whole frame, and how many of them have the clouds' colours: white to
    /// the blue-grey of their shading, neither of which the loading screen has.
    static int CloudPixels(const quill::Image& frame, int& sampled) {
        constexpr int GRID = 24;
        int cloud = 0;
        sampled = 0;
        for (int gy = 0; gy < GRID; ++gy) {
            for (int gx = 0; gx < GRID; ++gx) {
                // Samples the middle of each grid cell: at width 540, column 0 reads x = 540 / 48
                // = 11 and column 23 reads 47 * 540 / 48 = 528. `sampled` ends at 24 * 24 = 576
                // for any frame size.
                const std::uint8_t* pixel = frame.At((gx * 2 + 1) * frame.width / (GRID * 2),
                                                     (gy * 2 + 1) * frame.height / (GRID * 2));
                ++sampled;
                const int r = pixel[0];
                const int g = pixel[1];
                const int b = pixel[2];
                // White (255, 255, 255) passes with b - r = 0. The clear colour (124, 203, 235)
                // fails with b - r = 111 against the limit of 64, and a cream such as (245, 236,
                // 208) fails because b is below g.
                cloud += b >= 0xB4 && b >= g && g + 8 >= r && b - r < 0x40;
            }
        }
        return cloud;
    }

    quill::ClipAnimation& Transition() const {
        return *master->Find("TransitionCanvas/CloudTransition")->GetComponent<quill::ClipAnimation>();
    }

    std::filesystem::path content;
    std::unique_ptr<quill::LocalBackend> backend; // after the engine, which flushes it as it goes
    quill::Scene* master = nullptr;
};

TEST_P(ShellRenderTest, TheLoadingScreenAndTheCloudsCoverTheScreen) {
    auto& loader = master->GetContainer().Resolve<IAppLoaderView>();
    auto& scenes = master->GetContainer().Resolve<IScenesLoadManager>();
    loader.Open(true, 5.0f);
    (void)scenes.LoadAllConstantScenesAsync();
    const auto& intro = *master->Find("MasterCanvas/LoadingScreen")->GetComponent<quill::ClipAnimation>();
    // The intro has to finish first: a frame from the middle of it could still show the clear
    // colour or lack the title.
    const quill::Image loading =
        DrawUntil([&] { return !intro.IsPlaying(AppLoaderView::SHOW_ANIMATION_KEY); });
    Save(loading, "loading-screen");

    int sampled = 0;
    const glm::u8vec3 clear{0x7C, 0xCB, 0xEB};
    int clearPixels = 0;
    // Every seventh pixel in both directions gives 78 * 138 = 10764 samples at 540 x 960. A single
    // exact match fails the test.
    for (int y = 0; y < loading.height; y += 7) {
        for (int x = 0; x < loading.width; x += 7) {
            const std::uint8_t* pixel = loading.At(x, y);
            clearPixels += pixel[0] == clear.r && pixel[1] == clear.g && pixel[2] == clear.b;
        }
    }
    EXPECT_EQ(clearPixels, 0) << "the loading screen's background covers the whole canvas";
    int cream = 0;
    // At 540 x 960 this covers x 135 to 404 and y 120 to 479, row 0 being the top. The ceiling on
    // blue keeps pure white out of the count.
    for (int y = loading.height / 8; y < loading.height / 2; ++y) {
        for (int x = loading.width / 4; x < loading.width * 3 / 4; ++x) {
            const std::uint8_t* pixel = loading.At(x, y);
            cream += pixel[0] > 0xF0 && pixel[1] > 0xE8 && pixel[2] > 0xC8 && pixel[2] < 0xF0;
        }
    }
    EXPECT_GT(cream, 200) << "the title's cream letters in the upper half";

    // Sample poses the clip at a given time instead of playing it, so the picture does not depend
    // on how fast the machine draws. Of the 576 samples, between 116 and 517 must be cloud.
    Transition().Sample(SceneLoadingAnimations::HIDE_SCREEN_ANIMATION_KEY, 0.2f);
    const quill::Image closing = Draw();
    Save(closing, "clouds-closing");
    const int midway = CloudPixels(closing, sampled);
    EXPECT_GT(midway, sampled / 5) << "clouds are coming in";
    EXPECT_LT(midway, sampled * 9 / 10) << "the loading screen still shows between them";

    Transition().Sample(SceneLoadingAnimations::HIDE_SCREEN_ANIMATION_KEY,
                        Transition().Length(SceneLoadingAnimations::HIDE_SCREEN_ANIMATION_KEY));
    const quill::Image closed = Draw();
    Save(closed, "clouds-closed");
    EXPECT_EQ(CloudPixels(closed, sampled), sampled) << "closed clouds hide the whole screen";

    // The error is set while the clouds hide the screen, then the opening clip is put at its end
    // to uncover it. No pixels are checked for this picture.
    loader.ShowError("We could not reach the island. Check your connection and try again.");
    Transition().Sample(SceneLoadingAnimations::SHOW_SCREEN_ANIMATION_KEY,
                        Transition().Length(SceneLoadingAnimations::SHOW_SCREEN_ANIMATION_KEY));
    Save(Draw(), "loading-error");
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
}

TEST_P(ShellRenderTest, TheMainScreenAppearsAsTheCloudsOpenAndDarkensBehindPopups) {
    ShellContent::SignIn(*master, [this] { (void)Draw(); });
    auto& scenes = master->GetContainer().Resolve<IScenesLoadManager>();
    (void)scenes.LoadAllConstantScenesAsync();
    const auto load = scenes.LoadScene(SceneType::MAIN_SCREEN, std::make_shared<MainScreenSetupData>());
    DrawUntil([&] { return load.IsDone(); });
    // Fatal, because the pictures below mean nothing without the island behind the clouds.
    ASSERT_NE(engine->GetWorld().FindScene("MainScreenScene"), nullptr);

    Transition().Sample(SceneLoadingAnimations::SHOW_SCREEN_ANIMATION_KEY, 0.6f);
    const quill::Image opening = Draw();
    Save(opening, "clouds-opening");
    int sampled = 0;
    const int midway = CloudPixels(opening, sampled);
    EXPECT_LT(midway, sampled * 9 / 10) << "the island shows between the clouds";

    // The clouds must be out of the way before this picture is taken, or their white could pass
    // for the brightness of the island in the comparison below.
    Transition().Sample(SceneLoadingAnimations::SHOW_SCREEN_ANIMATION_KEY,
                        Transition().Length(SceneLoadingAnimations::SHOW_SCREEN_ANIMATION_KEY));
    const quill::Image island = Draw();
    Save(island, "main-screen");
    const auto shown = master->GetContainer().Resolve<IMasterDarkBgViewService>().AnimateShowDarkBg();
    const quill::Image darkened = DrawUntil([&] { return shown.IsDone(); });
    Save(darkened, "dark-background");
    // The same point, mid-width and an eighth down, is compared in both frames. Its summed
    // channels must fall by more than a quarter: from 600, say, to below 450.
    const std::uint8_t* before = island.At(island.width / 2, island.height / 8);
    const std::uint8_t* after = darkened.At(darkened.width / 2, darkened.height / 8);
    EXPECT_LT(after[0] + after[1] + after[2], (before[0] + before[1] + before[2]) * 3 / 4)
        << "the dark layer darkens the screen";
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
}

// Width over height is 0.56, 0.43 and 0.75, so 9x21 is the narrowest window and 3x4 the widest.
INSTANTIATE_TEST_SUITE_P(CanvasShapes, ShellRenderTest,
                         ::testing::Values(Shape{"9x16", {540, 960}}, Shape{"9x21", {450, 1050}},
                                           Shape{"3x4", {600, 800}}),
                         [](const ::testing::TestParamInfo<Shape>& info) {
                             return std::string{info.param.name};
                         });

} // namespace
} // namespace quillmoor::testing
