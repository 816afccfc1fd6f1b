#include "engine/animation/AnimationClip.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/ingame/bubbles/BoardViewsFixture.h"
#include "ingame/board/bubbles/BombBubbleViews.h"
#include "ingame/board/bubbles/NormalBubbleView.h"
#include "platform/desktop/SdlImageCodec.h"
#include "support/OffscreenGame.h"

#include <cmath>
#include <functional>
#include <iostream>

#include <unistd.h>

namespace quillmoor::testing {
namespace {

constexpr glm::ivec2 WINDOW{540, 960};
constexpr float CAMERA_HALF_HEIGHT = 8.9f;
constexpr float CELL_SIZE = 1.2f;
constexpr quill::Microseconds FRAME{10'000};
constexpr int BACKGROUND_ORDER = -100;

constexpr char BOARD[] = "^- ^- ^- x- ^- ^- ^-\n"
                         ".G .P .B x- .Y .G .P\n"
                         ".B .Y .G .P .B .Y .G\n"
                         ".P .G gB .Y lK .P .B\n"
                         ".Y .B .P .G .Y .B .Y\n"
                         "_- .P .Y .B .G .P _-\n"
                         "_- _- s- s- s- _- _-\n";

/// The board's views drawn by the real renderer on SDL's offscreen driver: tiles, cells and bubbles at
/// rest, then in the middle of their explosions.
class BoardViewsRenderTest : public ::testing::Test,
                             protected quill::testkit::OffscreenGame,
                             public BoardViewsScene {
protected:
    void SetUp() override {
        const auto baked = BakedContent();
        if (!baked) {
            GTEST_SKIP() << "QUILL_CONTENT_DIR names no baked content; build quill_content first";
        }
        content = quill::testkit::UniqueTempFolder("quill-board-render");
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
    }
    void TearDown() override {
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
        const auto shot = std::filesystem::temp_directory_path() / ("quill-board-" + what + ".png");
        ASSERT_TRUE(quill::SdlImageCodec{}.SavePng(frame, shot));
        std::cout << what << " saved to " << shot.string() << "\n";
    }
    /// The pixel under a world point, on a frame read rows from the top.
    const std::uint8_t* PixelAt(const quill::Image& frame, glm::vec2 world) const {
        const float pixelsPerUnit = static_cast<float>(frame.height) / (2.0f * CAMERA_HALF_HEIGHT);
        const int x =
            static_cast<int>(static_cast<float>(frame.width) * 0.5f + (world.x - center.x) * pixelsPerUnit);
        const int y =
            static_cast<int>(static_cast<float>(frame.height) * 0.5f - (world.y - center.y) * pixelsPerUnit);
        return frame.At(x, y);
    }
    glm::vec2 CellCenter(BoardIndex index) { return Get<ICellsDataProvider>().BoardIndexToPosition(index); }
    template <class T>
    T& BubbleAt(BoardIndex index) {
        return *dynamic_cast<T*>(Get<ICellsDataProvider>().GetBubble(index));
    }

    std::filesystem::path content;
    glm::vec2 center{0.0f};
};

/// How many pixels of a ring around a world point differ between two frames by more than a little.
double ChangedShare(const quill::Image& before, const quill::Image& after,
                    const std::function<const std::uint8_t*(const quill::Image&, glm::vec2)>& pixelAt,
                    glm::vec2 centre, float innerRadius, float outerRadius) {
    constexpr int SAMPLES = 240;
    constexpr int MIN_CHANGE = 40;
    int changed = 0;
    for (int i = 0; i < SAMPLES; ++i) {
        const float angle = static_cast<float>(i) * 2.39996f; // the golden angle spreads the samples evenly
        const float radius = innerRadius + (outerRadius - innerRadius) * static_cast<float>(i) / SAMPLES;
        const glm::vec2 point = centre + radius * glm::vec2{std::cos(angle), std::sin(angle)};
        const std::uint8_t* a = pixelAt(before, point);
        const std::uint8_t* b = pixelAt(after, point);
        changed += std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > MIN_CHANGE;
    }
    return static_cast<double>(changed) / SAMPLES;
}

TEST_F(BoardViewsRenderTest, TheBoardDrawsItsBubblesOnTilesAndItsExplosionsOnTop) {
    const quill::Image rest = DrawFrames(3);
    Save(rest, "rest");
    // Below its glyph a bubble shows its own colour: blue at (0, 4), yellow at (0, 2).
    const glm::vec2 belowGlyph{0.0f, -0.36f * CELL_SIZE};
    const std::uint8_t* blue = PixelAt(rest, CellCenter({0, 4}) + belowGlyph);
    EXPECT_GT(blue[2], blue[0] + 40);
    const std::uint8_t* yellow = PixelAt(rest, CellCenter({0, 2}) + belowGlyph);
    EXPECT_GT(yellow[0], yellow[2] + 40);
    EXPECT_GT(yellow[1], yellow[2] + 40);
    // A fill cell's corner shows the tiles' dark inside, a non-fill cell's the sky or the island.
    const std::uint8_t* tile = PixelAt(rest, CellCenter({0, 6}));
    EXPECT_LT(tile[0] + tile[1] + tile[2], 3 * 110);

    const auto pixelAt = [this](const quill::Image& frame, glm::vec2 world) { return PixelAt(frame, world); };
    const glm::vec2 popped = CellCenter({1, 4});
    quill::Task<> pop = BubbleAt<NormalBubbleView>({1, 4}).AnimateExplosionAsync(ExplosionTrigger::MATCH);
    const quill::Image popping = DrawFrames(12);
    Save(popping, "pop");
    EXPECT_GT(ChangedShare(rest, popping, pixelAt, popped, 0.55f * CELL_SIZE, 1.0f * CELL_SIZE), 0.15)
        << "the pop's ring and sparks show around the bubble";

    std::vector<quill::Task<>> explosions;
    explosions.push_back(BubbleAt<NormalBubbleView>({4, 5}).AnimateExplosionAsync(ExplosionTrigger::FIRE));
    explosions.push_back(BubbleAt<NormalBubbleView>({6, 4}).AnimateExplosionAsync(ExplosionTrigger::ICE));
    explosions.push_back(
        BubbleAt<NormalBubbleView>({2, 2}).AnimateExplosionAsync(ExplosionTrigger::COLOR_DESTROYER));
    auto* bomb = factory->CreateBombBubble(BoardIndex{4, 1}, BombType::LARGE);
    ASSERT_NE(bomb, nullptr);
    explosions.push_back(bomb->AnimateExplosionAsync());
    const quill::Image bursting = DrawFrames(10);
    Save(bursting, "bursting");
    // The large blast stays within its reach of two cells and a half.
    const glm::vec2 bombCentre = CellCenter({4, 1});
    EXPECT_GT(ChangedShare(rest, bursting, pixelAt, bombCentre, 0.5f * CELL_SIZE, 1.5f * CELL_SIZE), 0.5);
    EXPECT_LT(ChangedShare(rest, bursting, pixelAt, CellCenter({0, 5}), 0.0f, 0.4f * CELL_SIZE), 0.1);

    DrawFrames(90);
    EXPECT_TRUE(pop.IsDone());
    for (const quill::Task<>& explosion : explosions) {
        EXPECT_TRUE(explosion.IsDone());
    }
    EXPECT_TRUE(BoardViewsScene::errors.empty()) << ::testing::PrintToString(BoardViewsScene::errors);
}

} // namespace
} // namespace quillmoor::testing
