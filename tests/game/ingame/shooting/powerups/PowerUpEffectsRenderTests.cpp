#include "game/ingame/bubbles/BoardViewsRenderFixture.h"
#include "ingame/shooting/powerups/PowerUpShotEffects.h"

#include <memory>

namespace quillmoor::testing {
namespace {

constexpr float CELL_SIZE = 1.0f;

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
class PowerUpEffectsRenderTest : public BoardViewsRenderFixture {
protected:
    void SetUp() override {
        StartBoard(BOARD, CELL_SIZE, "powerup");
        if (!IsSkipped()) {
            effects = std::make_unique<PowerUpShotEffects>(*container);
        }
    }
    void TearDown() override {
        effects.reset();
        BoardViewsRenderFixture::TearDown();
    }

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
