/*
 * Checks which cells each power-up takes by asking the real calculation service, which PowerUpRig
 * sets up over a small board written as text. An ice or colour case builds its rig, lets an
 * optional step alter the painted board, then compares the returned cells with the expected ones.
 * The vectors are compared as they come, so a change of order fails just as a wrong cell does.
 * GetPointsAlongLine is called directly, without a board.
 */
#include "game/ingame/shooting/powerups/PowerUpRig.h"

#include <functional>

namespace quillmoor::testing {
namespace {

using Cells = std::vector<BoardIndex>;

// Cell (x, y) of these boards has its centre at (x + 0.5, y + 0.5); cell size 1.

struct IceCase {
    const char* name;
    std::vector<std::string> rows;
    glm::vec2 icePosition;
    std::function<void(ShotBoard&)> prepare;
    Cells reached;
};

class IceReach : public ::testing::TestWithParam<IceCase> {};

TEST_P(IceReach, TakesTheCellsOfBubblesStrictlyInsideTheRadius) {
    const IceCase& test = GetParam();
    PowerUpRig rig{test.rows};
    if (test.prepare) {
        test.prepare(rig.board);
    }
    EXPECT_EQ(rig.reach().GetBubblesToExplodeByIcePowerUp(test.icePosition), test.reached);
}

// The first string is the top row, so the bubbles lie at y = 1 with centres at y = 1.5. Ice placed
// at y = 1.5 thus differs from them in x alone.
const std::vector<std::string> ROW_OF_SIX{".G .G .G .G .G .G", "s- s- s- s- s- s-"};

INSTANTIATE_TEST_SUITE_P(
    PowerUps, IceReach,
    ::testing::Values(
        // The sixth bubble's centre is 5 cells away.
        IceCase{
            "FiveCellsAwayIsOutside", ROW_OF_SIX, {0.5f, 1.5f}, {}, {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}}},
        // The sixth bubble's centre is exactly 4.5 cells away, then 4.49.
        IceCase{"ExactlyTheRadiusSurvives",
                ROW_OF_SIX,
                {1.0f, 1.5f},
                {},
                {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}}},
        IceCase{"JustInsideTheRadiusGoes",
                ROW_OF_SIX,
                {1.01f, 1.5f},
                {},
                {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}},
        // A distance in the plane, not per axis: (3, 3) away is 4.24, (4, 3) away is 5.
        IceCase{"DistanceIsEuclidean",
                {".- .- .- .G .G", ".- .- .- .- .-", ".- .- .- .- .-", ".G .- .- .- .-", "s- s- s- s- s-"},
                {0.5f, 1.5f},
                {},
                {{0, 1}, {3, 4}}},
        IceCase{"AnEmptyBoardGivesNothing", {".- .- .-", "s- s- s-"}, {1.5f, 1.5f}, {}, {}}),
    [](const auto& info) { return std::string{info.param.name}; });

struct ColorCase {
    const char* name;
    std::vector<std::string> rows;
    /// The cell of the first bubble met; none when the path met none.
    std::optional<BoardIndex> first;
    // Sets what the row letters cannot say, such as a bomb with a colour.
    std::function<void(ShotBoard&)> prepare;
    Cells reached;
};

class ColorReach : public ::testing::TestWithParam<ColorCase> {};

TEST_P(ColorReach, TakesEveryBubbleLikeTheFirstInCellScanOrder) {
    const ColorCase& test = GetParam();
    PowerUpRig rig{test.rows};
    if (test.prepare) {
        test.prepare(rig.board);
    }
    // Looked up after the step above, which may have changed the bubble. No cell becomes a null
    // pointer, which must give an empty list.
    const BubbleStateData* first = test.first ? rig.board.GetBubbleState(*test.first) : nullptr;
    EXPECT_EQ(rig.reach().GetBubblesToExplodeByColorPowerUp(first), test.reached);
}

// The top row is y = 2: the keys are (1, 2) and (2, 1), the bombs (2, 2) and (3, 1), the blues (0,
// 2), (1, 1) and (3, 2).
const std::vector<std::string> MIXED{".B .K .1 .B", ".G .B .K .3", "s- s- s- s-"};

INSTANTIATE_TEST_SUITE_P(
    PowerUps, ColorReach,
    ::testing::Values(
        ColorCase{"KeyTakesEveryKey", MIXED, BoardIndex{1, 2}, {}, {{1, 2}, {2, 1}}},
        ColorCase{"BombTakesEveryBombOfAnySize", MIXED, BoardIndex{2, 2}, {}, {{2, 2}, {3, 1}}},
        ColorCase{"NormalTakesItsColour", MIXED, BoardIndex{0, 2}, {}, {{0, 2}, {1, 1}, {3, 2}}},
        // A colour is a colour whatever carries it.
        ColorCase{"NormalTakesABombOfItsColourToo",
                  MIXED,
                  BoardIndex{0, 2},
                  [](ShotBoard& board) { board.GetBubbleState({3, 1})->Color = BubbleColor::BLUE; },
                  {{0, 2}, {1, 1}, {3, 1}, {3, 2}}},
        ColorCase{"NoFirstBubbleTakesNothing", MIXED, std::nullopt, {}, {}}),
    [](const auto& info) { return std::string{info.param.name}; });

TEST(FireReach, IsTheBlockAroundTheCellCentreFirstThenClockwiseFromTheLeftEvenOutsideTheGrid) {
    PowerUpRig rig{{".G .G", "s- s-"}};
    // The position lies in cell (0, 0), a corner of the board, so five of the nine cells have a
    // coordinate of -1. The result is not clipped, and a caller cannot assume that its cells
    // exist.
    EXPECT_EQ(rig.reach().GetBubblesToExplodeByFirePowerUp({0.9f, 0.2f}),
              (Cells{{0, 0}, {-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}}));
}

struct LineCase {
    const char* name;
    glm::vec2 start;
    glm::vec2 end;
    std::vector<glm::vec2> points;
};

class PointsAlongLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(PointsAlongLine, SpreadsCeilOfLengthOverSpacingPointsFromStartToEnd) {
    const LineCase& test = GetParam();
    // With a spacing of 0.5, a length of 1.2 gives ceil(2.4) = 3 points, and the two gaps between
    // them are 0.6 each. A length of 0.3 gives one point, which has no gap to share out. The
    // floats are compared exactly.
    EXPECT_EQ(GetPointsAlongLine(test.start, test.end, 0.5f), test.points);
}

INSTANTIATE_TEST_SUITE_P(
    PowerUps, PointsAlongLine,
    ::testing::Values(
        LineCase{"NoLengthNoPoint", {1.0f, 1.0f}, {1.0f, 1.0f}, {}},
        LineCase{"ShorterThanTheSpacingIsTheStartAlone", {0.0f, 0.0f}, {0.0f, 0.3f}, {{0.0f, 0.0f}}},
        // Two spacings long: two points, the ends, one full length apart.
        LineCase{"BothEndsIncluded", {0.0f, 0.0f}, {1.0f, 0.0f}, {{0.0f, 0.0f}, {1.0f, 0.0f}}},
        LineCase{"EvenlySpread", {0.0f, 0.0f}, {0.0f, 1.2f}, {{0.0f, 0.0f}, {0.0f, 0.6f}, {0.0f, 1.2f}}}),
    [](const auto& info) { return std::string{info.param.name}; });

} // namespace
} // namespace quillmoor::testing
