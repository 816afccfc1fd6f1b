#include "ShotBoard.h"

#include <boost/describe/enum_to_string.hpp>
#include <cmath>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace quillmoor::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

/// Three columns under a full top row, the shooter in the middle of the bottom row at (1.5, 0.5).
const std::vector<std::string> TALL_BOARD = {
    ".G .G .G", ".- .- .-", ".- .- .-", ".- .- .-", ".- .- .-",
    ".- .- .-", ".- .- .-", ".- .- .-", ".- .- .-", "s- s- s-",
};

TEST(ShotCalculationServiceTests, AStraightShotComesToRestUnderTheFirstBubbleOfItsColumn) {
    ShotRig rig(TALL_BOARD);
    rig.Init();
    const CalculateShotTargetResults shot = rig.Shoot({0.0f, 1.0f}, rig.shooter().ShooterPosition());
    EXPECT_EQ(shot.ValidationResults, ShotValidationResults::VALID);
    EXPECT_EQ(shot.FixedTargetIndex, BoardIndex(1, 8));
    EXPECT_TRUE(shot.BouncePositions.empty());
    // The flight stops inside the target cell, and the probe above it is what stopped it.
    EXPECT_EQ(rig.board.PositionToBoardIndex(glm::vec2{shot.FakeTargetPosition}), BoardIndex(1, 8));
    EXPECT_EQ(rig.board.PositionToBoardIndex(glm::vec2{shot.ObstaclePosition}), BoardIndex(1, 9));
    EXPECT_EQ(shot.ObstaclePosition.x, shot.FakeTargetPosition.x);
    EXPECT_GT(shot.ObstaclePosition.y, shot.FakeTargetPosition.y);
}

TEST(ShotCalculationServiceTests, BouncesOffTheSideWallsAtMostThreeTimes) {
    struct Case {
        double degrees;
        std::string walls; // the side of each bounce in flight order
        BoardIndex target;
        ShotValidationResults validation;
    };
    const Case cases[] = {
        {70.0, "R", {1, 8}, ShotValidationResults::VALID},
        {110.0, "L", {1, 8}, ShotValidationResults::VALID},
        {60.0, "RL", {0, 8}, ShotValidationResults::VALID},
        {45.0, "RLR", {1, 8}, ShotValidationResults::VALID},
        // The fourth wall hit has a valid segment after it, which is one bounce too many.
        {40.0, "RLRL", {0, 8}, ShotValidationResults::TOO_MANY_BOUNCES},
    };
    ShotRig rig(TALL_BOARD);
    rig.Init();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        const CalculateShotTargetResults shot =
            rig.Shoot(Towards(c.degrees), rig.shooter().ShooterPosition());
        EXPECT_EQ(shot.ValidationResults, c.validation);
        EXPECT_EQ(shot.FixedTargetIndex, c.target);
        std::string walls;
        float lastHeight = 0.0f;
        for (const glm::vec3& bounce : shot.BouncePositions) {
            // A turning point stands within a probe radius and a step of the wall.
            walls += bounce.x > 2.75f ? "R" : bounce.x < 0.25f ? "L" : "?";
            EXPECT_GT(bounce.y, lastHeight);
            lastHeight = bounce.y;
        }
        EXPECT_EQ(walls, c.walls);
    }
}

TEST(ShotCalculationServiceTests, AStraightShotUpAnEmptyColumnBouncesBetweenTopAndBottom) {
    ShotRig rig({".- .-", ".- .-", "s- .-"});
    rig.Init();
    const CalculateShotTargetResults shot = rig.Shoot({0.0f, 1.0f}, {1.5f, 0.5f});
    EXPECT_EQ(shot.ValidationResults, ShotValidationResults::TOO_MANY_BOUNCES);
    ASSERT_EQ(shot.BouncePositions.size(), 4u);
    EXPECT_GT(shot.BouncePositions[0].y, 2.5f);
    EXPECT_LT(shot.BouncePositions[1].y, 0.5f);
    EXPECT_GT(shot.BouncePositions[2].y, 2.5f);
    EXPECT_LT(shot.BouncePositions[3].y, 0.5f);
}

