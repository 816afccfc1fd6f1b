#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/ingame/bubbles/BoardViewsFixture.h"
#include "ingame/board/bubbles/BubbleViewBase.h"
#include "ingame/shooting/powerups/PowerUpShotEffects.h"
#include "platform/desktop/SdlImageCodec.h"
#include "support/OffscreenGame.h"

#include <cmath>
#include <iostream>
#include <memory>

namespace quillmoor::testing {
namespace {

constexpr glm::ivec2 WINDOW{540, 960};
constexpr float CAMERA_HALF_HEIGHT = 8.9f;
constexpr float CELL_SIZE = 1.0f;
constexpr quill::Microseconds FRAME{10'000};
constexpr int BACKGROUND_ORDER = -100;

constexpr char BOARD[] = "^G ^P ^B ^Y ^G ^P ^B ^Y ^G\n"
                         ".B .Y .G .P .B .Y .G .P .B\n"
                         ".P .G .B .Y .P .G .B .Y .P\n"
                         ".Y .B .P .G .Y .B .P .G .Y\n"
                         ".G .P .Y .B .G .P .Y .B .G\n"
                         "_- _- _- _- _- _- _- _- _-\n"
                         "_- _- _- _- _- _- _- _- _-\n"
                         "_- _- _- _- _- _- _- _- _-\n"
                         "_- _- _- s- s- s- _- _- _-\n";

/// The power-up shot effects drawn by the real renderer over a board of the game's own views, on SDL's
/// offscreen driver.
class PowerUpEffectsRenderTest : public ::testing::Test,
                                 protected quill::testkit::OffscreenGame,
                                 public BoardViewsScene {
protected:
    void SetUp() override {
        const auto baked = BakedContent();
        if (!baked) {
            GTEST_SKIP() << "QUILL_CONTENT_DIR names no baked content; build quill_content first";
        }
        content = quill::testkit::UniqueTempFolder("quill-powerup-render");
        Prepare(content, *baked);
        if (const auto failure = OpenOffscreen(content, WINDOW, FRAME)) {
            GTEST_SKIP() << "no offscreen OpenGL ES 3 display: " << *failure;
        }
        Register(*engine, log);
        Load(BOARD, CELL_SIZE);
        Get<IBoardTilesBuilder>().BuildTiles();
        quill::World& world = engine->GetWorld();
        center = glm::vec2{Get<ICellsDataProvider>().GridSize()} * CELL_SIZE * 0.5f;
        quill::Node& camera = world.CreateNode("Camera", nullptr, scene);
        camera.SetLocalPosition(glm::vec3{center, -10.0f});
        camera.AddComponent<quill::Camera>().Configure(
            {CAMERA_HALF_HEIGHT, 0.0f, quill::CameraRole::Base, {}, quill::Color{0.45f, 0.78f, 0.86f, 1.0f}});
        quill::Node& background = world.CreateNode("Background", nullptr, scene);
        background.SetLocalPosition(glm::vec3{center, 0.0f});
        background.SetLocalScale(glm::vec3{1.6f, 1.6f, 1.0f});
        quill::SpriteRenderer& island = background.AddComponent<quill::SpriteRenderer>();
        island.SetSprite("Backgrounds/island");
        island.SetSortingOrder(BACKGROUND_ORDER);
        effects = std::make_unique<PowerUpShotEffects>(*container);
    }
    void TearDown() override {
        effects.reset();
        if (container) {
            container->Teardown();
            container.reset();
        }
        CloseOffscreen();
        std::filesystem::remove_all(content);
    }

    quill::Image DrawFrames(int count) {
        quill::Image frame = Draw();
        for (int i = 1; i < count; ++i) {
            frame = Draw();
        }
        return frame;
    }
    void Save(const quill::Image& frame, const std::string& what) const {
        const auto shot = std::filesystem::temp_directory_path() / ("quill-powerup-" + what + ".png");
        ASSERT_TRUE(quill::SdlImageCodec{}.SavePng(frame, shot));
        std::cout << what << " saved to " << shot.string() << "\n";
    }
    /// How many samples of a ring around a world point differ between two frames by more than a little.
    double ChangedShare(const quill::Image& before, const quill::Image& after, glm::vec2 centre,
                        float innerRadius, float outerRadius) const {
        constexpr int SAMPLES = 240;
        constexpr int MIN_CHANGE = 40;
        int changed = 0;
        for (int i = 0; i < SAMPLES; ++i) {
            const float angle = static_cast<float>(i) * 2.39996f; // the golden angle spreads the samples
            const float radius = innerRadius + (outerRadius - innerRadius) * static_cast<float>(i) / SAMPLES;
            const glm::vec2 point = centre + radius * glm::vec2{std::cos(angle), std::sin(angle)};
            const std::uint8_t* a = PixelAt(before, point);
            const std::uint8_t* b = PixelAt(after, point);
            changed += std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > MIN_CHANGE;
        }
        return static_cast<double>(changed) / SAMPLES;
    }
    const std::uint8_t* PixelAt(const quill::Image& frame, glm::vec2 world) const {
        const float pixelsPerUnit = static_cast<float>(frame.height) / (2.0f * CAMERA_HALF_HEIGHT);
        const int x =
            static_cast<int>(static_cast<float>(frame.width) * 0.5f + (world.x - center.x) * pixelsPerUnit);
        const int y =
            static_cast<int>(static_cast<float>(frame.height) * 0.5f - (world.y - center.y) * pixelsPerUnit);
        return frame.At(x, y);
    }
    glm::vec2 CellCenter(BoardIndex index) { return Get<ICellsDataProvider>().BoardIndexToPosition(index); }
    BubbleViewBase& BubbleAt(BoardIndex index) { return *Get<ICellsDataProvider>().GetBubble(index); }

    std::filesystem::path content;
    glm::vec2 center{0.0f};
    std::unique_ptr<PowerUpShotEffects> effects;
};

TEST_F(PowerUpEffectsRenderTest, TheFireLeavesATrailOfFlameThatBurnsOut) {
    const quill::Image rest = DrawFrames(3);
    // A bubble carried up the open field, as the fire bubble flies, every frame a fifth of a cell.
    BubbleViewBase& flier = BubbleAt({4, 4});
    const glm::vec2 from = CellCenter({4, 0});
    for (int step = 0; step < 16; ++step) {
        flier.SetPosition(
            glm::vec3{from + glm::vec2{0.0f, 0.2f * CELL_SIZE * static_cast<float>(step)}, 0.0f});
        effects->EmitFireTrail(flier);
        Draw();
    }
    const quill::Image burning = Draw();
    Save(burning, "fire-trail");
    EXPECT_GT(ChangedShare(rest, burning, from + glm::vec2{0.0f, 2.0f * CELL_SIZE}, 0.0f, 0.3f * CELL_SIZE),
              0.3)
        << "flames stand along the path behind the bubble";
    flier.SetPosition(glm::vec3{CellCenter({4, 4}), 0.0f});
    const quill::Image after = DrawFrames(80);
    EXPECT_LT(ChangedShare(rest, after, from + glm::vec2{0.0f, 2.0f * CELL_SIZE}, 0.0f, 0.3f * CELL_SIZE),
              0.05)
        << "and burn out";
    EXPECT_TRUE(BoardViewsScene::errors.empty()) << ::testing::PrintToString(BoardViewsScene::errors);
}

TEST_F(PowerUpEffectsRenderTest, TheIceBurstSpreadsToItsReachThenShatters) {
    const quill::Image rest = DrawFrames(3);
    // The ice bubble landed in the field below the bubbles.
    BubbleViewBase& ice = BubbleAt({4, 4});
    const glm::vec2 centre = CellCenter({4, 3});
    ice.SetPosition(glm::vec3{centre, 0.0f});
    effects->PlayIceBurst(ice);
    const quill::Image frozen = DrawFrames(40);
    Save(frozen, "ice-frozen");
    // The frost ring stands at the reach of four cells and a half.
    EXPECT_GT(ChangedShare(rest, frozen, centre, 4.3f * CELL_SIZE, 4.6f * CELL_SIZE), 0.4);
    // Below it lies the open sea, which nothing else changes: the frost stops short of six cells.
    EXPECT_LT(ChangedShare(rest, frozen, centre - glm::vec2{0.0f, 6.0f * CELL_SIZE}, 0.0f, 0.3f * CELL_SIZE),
              0.05);
    const quill::Image shattering = DrawFrames(25);
    Save(shattering, "ice-shattering");
    ice.SetPosition(glm::vec3{CellCenter({4, 4}), 0.0f});
    const quill::Image after = DrawFrames(60);
    EXPECT_LT(ChangedShare(rest, after, centre, 0.0f, 4.6f * CELL_SIZE), 0.05) << "nothing is left of it";
    EXPECT_TRUE(BoardViewsScene::errors.empty()) << ::testing::PrintToString(BoardViewsScene::errors);
}

TEST_F(PowerUpEffectsRenderTest, TheRainbowWaveSparklesOnEachTargetAsItPasses) {
    const quill::Image rest = DrawFrames(3);
    // Landed in the field; one target two cells away, one 6.4 cells away.
    BubbleViewBase& destroyer = BubbleAt({4, 4});
    destroyer.SetPosition(glm::vec3{CellCenter({4, 3}), 0.0f});
    const glm::vec3 near{CellCenter({4, 5}), 0.0f};
    const glm::vec3 far{CellCenter({0, 8}), 0.0f};
    effects->PlayColorWave(destroyer, {near, far});
    const quill::Image early = DrawFrames(25);
    Save(early, "color-wave");
    EXPECT_GT(ChangedShare(rest, early, glm::vec2{near}, 0.0f, 0.3f * CELL_SIZE), 0.3)
        << "the near target sparkles";
    EXPECT_LT(ChangedShare(rest, early, glm::vec2{far}, 0.0f, 0.2f * CELL_SIZE), 0.3)
        << "the far one not yet";
    const quill::Image later = DrawFrames(30);
    Save(later, "color-wave-later");
    EXPECT_GT(ChangedShare(rest, later, glm::vec2{far}, 0.0f, 0.3f * CELL_SIZE), 0.3) << "then the far one";
    destroyer.SetPosition(glm::vec3{CellCenter({4, 4}), 0.0f});
    const quill::Image after = DrawFrames(100);
    EXPECT_LT(ChangedShare(rest, after, CellCenter({4, 4}), 0.0f, 4.0f * CELL_SIZE), 0.05) << "and is gone";
    EXPECT_TRUE(BoardViewsScene::errors.empty()) << ::testing::PrintToString(BoardViewsScene::errors);
}

} // namespace
} // namespace quillmoor::testing
