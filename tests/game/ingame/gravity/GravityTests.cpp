#include "core/FillableCells.h"
#include "core/LevelText.h"
#include "engine/content/DataValue.h"
#include "engine/content/Record.h"
#include "game/ingame/gravity/GravityBoard.h"
#include "ingame/board/gravity/BoardGravitySettings.h"

#include <filesystem>

#include <gtest/gtest.h>

namespace quillmoor::testing {
namespace {

class GravityTest : public ::testing::Test, public GravityBoard {};

struct SettleCase {
    const char* name;
    const char* grid;
    const char* settled;
};

class GravitySettleTest : public GravityTest, public ::testing::WithParamInterface<SettleCase> {};

// Every case settles within the frame budget; the ones marked "mend" hung before.
TEST_P(GravitySettleTest, TheBoardComesToRestAsExpected) {
    Load(GetParam().grid);
    ASSERT_TRUE(Settle()) << "the board never settled:\n" << BoardText();
    EXPECT_EQ(BoardText(), GetParam().settled);
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
    EXPECT_TRUE(ReservationFaults().empty()) << ::testing::PrintToString(ReservationFaults());
}

INSTANTIATE_TEST_SUITE_P(
    Boards, GravitySettleTest,
    ::testing::Values(
        // Straight falls, and portals refill until every fill cell holds a bubble.
        SettleCase{"StraightFallAndRefill", "^- ^-\n.G .-\n.- .P\n", "YY\nYY\nGP\n"},
        // Under a non-fill cell the bubble comes diagonally; in the left half of the board the
        // upper-right neighbour goes first, in the right half the upper-left one.
        SettleCase{"DiagonalPrefersRightOnTheLeftHalf", "^- _- ^-\n.G _- .P\n.B .- .B\n", "Y.Y\nG.Y\nBPB\n"},
        SettleCase{"DiagonalPrefersLeftOnTheRightHalf", "^- ^- ^- _- ^-\n.B .B .G _- .P\n.B .B .B .- .B\n",
                   "YYY.Y\nBBY.P\nBBBGB\n"},
        // Mend: the cell above is an unfillable top-row fill cell, so the upward scan runs out of rows
        // without getting stuck; the diagonals must still be tried.
        SettleCase{"DiagonalAfterAScanThatRanOutOfRows", "^- .- ^-\n.G .- .P\n", "Y.Y\nGYP\n"},
        // Mend: the only diagonal road is a hover cell, which never passes bubbles sideways; the cell
        // under it cannot get filled and must not keep the board unsettled.
        SettleCase{"AHoverCellOpensNoDiagonalRoad", "^- _- _-\nl- _- _-\n.G .- _-\n", "Y..\n...\nG..\n"},
        // A stack of two hover cells passes bubbles down to the first normal cell, and closes once
        // that cell is full.
        SettleCase{"BubblesPassThroughHoverCells", "^-\nl-\np-\n.-\n", "Y\n.\n.\nY\n"}),
    [](const ::testing::TestParamInfo<SettleCase>& info) { return std::string{info.param.name}; });

TEST_F(GravityTest, ABubbleTwoCellsAboveAnEmptyCellWaitsForTheCellBetween) {
    Load("^-\n.G\n.-\n.-\n");
    Get<IFallingBubblesActionsService>().CalculateBubblesMovementTarget();
    const BubbleStateData& bubble = *Get<ICellsDataProvider>().GetBubbleState(BoardIndex{0, 2});
    EXPECT_EQ(bubble.MovingTarget, (BoardIndex{0, 1}))
        << "it heads for the cell right under it, not the lowest";
    ASSERT_TRUE(Settle());
    EXPECT_EQ(BoardText(), "Y\nY\nY\nG\n");
}

TEST_F(GravityTest, ABubbleAcceleratesFromTheInitialSpeedAndLandsExactlyOnTheCentre) {
    Load("^-\n.G\n.-\n");
    BubbleStateData& bubble = *Get<ICellsDataProvider>().GetBubbleState(BoardIndex{0, 1});
    BoardFrame();
    // 10 ms frames: the first step is at the initial speed.
    EXPECT_FLOAT_EQ(bubble.CurrentMovementSpeed, gravitySettings.MovingInitialSpeed);
    EXPECT_FLOAT_EQ(bubble.Position.y, 1.5f - 0.01f * gravitySettings.MovingInitialSpeed);
    BoardFrame();
    EXPECT_FLOAT_EQ(bubble.CurrentMovementSpeed,
                    gravitySettings.MovingInitialSpeed + 0.01f * gravitySettings.AccelRatePerSec);
    for (int frame = 0; frame < 100 && bubble.IsMovingInitiate; ++frame) {
        BoardFrame();
    }
    EXPECT_EQ(bubble.Position, (glm::vec3{0.5f, 0.5f, 0.0f}));
    EXPECT_FALSE(bubble.IsMoving);
    EXPECT_EQ(Get<ICellsDataProvider>().GetCell(BoardIndex{0, 0})->ComingBubble, nullptr);
    EXPECT_NE(std::find(checked.begin(), checked.end(), BoardIndex{0, 0}), checked.end())
        << "the arrival is queued for the explosion check";
}

TEST_F(GravityTest, AnEmptyPortalInTheFirstDiagonalIsMarkedAndTheOtherDiagonalIsNotTried) {
    // (1, 0) prefers its upper-right neighbour, an empty portal; the bubble up-left must stay.
    Load(".G _- ^-\n.B .- .B\n");
    Get<IFallingBubblesActionsService>().CalculateBubblesMovementTarget();
    const auto& cells = Get<ICellsDataProvider>();
    EXPECT_TRUE(cells.GetCell(BoardIndex{2, 1})->IsPortalCellRequiredBubble);
    EXPECT_FALSE(cells.GetBubbleState(BoardIndex{0, 1})->IsMovingInitiate);
}

// Mend: a shot bubble rides down beside the bubble it hangs on, but never into the shooter's cells.
TEST_F(GravityTest, ALandedShotBubbleRidesWithItsContraButNotIntoTheShooterArea) {
    struct Case {
        const char* grid;
        const char* settled;
    };
    for (const Case& c :
         {Case{"^- ^-\n.G _-\n.- _-\n", "YY\nY.\nGP\n"}, Case{"^- ^-\n.G _-\n.- s-\n", "YY\nYP\nG.\n"}}) {
        SCOPED_TRACE(c.grid);
        Load(c.grid);
        BubbleViewBase& shot = Put({1, 1}, BubbleType::NORMAL, BubbleColor::PINK);
        Get<IFallingBubblesActionsService>().StickUserMoveBubble(shot);
        const BubbleStateData* contra = shot.StateData().ContraBubble;
        ASSERT_NE(contra, nullptr);
        EXPECT_EQ(contra->Color, BubbleColor::GREEN);
        ASSERT_TRUE(Settle()) << BoardText();
        EXPECT_EQ(BoardText(), c.settled);
        EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
        EXPECT_TRUE(ReservationFaults().empty()) << ::testing::PrintToString(ReservationFaults());
        container->Teardown();
        container.reset();
        errors.clear();
    }
}

TEST_F(GravityTest, AnExplodingBubbleStopsWhereItIsAndLetsItsRidersGo) {
    Load("^- ^-\n.G _-\n.- _-\n");
    BubbleViewBase& shot = Put({1, 1}, BubbleType::NORMAL, BubbleColor::PINK);
    Get<IFallingBubblesActionsService>().StickUserMoveBubble(shot);
    BubbleStateData& contra = *shot.StateData().ContraBubble;
    BoardFrame();
    BoardFrame();
    ASSERT_TRUE(contra.IsMoving);
    explosionEvent(contra);
    EXPECT_FALSE(contra.IsMoving);
    EXPECT_TRUE(contra.Stickies.empty());
    EXPECT_EQ(shot.StateData().ContraBubble, nullptr);
    EXPECT_EQ(contra.Position, (glm::vec3{0.5f, 1.5f, 0.0f})) << "put at the centre of the cell it is in";
    EXPECT_TRUE(ReservationFaults().empty()) << ::testing::PrintToString(ReservationFaults());
}

TEST_F(GravityTest, PortalsAskedInOneFrameAreRefilledOnceEachInTheLevelsOrder) {
    spawnColours = {BubbleColor::GREEN, BubbleColor::BLUE};
    Load("^- ^-\n.P .P\n");
    BoardFrame();
    const auto& cells = Get<ICellsDataProvider>();
    EXPECT_EQ(spawned, 2u);
    // The level lists its cells from the top row down, left to right.
    EXPECT_EQ(cells.GetCell(BoardIndex{0, 1})->ComingBubble->Color, BubbleColor::GREEN);
    EXPECT_EQ(cells.GetCell(BoardIndex{1, 1})->ComingBubble->Color, BubbleColor::BLUE);
    EXPECT_FALSE(cells.GetCell(BoardIndex{0, 1})->IsPortalCellRequiredBubble);
    BoardFrame();
    EXPECT_EQ(spawned, 2u) << "a reserved portal asks for nothing more";
}

TEST_F(GravityTest, ALeafCellCountsEachNewBubbleOnceAndAPooledStateSetUpAgainAsNew) {
    Load("^-\nl-\n.-\n");
    ASSERT_TRUE(Settle());
    const auto& leafs = Get<ICollectableLeafsDataProvider>();
    EXPECT_EQ(leafs.CollectedLeafsAmount(), 1) << "one bubble passed through";
    EXPECT_EQ(leafFlights.size(), 1u);

    // A bubble resting in the leaf cell is re-registered many times and counts once.
    BubbleViewBase& resting = Put({0, 1}, BubbleType::NORMAL, BubbleColor::GREEN);
    for (int i = 0; i < 5; ++i) {
        Get<ICellsActionsService>().SetGridDirty();
        Get<ICellsActionsService>().UpdateBubblesIndexes();
    }
    EXPECT_EQ(leafs.CollectedLeafsAmount(), 2);

    // Mend: the same pooled view set up again is a new bubble (new creation id) and counts again.
    Get<ICellsActionsService>().RemoveBubble(resting);
    resting.Setup(BubbleSetupData{BubbleType::NORMAL, BubbleLifeCycleType::SPAWNING, BoardIndex{0, 1},
                                  BubbleColor::BLUE},
                  ids(), resting.StateData().Position, 1.0f);
    SetBubbleLifeCycle(&resting, BubbleLifeCycleType::BOARD);
    EXPECT_EQ(leafs.CollectedLeafsAmount(), 3);
}

// Mend: a falling bubble that passes over a resting one must not take its place in the register.
TEST_F(GravityTest, AFallingBubbleNeverDisplacesARestingOneFromItsCell) {
    Load("^- ^-\n.- .-\n.G .-\n");
    BubbleViewBase& passing = Put({1, 1}, BubbleType::NORMAL, BubbleColor::PINK);
    passing.StateData().MovingTarget = {1, 0};
    passing.SetPosition({0.6f, 0.5f, 0.0f}); // over (0, 0), later in the board list
    Get<ICellsActionsService>().SetGridDirty();
    Get<ICellsActionsService>().UpdateBubblesIndexes();
    EXPECT_EQ(Get<ICellsDataProvider>().GetBubbleState(BoardIndex{0, 0})->Color, BubbleColor::GREEN);

    // Between two resting bubbles the later one in the board list stays registered.
    passing.StateData().MovingTarget = {-1, -1};
    Get<ICellsActionsService>().SetGridDirty();
    Get<ICellsActionsService>().UpdateBubblesIndexes();
    EXPECT_EQ(Get<ICellsDataProvider>().GetBubbleState(BoardIndex{0, 0})->Color, BubbleColor::PINK);
}

TEST_F(GravityTest, ReservationsAreHeldByOneBubbleAndBadOnesAreLogged) {
    Load("^- ^-\n.G .P\n");
    auto& cellsActions = Get<ICellsActionsService>();
    const auto& cells = Get<ICellsDataProvider>();
    BubbleStateData& green = *cells.GetBubbleState(BoardIndex{0, 0});
    BubbleStateData& pink = *cells.GetBubbleState(BoardIndex{1, 0});
    cellsActions.MarkTarget(green, {1, 1});
    cellsActions.MarkTarget(green, {1, 1});
    cellsActions.ReleaseTarget(pink, {1, 1});
    EXPECT_EQ(cells.GetCell(BoardIndex{1, 1})->ComingBubble, &green);
    cellsActions.MarkTarget(green, {5, 5});
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(
        errors[0].rfind("Can not mark a target for cell in index (1, 1), the target is already caught.", 0),
        0u);
    EXPECT_EQ(errors[1], "Can not mark a target index (5, 5) is not valid");
    cellsActions.RemoveBubble(*cells.GetBubble(green));
    EXPECT_EQ(cells.GetCell(BoardIndex{1, 1})->ComingBubble, nullptr) << "leaving the board gives it back";
    EXPECT_EQ(cells.GetCell(BoardIndex{0, 0})->Bubble, nullptr);
}

TEST_F(GravityTest, PointsMapToCellsWithHalvesToTheOddIndex) {
    Load("^- ^- ^- ^-\n.- .- .- .-\n");
    const auto& cells = Get<ICellsDataProvider>();
    EXPECT_EQ(cells.PositionToBoardIndex({2.5f, 1.5f}), (BoardIndex{2, 1})) << "a centre";
    EXPECT_EQ(cells.PositionToBoardIndex({2.0f, 0.5f}).x, 1) << "the line between columns 1 and 2";
    EXPECT_EQ(cells.PositionToBoardIndex({3.0f, 0.5f}).x, 3) << "the line between columns 2 and 3";
    EXPECT_EQ(cells.PositionToBoardIndex({0.0f, 0.5f}).x, -1) << "the left outer edge";
    EXPECT_EQ(cells.GetCell(glm::vec2{-0.001f, 0.5f}), nullptr);
    const std::vector<InGameCellStateBase*> corner = cells.GetNeighborsCells({0.5f, 0.5f, 0.0f});
    ASSERT_EQ(corner.size(), 2u);
    EXPECT_EQ(corner[0]->Index, (BoardIndex{0, 1})) << "Up first";
    EXPECT_EQ(corner[1]->Index, (BoardIndex{1, 0}));
    const auto& calculations = Get<IBoardCalculationsService>();
    EXPECT_EQ(calculations.IsOutOfBoard({-1.0f, -1.0f, 0.0f}), BoardLimitType::LEFT);
    EXPECT_EQ(calculations.IsOutOfBoard({9.0f, 9.0f, 0.0f}), BoardLimitType::RIGHT);
    EXPECT_EQ(calculations.IsOutOfBoard({1.5f, 9.0f, 0.0f}), BoardLimitType::UP);
}

TEST_F(GravityTest, OnlyTheColumnsStrictlyRightOfTheMiddlePreferTheirUpperLeftBubble) {
    for (const int columns : {9, 8}) {
        std::string row;
        for (int x = 0; x < columns; ++x) {
            row += x == 0 ? "^-" : " ^-";
        }
        Load(row + "\n");
        std::string priorities;
        for (int x = 0; x < columns; ++x) {
            priorities += Get<ICellsDataProvider>().GetCell(BoardIndex{x, 0})->IsPriorityLeft ? 'L' : 'r';
        }
        EXPECT_EQ(priorities, columns == 9 ? "rrrrrLLLL" : "rrrrrLLL") << columns << " columns";
    }
}

// The green bubble at (2, 1) has a non-fill cell on its right; the empty (3, 0) below that cell
// prefers it, so it is about to fall there unless (4, 1), two cells aside in its own row, can feed (3, 0).
TEST_F(GravityTest, ABubbleFallsDiagonallySoonOnlyWhenTheTargetsOtherUpperCellBlocks) {
    for (const bool otherUpperCellBlocks : {false, true}) {
        Load(std::string{"^- ^- ^- ^- ^-\n"} +
             (otherUpperCellBlocks ? ".- .- .G _- _-\n" : ".- .- .G _- .-\n") + ".B .B .B .- .B\n");
        const BubbleStateData& green = *Get<ICellsDataProvider>().GetBubbleState(BoardIndex{2, 1});
        EXPECT_EQ(Get<IBoardCalculationsService>().WillBubbleFallSoon(green), otherUpperCellBlocks)
            << (otherUpperCellBlocks ? "(4, 1) blocks" : "(4, 1) is a fill cell");
    }
}

TEST(FillableCellsTest, AFillCellCanGetFilledThroughAChainOfCellsUpToAPortal) {
    struct Case {
        const char* grid;
        std::vector<std::string> fillable; // rows from the top, 1 for a cell that can get filled
    };
    const Case cases[] = {
        {"^- .-\n.- .-\n", {"10", "11"}}, // a top-row fill cell is not a portal
        {"^- _- _-\n.- _- .-\n.- .- .-\n", {"100", "100", "110"}},
        {"_- _- ^-\n.- _- .-\n.- .- .-\n", {"001", "001", "011"}},
        {"^- _-\nl- _-\n.- .-\n", {"10", "10", "10"}}, // no diagonal road out of a hover cell
        {"^- _-\n.- _-\n.- .-\n", {"10", "10", "11"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grid);
        const LevelData level = ParseLevelText(
            std::string{"level: 1\npc: FIRE\ncolors: G P\nmoves: 5\nmission: EXPLODE_ANY 5\ngrid:\n"} +
                c.grid,
            "t.level");
        const FillableCellsGrid fillable = ComputeFillableCells(level);
        std::vector<std::string> rows;
        for (int y = level.gridSize.y - 1; y >= 0; --y) {
            std::string row;
            for (int x = 0; x < level.gridSize.x; ++x) {
                row += fillable[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] ? '1' : '0';
            }
            rows.push_back(row);
        }
        EXPECT_EQ(rows, c.fillable);
    }
}

// A gravity file that leaves a setting out keeps the shipped value: a top speed of 0, say, would stop
// every fall and with it the first move.
TEST(GravitySettingsTest, ASettingLeftOutOfTheFileKeepsTheShippedValue) {
    const quill::DataValue shipped = quill::ReadDataFile(std::filesystem::path{QUILL_SOURCE_CONTENT_DIR} /
                                                         "settings/BoardGravitySettings.json");
    const auto whole = quill::ReadRecord<BoardGravitySettings>(shipped, "shipped");
    for (const auto& [key, value] : shipped.AsObject()) {
        quill::DataValue without = quill::DataValue::MakeObject();
        for (const auto& [other, kept] : shipped.AsObject()) {
            if (other != key) {
                without.Set(other, kept);
            }
        }
        const auto read = quill::ReadRecord<BoardGravitySettings>(without, "without " + key);
        EXPECT_EQ(read.MovingInitialSpeed, whole.MovingInitialSpeed) << key;
        EXPECT_EQ(read.AccelRatePerSec, whole.AccelRatePerSec) << key;
        EXPECT_EQ(read.AccelRateByChainReactionDuration, whole.AccelRateByChainReactionDuration) << key;
        EXPECT_EQ(read.MaxFallingSpeed, whole.MaxFallingSpeed) << key;
        EXPECT_EQ(read.WaitBeforeDropBubblesOnExplodingMatch, whole.WaitBeforeDropBubblesOnExplodingMatch)
            << key;
    }
}

} // namespace
} // namespace quillmoor::testing