TEST(ShotCalculationServiceTests, TheLandingCellDecidesWhetherTheShotIsAllowed) {
    // Straight up each column: the out-of-board and power-character cells under the top row do not
    // stop the shots, which come to rest in them.
    ShotRig rig({
        ".G .G .G",
        ".- x- s-",
        ".- .- .-",
        "s- s- s-",
    });
    rig.Init();
    const std::pair<float, ShotValidationResults> cases[] = {
        {0.5f, ShotValidationResults::VALID},
        {1.5f, ShotValidationResults::COLLIDING_OUT_OF_BOARD},
        {2.5f, ShotValidationResults::COLLIDING_SHOOTER_AREA},
    };
    for (const auto& [column, validation] : cases) {
        SCOPED_TRACE(column);
        const CalculateShotTargetResults shot = rig.Shoot({0.0f, 1.0f}, {column, 0.5f});
        EXPECT_EQ(shot.FixedTargetIndex, BoardIndex(static_cast<int>(column), 2));
        EXPECT_EQ(shot.ValidationResults, validation);
    }
}

TEST(ShotCalculationServiceTests, EachKindOfShotPassesItsOwnObstacles) {
    // Row 2 holds, column by column: a leafs hover cell, a paint hover cell, a reserved cell, a bubble.
    ShotRig rig({
        ".G .G .G .G",
        ".- .- .- .-",
        ".- .- .- .-",
        "l- g- .- .B",
        ".- .- .- .-",
        "s- s- s- s-",
    });
    rig.board.Reserve({2, 2});
    rig.Init();
    struct Case {
        PcType powerUp;
        int restingRow[4]; // per column
    };
    const Case cases[] = {
        {PcType::NONE, {1, 1, 1, 1}},
        {PcType::MISSILE, {4, 4, 1, 1}},
        {PcType::COLOR_DESTROYER, {4, 4, 1, 1}},
        // Fire burns through everything up to the edge of the grid, into the top row.
        {PcType::FIRE, {5, 5, 5, 5}},
    };
    for (const Case& c : cases) {
        for (int column = 0; column < 4; ++column) {
            SCOPED_TRACE(::testing::Message()
                         << boost::describe::enum_to_string(c.powerUp, "?") << " column " << column);
            const float x = static_cast<float>(column) + 0.5f;
            const CalculateShotTargetResults shot = rig.Shoot({0.0f, 1.0f}, {x, 0.5f}, c.powerUp);
            EXPECT_EQ(shot.FixedTargetIndex, BoardIndex(column, c.restingRow[column]));
            EXPECT_TRUE(shot.BouncePositions.empty());
        }
    }
}

TEST(ShotCalculationServiceTests, FireBouncesOnlyWhereANormalShotWouldReachTheEdgeToo) {
    ShotRig rig({
        ".- .- .-",
        ".G .- .-",
        ".- .- .-",
        ".- .- .-",
        ".- .- .-",
        "s- s- s-",
    });
    rig.Init();
    const glm::vec2 shooter = rig.shooter().ShooterPosition();

    // A normal shot this way stops on the bubble; fire goes through it and ends at the top edge.
    const CalculateShotTargetResults throughBubble = rig.Shoot(Towards(104.0), shooter, PcType::FIRE);
    EXPECT_TRUE(throughBubble.BouncePositions.empty());
    EXPECT_EQ(rig.board.IsOutOfBoard(throughBubble.ObstaclePosition), BoardLimitType::UP);
    EXPECT_EQ(throughBubble.FixedTargetIndex, BoardIndex(0, 5));

    // A normal shot this way reaches the left wall: fire bounces there once, and its second segment
    // ends at the top edge without another bounce.
    const CalculateShotTargetResults offTheWall = rig.Shoot(Towards(125.0), shooter, PcType::FIRE);
    ASSERT_EQ(offTheWall.BouncePositions.size(), 1u);
    EXPECT_LT(offTheWall.BouncePositions[0].x, 0.25f);
    EXPECT_EQ(rig.board.IsOutOfBoard(offTheWall.ObstaclePosition), BoardLimitType::UP);
    EXPECT_EQ(offTheWall.FixedTargetIndex, BoardIndex(2, 5));
    EXPECT_EQ(offTheWall.ValidationResults, ShotValidationResults::VALID);
}

