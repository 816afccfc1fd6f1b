/*
 * Plays whole power-up shots in a loaded level and checks which cells explode, where the bubble
 * ends up and when the explosion comes. A test first loads the level and arms the shooter, then
 * presses and releases above the barrel, then runs frames until the shot is over. The explosion
 * handler connected while arming fills a shared list, but just while the recording flag is up,
 * from the press to the end of the shot. The helpers hold fatal assertions that leave the helper
 * alone, so tests wrap the calls in ASSERT_NO_FATAL_FAILURE to stop as well.
 */
#include "../../BoardFixture.h"
#include "engine/render/Camera.h"
#include "ingame/board/cells/ICellsDataProvider.h"
#include "ingame/board/explosions/IExplosionsActionsService.h"
#include "ingame/level/moves/IUserMovesDataProvider.h"
#include "ingame/shooting/IUserShooterManager.h"
#include "master/shell/cameras/GameCamera.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace quillmoor::testing {
namespace {

using Cells = std::vector<BoardIndex>;

// Bounds the waiting loops, so that a condition that never comes true fails the test instead of
// hanging it.
constexpr int MAX_FRAMES = 2000;

// Fixes everything but the power character and the grid, so the cases differ in those two alone.
// The mission asks for 500 bubbles, while the largest expected blast here takes 31 cells.
std::string Level(PcType pc, const std::string& grid) {
    return "level: 1\ndifficulty: SIMPLE\npc: " + std::string{quill::EnumName(pc)} +
           "\ncolors: G P B Y\nmoves: 20\nmission: EXPLODE_ANY 500\ngrid:\n" + grid;
}

/// Every bubble cell of the columns and rows given.
Cells Block(int firstColumn, int lastColumn, int firstRow, int lastRow) {
    Cells cells;
    // Both ends are included: columns 1 to 3 and rows 3 to 5 give nine cells, from (1, 3) to (3,
    // 5).
    for (int x = firstColumn; x <= lastColumn; ++x) {
        for (int y = firstRow; y <= lastRow; ++y) {
            cells.emplace_back(x, y);
        }
    }
    return cells;
}

// Explosions are recorded in the order they happen, so both sides are put in one order before they
// are compared. Sorting has to come first, because std::unique drops just neighbouring repeats. A
// cell recorded twice therefore counts once.
Cells Sorted(Cells cells) {
    std::sort(cells.begin(), cells.end(),
              [](BoardIndex a, BoardIndex b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
    return cells;
}

/// Checkered top rows, so that nothing the shot leaves behind can match, over an open field.
const std::string FIRE_GRID = "^B ^Y ^B ^Y ^B\n"
                              ".Y .B .Y .B .Y\n"
                              ".B .Y .B .Y .B\n"
                              "_- _- _- _- _-\n"
                              "_- _- _- _- _-\n"
                              "_- s- s- s- _-\n";

/// Wide enough for the ice reach to end inside every row.
const std::string ICE_GRID = "^B ^Y ^B ^Y ^B ^Y ^B ^Y ^B ^Y ^B\n"
                             ".Y .B .Y .B .Y .B .Y .B .Y .B .Y\n"
                             ".B .Y .B .Y .B .Y .B .Y .B .Y .B\n"
                             ".Y .B .Y .B .Y .B .Y .B .Y .B .Y\n"
                             "_- _- _- _- _- _- _- _- _- _- _-\n"
                             "_- _- _- _- _- _- _- _- _- _- _-\n"
                             "_- _- _- _- s- s- s- _- _- _- _-\n";

/// Straight up from the shooter the path first meets the blue of (2, 3).
const std::string COLOR_GRID = "^G ^P ^B ^Y ^G\n"
                               ".B .G .Y .P .B\n"
                               ".P .Y .B .G .Y\n"
                               "_- _- _- _- _-\n"
                               "_- _- _- _- _-\n"
                               "_- s- s- s- _-\n";

/// As the colour grid with keys, the first of them straight up from the shooter.
const std::string KEY_GRID = "^G ^P ^B ^Y ^G\n"
                             ".B .K .Y .P .K\n"
                             ".P .Y .K .G .Y\n"
                             "_- _- _- _- _-\n"
                             "_- _- _- _- _-\n"
                             "_- s- s- s- _-\n";

/// A level whose power character's bubble is loaded, shot straight up from the barrel, with every
/// explosion recorded by the cell it happened in until the shot has ended.
class PowerUpShotTest : public BoardFixture {
protected:
    IUserShooterManager& Shooter() { return Get<IUserShooterManager>(); }
    ICellsDataProvider& Board() { return Get<ICellsDataProvider>(); }

    // The condition is tested before each frame, so one that already holds costs no frame. The
    // last test after the loop lets a condition met by the final frame count.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames = MAX_FRAMES) {
        for (int frame = 0; frame < maxFrames && !condition(); ++frame) {
            Frame();
        }
        return condition();
    }

    void LoadArmed(PcType pc, const std::string& grid) {
        LoadLevel(Level(pc, grid));
        // Until the level set-up starts the shooter, start it as the set-up will.
        if (Shooter().PcType() == PcType::NONE) {
            Shooter().Init(pc);
        }
        ASSERT_TRUE(RunUntil([this] { return Shooter().IsReadyToShot(); }))
            << ::testing::PrintToString(errors);
        Shooter().SetIsPcOnPowerUp(true);
        // Asking for the power-up does not mean it is loaded yet. The barrel may be empty for a
        // while, hence the null check, and the shooter has to be ready again before a press can
        // shoot.
        ASSERT_TRUE(RunUntil([this, pc] {
            const BubbleStateData* loaded = Shooter().PreShotBubble();
            return loaded != nullptr && loaded->ActivePowerUp == pc && Shooter().IsReadyToShot();
        })) << ::testing::PrintToString(errors);
        Get<IExplosionsActionsService>().OnExplosion().connect([this](BubbleStateData& bubble) {
            if (recording) {
                // The cell is read inside the handler, while the explosion is being reported,
                // since the bubble may have left the board by the end of the shot.
                exploded.push_back(Board().GetBubbleIndex(bubble));
            }
        });
    }

    /// Presses and releases straight above the barrel's anchor.
    void ShootStraightUp() {
        const glm::vec2 anchor = Shooter().PreShotBubblePosition();
        // Three cells straight above the anchor, so the aim has no sideways part. The point is
        // then turned into screen coordinates, which is what the pointer events carry.
        const glm::vec2 above = anchor + glm::vec2{0.0f, 3.0f * Board().CellSize()};
        const glm::vec2 screen{Get<IGameCamera>().Camera()->WorldToScreenPoint(glm::vec3{above, 0.0f})};
        recording = true;
        Pointer(quill::InputEventType::PointerDown, screen);
        // A frame runs between press and release so that the two are handled as separate steps of
        // one touch.
        Frame();
        Pointer(quill::InputEventType::PointerUp, screen);
        Frame();
        ASSERT_TRUE(Shooter().IsDuringShooting()) << "the release shot the power-up";
    }

    void RunShotToItsEnd() {
        ASSERT_TRUE(RunUntil([this] { return !Shooter().IsDuringShooting(); }));
        // The move can outlast the shot, and what explodes after this point is not the power-up's
        // own reach.
        recording = false;
    }

    bool recording = false;
    Cells exploded;
};

struct ShotCase {
    // Used as the end of the test's name, so it must be unique in its suite and hold nothing but
    // letters, digits and underscores.
    const char* name;
    PcType pc;
    const std::string* grid;
    Cells exploded;
};

class PowerUpShotExplodes : public PowerUpShotTest, public ::testing::WithParamInterface<ShotCase> {};

TEST_P(PowerUpShotExplodes, TheCellsItsPowerReaches) {
    const ShotCase& test = GetParam();
    ASSERT_NO_FATAL_FAILURE(LoadArmed(test.pc, *test.grid));
    ASSERT_NO_FATAL_FAILURE(ShootStraightUp());
    ASSERT_NO_FATAL_FAILURE(RunShotToItsEnd());
    // For ice and the colour destroyer the expected cells include the one where the shot itself
    // landed, such as (2, 2) under the blue of (2, 3).
    EXPECT_EQ(Sorted(exploded), Sorted(test.exploded));
    EXPECT_FALSE(Shooter().OnPower()) << "the power-up is spent";
    // Waiting for the move to finish lets the check below also catch errors logged after the shot.
    EXPECT_TRUE(RunUntil([this] { return !Get<IUserMovesDataProvider>().IsDuringMove(); }));
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
}

// Joins without removing repeats or sorting; Sorted does both before the comparison.
Cells Plus(Cells cells, const Cells& more) {
    cells.insert(cells.end(), more.begin(), more.end());
    return cells;
}

// The ice lands in (5, 2); a row dy above it keeps the columns with dx * dx + dy * dy < 4.5 * 4.5.
const Cells ICE_REACH = Plus(Plus(Plus(Block(1, 9, 3, 4), Block(2, 8, 5, 5)), Block(3, 7, 6, 6)), {{5, 2}});

INSTANTIATE_TEST_SUITE_P(
    PowerUps, PowerUpShotExplodes,
    ::testing::Values(
        // The flame burns the columns either side of its own all the way up, bubbles and portals alike.
        ShotCase{"FireBurnsItsColumnAndTheTwoBesideIt", PcType::FIRE, &FIRE_GRID, Block(1, 3, 3, 5)},
        ShotCase{"IceTakesEveryBubbleWithinItsReach", PcType::MISSILE, &ICE_GRID, ICE_REACH},
        ShotCase{"ColourDestroyerTakesEveryBubbleOfTheBlueItMet",
                 PcType::COLOR_DESTROYER,
                 &COLOR_GRID,
                 {{2, 2}, {0, 4}, {2, 3}, {2, 5}, {4, 4}}},
        ShotCase{"ColourDestroyerTakesEveryKeyWhenItMetOne",
                 PcType::COLOR_DESTROYER,
                 &KEY_GRID,
                 {{2, 2}, {1, 4}, {2, 3}, {4, 4}}}),
    [](const auto& info) { return std::string{info.param.name}; });

TEST_F(PowerUpShotTest, TheFireBubbleNeverLandsAndGoesBackToThePool) {
    ASSERT_NO_FATAL_FAILURE(LoadArmed(PcType::FIRE, FIRE_GRID));
    // Taken before the shot, because afterwards the barrel no longer leads to this bubble.
    BubbleStateData* const fire = Shooter().PreShotBubble();
    ASSERT_NO_FATAL_FAILURE(ShootStraightUp());
    ASSERT_NO_FATAL_FAILURE(RunShotToItsEnd());
    EXPECT_EQ(fire->LifeCycle, BubbleLifeCycleType::BUBBLES_FACTORY);
    // Compares addresses, so a different bubble with equal contents would not be mistaken for it.
    EXPECT_EQ(Board().GetBubbleState([fire](const BubbleStateData& bubble) { return &bubble == fire; }),
              nullptr);
}

TEST_F(PowerUpShotTest, TheColourDestroyerExplodesATenthOfASecondAfterItLandsWhileTheShotStillRuns) {
    ASSERT_NO_FATAL_FAILURE(LoadArmed(PcType::COLOR_DESTROYER, COLOR_GRID));
    BubbleStateData* const destroyer = Shooter().PreShotBubble();
    ASSERT_NO_FATAL_FAILURE(ShootStraightUp());
    ASSERT_TRUE(RunUntil([&] { return destroyer->LifeCycle == BubbleLifeCycleType::BOARD; }));
    // Game time at the first frame end where the bubble is seen on the board; the wait is measured
    // from here.
    const quill::Microseconds landed = engine->GetTime().GameTime();
    int frames = 0;
    while (exploded.empty() && frames < MAX_FRAMES) {
        EXPECT_TRUE(Shooter().IsDuringShooting()) << "the shot is still in flight while it waits";
        Frame();
        ++frames;
    }
    const quill::Microseconds waited = engine->GetTime().GameTime() - landed;
    EXPECT_GE(waited, quill::Milliseconds{100});
    // Time is read between frames, so both the landing and the explosion can be seen late. With a
    // frame step of 10 ms, for example, 100 to 120 ms would pass.
    EXPECT_LE(waited, quill::Milliseconds{100} + 2 * frameStep);
}

} // namespace
} // namespace quillmoor::testing
