#include "engine/animation/AnimationClip.h"
#include "game/ingame/bubbles/BoardViewsRenderFixture.h"
#include "ingame/board/bubbles/BombBubbleViews.h"
#include "ingame/board/bubbles/NormalBubbleView.h"

#include <cmath>

namespace quillmoor::testing {
namespace {

constexpr float CELL_SIZE = 1.2f;

constexpr char BOARD[] = "^- ^- ^- x- ^- ^- ^-\n"
                         ".G .P .B x- .Y .G .P\n"
                         ".B .Y .G .P .B .Y .G\n"
                         ".P .G gB .Y lK .P .B\n"
                         ".Y .B .P .G .Y .B .Y\n"
                         "_- .P .Y .B .G .P _-\n"
                         "_- _- s- s- s- _- _-\n";

/// The board's views drawn by the real renderer on SDL's offscreen driver: tiles, cells and bubbles at
/// rest, then in the middle of their explosions.
class BoardViewsRenderTest : public BoardViewsRenderFixture {
protected:
    void SetUp() override { StartBoard(BOARD, CELL_SIZE, "board"); }
};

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

    const glm::vec2 popped = CellCenter({1, 4});
    quill::Task<> pop = BubbleAt<NormalBubbleView>({1, 4}).AnimateExplosionAsync(ExplosionTrigger::MATCH);
    const quill::Image popping = DrawFrames(12);
    Save(popping, "pop");
    EXPECT_GT(ChangedShare(rest, popping, popped, 0.55f * CELL_SIZE, 1.0f * CELL_SIZE), 0.15)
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
    EXPECT_GT(ChangedShare(rest, bursting, bombCentre, 0.5f * CELL_SIZE, 1.5f * CELL_SIZE), 0.5);
    EXPECT_LT(ChangedShare(rest, bursting, CellCenter({0, 5}), 0.0f, 0.4f * CELL_SIZE), 0.1);

    DrawFrames(90);
    EXPECT_TRUE(pop.IsDone());
    for (const quill::Task<>& explosion : explosions) {
        EXPECT_TRUE(explosion.IsDone());
    }
    EXPECT_TRUE(BoardViewsScene::errors.empty()) << ::testing::PrintToString(BoardViewsScene::errors);
}

} // namespace
} // namespace quillmoor::testing