TEST(ShotCalculationServiceTests, TheFirstBlockingProbeAndTheFirstNearestCellWin) {
    const glm::vec2 diagonal{0.70710677f, 0.70710677f};
    // Bubbles above and to the right of (1, 1): on the diagonal both probes block at the same step,
    // and the one above counts.
    ShotRig corner({
        ".- .- .- .- .-",
        ".- .- .- .- .-",
        ".- .G .- .- .-",
        ".- .- .G .- .-",
        "s- .- .- .- .-",
    });
    corner.Init();
    const CalculateShotTargetResults blocked = corner.Shoot(diagonal, {0.5f, 0.5f});
    EXPECT_EQ(corner.board.PositionToBoardIndex(glm::vec2{blocked.ObstaclePosition}), BoardIndex(1, 2));
    EXPECT_EQ(blocked.FixedTargetIndex, BoardIndex(1, 1));

    // A hover cell stops the shot with no bubble around: the bubble settles in the hover cell's
    // neighbour nearest to it. Its Down and Left neighbours lie at the same distance; Down comes first.
    ShotRig hover({
        ".- .- .- .- .-",
        ".- .- .- .- .-",
        ".- .- l- .- .-",
        ".- .- .- .- .-",
        "s- .- .- .- .-",
    });
    hover.Init();
    const CalculateShotTargetResults tie = hover.Shoot(diagonal, {0.5f, 0.5f});
    EXPECT_EQ(hover.board.PositionToBoardIndex(glm::vec2{tie.ObstaclePosition}), BoardIndex(2, 2));
    EXPECT_EQ(hover.board.PositionToBoardIndex(glm::vec2{tie.FakeTargetPosition}), BoardIndex(1, 1));
    EXPECT_EQ(tie.FixedTargetIndex, BoardIndex(2, 1));
}

TEST(ShotCalculationServiceTests, PositionsAgreeWithTheSinglePrecisionRulesToTheLastBit) {
    // Worked out step by step in single precision from the rules: the step is 0x1.e66666p-4 cell
    // sizes, one step is the previous position plus direction times step, the probes are an eighth of
    // a cell around the next position.
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        float cellSize;
        glm::vec2 corner;
        glm::vec2 start;
        glm::vec2 direction;
        glm::vec3 fakeTarget;
        glm::vec3 obstacle;
        BoardIndex target;
        std::vector<glm::vec3> bounces;
    };
    const std::vector<std::string> oddBoard = {
        ".- .- .- .-", ".- .- .G .-", ".- .- .- .-", ".- .- .- .-", "_- s- s- _-",
    };
    const glm::vec2 oddShooter{0x1.99999ap-2f, -0x1.99999ap+0f};
    const Case cases[] = {
        // The rounded running sum passes 2.75625 at step 19, so the probe above reaches row 3 there; a
        // product 19 x step would still fall short of it.
        {"straight up",
         {".G .- .-", ".- .- .-", ".- .- .-", "s- s- s-"},
         1.0f,
         {0.0f, 0.0f},
         {0.5f, 0.5f},
         {0.0f, 1.0f},
         {0.5f, 0x1.60ccd0p+1f, 0.0f},
         {0.5f, 0x1.800004p+1f, 0.0f},
         {0, 2},
         {}},
        {"two bounces",
         TALL_BOARD,
         1.0f,
         {0.0f, 0.0f},
         {1.5f, 0.5f},
         {0x1.fffffep-2f, 0x1.bb67b0p-1f},
         {0x1.b1998ep-1f, 0x1.1a8ffcp+3f, 0.0f},
         {0x1.cffff4p-1f, 0x1.21da74p+3f, 0.0f},
         {0, 8},
         {{0x1.6eccd6p+1f, 0x1.6ec32ep+1f, 0.0f}, {0x1.133318p-3f, 0x1.e624b8p+2f, 0.0f}}},
        // From a shooter on a cell border the shot passes the bubble's lower-left corner diagonally
        // below it; the bubble's Down neighbour is nearest.
        {"beside a corner",
         oddBoard,
         0.8f,
         {-1.2f, -2.0f},
         oddShooter,
         {-0x1.777a5cp-25f, 1.0f},
         {0x1.99999ap-2f, 0x1.947af4p-2f, 0.0f},
         {0.5f, 0x1.f5c2a2p-2f, 0.0f},
         {2, 2},
         {}},
        // A degree further left the Left neighbour is nearest.
        {"past a corner",
         oddBoard,
         0.8f,
         {-1.2f, -2.0f},
         oddShooter,
         {-0x1.1df078p-6f, 0x1.ffec0ap-1f},
         {0x1.75f27ap-2f, 0x1.942b2cp-2f, 0.0f},
         {0x1.daa640p-2f, 0x1.f56f10p-2f, 0.0f},
         {1, 3},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShotRig rig(c.rows, c.cellSize, c.corner);
        rig.Init();
        EXPECT_EQ(rig.shooter().ShooterPosition(),
                  c.rows == oddBoard ? oddShooter : rig.shooter().ShooterPosition());
        const CalculateShotTargetResults shot = rig.Shoot(c.direction, c.start);
        EXPECT_EQ(shot.ValidationResults, ShotValidationResults::VALID);
        EXPECT_EQ(shot.FakeTargetPosition, c.fakeTarget);
        EXPECT_EQ(shot.ObstaclePosition, c.obstacle);
        EXPECT_EQ(shot.FixedTargetIndex, c.target);
        EXPECT_EQ(shot.BouncePositions, c.bounces);
    }
}

