#include "BarsAudioFixture.h"
#include "master/shell/upperbars/IUpperBarsManager.h"
#include "platform/DesktopPlatform.h"
#include "platform/desktop/SdlImageCodec.h"
#include "support/OffscreenGame.h"

#include <iostream>

#include <gtest/gtest.h>

namespace quillmoor::bars_audio_testing {
namespace {

using namespace std::chrono_literals;

/// The upper bars as authored, drawn by the real renderer on SDL's offscreen driver over the island.
class UpperBarsRenderTest : public ::testing::Test, protected quill::testkit::OffscreenGame {
protected:
    void SetUp() override {
        if (!std::getenv("QUILL_CONTENT_DIR")) {
            GTEST_SKIP()
                << "QUILL_CONTENT_DIR names no baked content; build quill_content and run through ctest";
        }
        content = quill::testkit::UniqueTempFolder("quill-upper-bars");
        std::filesystem::create_directories(content);
        BarsAudioMaster::PrepareContent(content);
        std::filesystem::create_directory_symlink(
            std::filesystem::path{std::getenv("QUILL_CONTENT_DIR")} / "fonts", content / "fonts");
        if (const auto failure = OpenOffscreen(content, {1080, 1920})) {
            GTEST_SKIP() << "no offscreen OpenGL ES 3 display: " << *failure;
        }
        parts.Register(*engine);
        master = &engine->GetWorld().LoadScene("MasterScene");
    }
    void TearDown() override {
        CloseOffscreen();
        std::filesystem::remove_all(content);
    }

    /// The pixel at a point of the 1080 × 1920 canvas, from its bottom-left corner.
    static glm::ivec3 At(const quill::Image& frame, glm::vec2 canvas) {
        const float scale = static_cast<float>(frame.width) / 1080.0f;
        const std::uint8_t* pixel = frame.At(static_cast<int>(canvas.x * scale),
                                             frame.height - 1 - static_cast<int>(canvas.y * scale));
        return {pixel[0], pixel[1], pixel[2]};
    }
    /// Dark text pixels along a row of the canvas between two x positions.
    static int DarkPixels(const quill::Image& frame, float y, float fromX, float toX) {
        int dark = 0;
        for (float x = fromX; x <= toX; x += 1.0f) {
            const glm::ivec3 pixel = At(frame, {x, y});
            dark += pixel.r < 0x80 && pixel.g < 0x60 && pixel.b < 0x40;
        }
        return dark;
    }
    /// The share of the pixels in the 100 × 100 square around `centre` that `test` accepts.
    template <class Test>
    static float Share(const quill::Image& frame, glm::vec2 centre, Test test) {
        constexpr int STEPS = 20;
        int accepted = 0;
        for (int i = 0; i < STEPS; ++i) {
            for (int j = 0; j < STEPS; ++j) {
                const glm::vec2 offset{static_cast<float>(i) * 5.0f - 50.0f,
                                       static_cast<float>(j) * 5.0f - 50.0f};
                accepted += test(At(frame, centre + offset));
            }
        }
        return static_cast<float>(accepted) / (STEPS * STEPS);
    }
    /// Saves the frame, and its top strip where the bars are at full size, for a person to look at.
    void Save(const quill::Image& frame, const std::string& what) {
        const auto folder = std::filesystem::temp_directory_path();
        ASSERT_TRUE(quill::SdlImageCodec{}.SavePng(frame, folder / ("quill-upper-bars-" + what + ".png")));
        quill::Image top{frame.width, std::min(frame.height, frame.width / 4), {}};
        top.pixels.assign(frame.pixels.begin(),
                          frame.pixels.begin() + static_cast<std::ptrdiff_t>(top.width) * top.height * 4);
        ASSERT_TRUE(quill::SdlImageCodec{}.SavePng(top, folder / ("quill-upper-bars-" + what + "-top.png")));
        std::cout << what << " saved to " << (folder / ("quill-upper-bars-" + what + "[-top].png")).string()
                  << "\n";
    }

    std::filesystem::path content;
    BarsAudioMaster parts;
    quill::Scene* master = nullptr;
};

TEST_F(UpperBarsRenderTest, TheBarsShowLivesWithTheirTimerAndCoinsOnCreamPills) {
    auto& lives = master->GetContainer().Resolve<LifeUserState>();
    lives.Life = 3.0f;
    lives.LastSavingLifeTime = engine->Ports().clock.UtcNow() - (17min + 55s);
    master->GetContainer().Resolve<InventoryUserState>().AddSku(SkuType::COIN, 1250.0f);
    Draw(); // the bars start
    master->GetContainer().Resolve<IUpperBarsManager>().UpdateBars();
    const quill::Image frame = Draw();
    Save(frame, "lives-and-coins");
    EXPECT_TRUE(errors.empty()) << errors.front();

    // The cream of each pill between its icon and its plus, above the text.
    for (const float x : {200.0f, 760.0f}) {
        const glm::ivec3 cream = At(frame, {x, 1848.0f});
        EXPECT_GT(cream.r, 0xF0) << x;
        EXPECT_GT(cream.g, 0xD8) << x;
        EXPECT_GT(cream.b, 0xA8) << x;
    }
    // The timer and the balance, in dark brown on the cream.
    EXPECT_GT(DarkPixels(frame, 1811.0f, 190.0f, 380.0f), 20) << "the time to the next life";
    EXPECT_GT(DarkPixels(frame, 1811.0f, 750.0f, 940.0f), 20) << "the coin balance";
    // The red heart over the life bar's left end, and the gold coin over the coins bar's.
    EXPECT_GT(Share(frame, {100.0f, 1815.0f}, [](glm::ivec3 p) { return p.r > 0xC0 && p.g < 0x70; }), 0.4f);
    EXPECT_GT(
        Share(frame, {660.0f, 1815.0f}, [](glm::ivec3 p) { return p.r > 0xD0 && p.g > 0x90 && p.b < 0x60; }),
        0.4f);

    lives.EndTimeForInfinityLife = engine->Ports().clock.UtcNow() + 1h + 2min + 3s;
    Save(Draw(), "unlimited-lives");
}

} // namespace
} // namespace quillmoor::bars_audio_testing