TEST(ShotCalculationServiceTests, ASegmentThatNeverStopsIsLoggedAndRefused) {
    // Thirty rows are more than two hundred steps can cross.
    std::vector<std::string> rows(29, ".-");
    rows.push_back("s-");
    ShotRig rig(rows);
    rig.Init();
    rig.errors.clear();
    const CalculateShotTargetResults shot = rig.Shoot({0.0f, 1.0f}, {0.5f, 0.5f});
    EXPECT_THAT(rig.errors, ElementsAre("Couldn't calculate the shot target: 200. Tries amount = 199"));
    EXPECT_NE(shot.ValidationResults, ShotValidationResults::VALID);
    EXPECT_TRUE(shot.BouncePositions.empty());
}

TEST(ShotCalculationServiceTests, AnUnfamiliarPowerUpIsLoggedWhenItCouldBounceAndNeverBounces) {
    ShotRig rig({".- .-", "l- .-", ".- .-", "s- s-"});
    rig.Init();
    const auto unknown = static_cast<PcType>(7);
    // Its pass rule is the normal one: the hover cell stops it.
    EXPECT_EQ(rig.Shoot({0.0f, 1.0f}, {0.5f, 0.5f}, unknown).FixedTargetIndex, BoardIndex(0, 1));
    const CalculateShotTargetResults atTheEdge = rig.Shoot({0.0f, 1.0f}, {1.5f, 0.5f}, unknown);
    EXPECT_EQ(rig.board.IsOutOfBoard(atTheEdge.ObstaclePosition), BoardLimitType::UP);
    EXPECT_TRUE(atTheEdge.BouncePositions.empty());
    EXPECT_THAT(rig.errors,
                ElementsAre("Not familiar with power up type: 7", "Not familiar with power up type: 7"));
}

/// Two full rows over an empty one: only the empty row's cells can be reached.
const std::vector<std::string> SCAN_BOARD = {".G .G .G", ".G .G .G", ".- .- .-", "s- s- s-"};

TEST(ShotCalculationServiceTests, TheScanDuringTheSetUpFindsTheReachableCellsAtOnce) {
    ShotRig rig(SCAN_BOARD);
    rig.Init();
    EXPECT_THAT(*rig.shots().AvailableShotsTargets(),
                UnorderedElementsAre(BoardIndex(0, 1), BoardIndex(1, 1), BoardIndex(2, 1)));
    EXPECT_TRUE(rig.errors.empty());

    EXPECT_TRUE(rig.shots().CanUserShootToNearByIndex({1, 2}));
    EXPECT_TRUE(rig.shots().CanUserShootToNearByIndex({1, 0}));
    EXPECT_FALSE(rig.shots().CanUserShootToNearByIndex({1, 3}));
    // Its side neighbours count, not the cell itself.
    EXPECT_TRUE(rig.shots().CanUserShootToNearByIndex({1, 1}));
}

TEST(ShotCalculationServiceTests, WhilePlayingTheScanSpreadsOverFramesAndReplacesTheListWhole) {
    ShotRig rig(SCAN_BOARD);
    rig.Init();
    rig.state.state = InGameStateType::PLAYING;
    const auto before = rig.shots().AvailableShotsTargets();

    // Nothing changed occupancy: the scan ends at once and keeps the very list.
    rig.shots().RecalculateAvailableShotTargets();
    EXPECT_EQ(rig.shots().AvailableShotsTargets(), before);

    rig.board.Remove({1, 2});
    rig.shots().RecalculateAvailableShotTargets();
    rig.loop.Frames(23);
    EXPECT_EQ(rig.shots().AvailableShotsTargets(), before);
    rig.loop.Frame();
    const auto after = rig.shots().AvailableShotsTargets();
    ASSERT_NE(after, before);
    EXPECT_THAT(*after, UnorderedElementsAre(BoardIndex(0, 1), BoardIndex(2, 1), BoardIndex(1, 2)));
    EXPECT_THAT(*before, UnorderedElementsAre(BoardIndex(0, 1), BoardIndex(1, 1), BoardIndex(2, 1)));

    // The finished scan remembered the new occupancy.
    rig.shots().RecalculateAvailableShotTargets();
    rig.loop.Frames(30);
    EXPECT_EQ(rig.shots().AvailableShotsTargets(), after);
}

} // namespace
} // namespace quillmoor::testing
