#include "game/ingame/shooting/powerups/PowerUpRig.h"

#include <functional>

namespace quillmoor::testing {
namespace {

using Cells = std::vector<BoardIndex>;

/// Every bubble cell of the columns and rows given, in cell scan order.
Cells Block(int firstColumn, int lastColumn, int firstRow, int lastRow) {
    Cells cells;
    for (int x = firstColumn; x <= lastColumn; ++x) {
        for (int y = firstRow; y <= lastRow; ++y) {
            cells.emplace_back(x, y);
        }
    }
    return cells;
}

bool AllMarkedFor(const RecordingCellsActions& actions, PcType powerUp) {
    return std::all_of(actions.marks.begin(), actions.marks.end(),
                       [powerUp](const auto& mark) { return mark.second == powerUp; });
}

// The shooter stands in the `s` cells at the bottom; straight up is 90 degrees.
const std::vector<std::string> PAIR_ABOVE{".G .G .P", ".- .- .-", ".- .- .-", "s- s- s-"};

TEST(ExplosionCandidateMarks, ANormalBubbleMarksTheGroupItWouldCompleteAfterAFrameAndNotItsLandingCell) {
    PowerUpRig rig{PAIR_ABOVE};
    const BubbleStateData green = Loaded(BubbleColor::GREEN);

    rig.Aim(90.0, green);
    EXPECT_TRUE(rig.actions.Marked().empty()) << "the marks wait a frame";
    rig.loop.Frame();
    EXPECT_EQ(rig.actions.Marked(), (Cells{{0, 3}, {1, 3}}));
    EXPECT_TRUE(AllMarkedFor(rig.actions, PcType::NONE));
    // The set kept is the group's own order: up from the landing cell first, then left.
    EXPECT_EQ(static_cast<ExplosionCandidateBubblesIndicationsService&>(rig.marksService())
                  .CurrentShowsAsCandidate(),
              (Cells{{1, 3}, {0, 3}}));

    // The same landing cell from another angle redraws nothing.
    const int deactivations = rig.actions.deactivations;
    const int toggles = rig.actions.toggles;
    rig.Aim(88.0, green);
    rig.loop.Frame();
    EXPECT_EQ(rig.actions.deactivations, deactivations);
    EXPECT_EQ(rig.actions.toggles, toggles);

    // A pink one makes no group there: the marks go.
    rig.Aim(90.0, Loaded(BubbleColor::PINK));
    rig.loop.Frame();
    EXPECT_TRUE(rig.actions.Marked().empty());
    EXPECT_TRUE(rig.errors.empty()) << ::testing::PrintToString(rig.errors);
}

TEST(ExplosionCandidateMarks, AnAimBackToTheShownGroupBeforeTheRedrawHasItsFrameShowsThatGroupAgain) {
    PowerUpRig rig{PAIR_ABOVE};
    const BubbleStateData green = Loaded(BubbleColor::GREEN);
    rig.Aim(90.0, green);
    rig.loop.Frame();
    ASSERT_EQ(rig.actions.Marked(), (Cells{{0, 3}, {1, 3}}));

    // The finger wavers: a redraw without the group starts, then the aim returns before it has run.
    rig.Aim(90.0, Loaded(BubbleColor::PINK));
    rig.Aim(90.0, green);
    rig.loop.Frames(2);
    EXPECT_EQ(rig.actions.Marked(), (Cells{{0, 3}, {1, 3}}));
    EXPECT_TRUE(AllMarkedFor(rig.actions, PcType::NONE));
}

struct HiddenCase {
    const char* name;
    /// Spoils one part of a valid aim.
    std::function<void(std::optional<CalculateShotTargetResults>&, std::optional<glm::vec2>&, bool&)> spoil;
};

class ExplosionCandidateMarksHidden : public ::testing::TestWithParam<HiddenCase> {};

TEST_P(ExplosionCandidateMarksHidden, ClearsTheMarksShownBefore) {
    PowerUpRig rig{PAIR_ABOVE};
    const BubbleStateData green = Loaded(BubbleColor::GREEN);
    rig.Aim(90.0, green);
    rig.loop.Frame();
    ASSERT_FALSE(rig.actions.Marked().empty());

    const glm::vec3 up{0.0f, 1.0f, 0.0f};
    std::optional<CalculateShotTargetResults> result =
        rig.container.Resolve<IShotCalculationService>().CalculateShotTargets(
            up, glm::vec3{rig.shooter(), 0.0f}, PcType::NONE);
    std::optional<glm::vec2> lastDot = glm::vec2{result->FakeTargetPosition};
    bool loaded = true;
    GetParam().spoil(result, lastDot, loaded);
    rig.marksService().DrawIndicationOnAiming(result, lastDot, loaded ? &green : nullptr, rig.shooter(), up);

    EXPECT_TRUE(rig.actions.Marked().empty());
    EXPECT_TRUE(static_cast<ExplosionCandidateBubblesIndicationsService&>(rig.marksService())
                    .CurrentShowsAsCandidate()
                    .empty());
}

INSTANTIATE_TEST_SUITE_P(
    PowerUps, ExplosionCandidateMarksHidden,
    ::testing::Values(HiddenCase{"NoAim", [](auto& result, auto&, bool&) { result.reset(); }},
                      HiddenCase{"ARefusedAim",
                                 [](auto& result, auto&, bool&) {
                                     result->ValidationResults = ShotValidationResults::TOO_MANY_BOUNCES;
                                 }},
                      HiddenCase{"NoLoadedBubble", [](auto&, auto&, bool& loaded) { loaded = false; }},
                      HiddenCase{"NoDot", [](auto&, auto& lastDot, bool&) { lastDot.reset(); }},
                      // A line cut short, its last dot a whole cell before the stop point.
                      HiddenCase{"ALineCutShort", [](auto&, auto& lastDot, bool&) { lastDot->y -= 1.0f; }}),
    [](const auto& info) { return std::string{info.param.name}; });

TEST(ExplosionCandidateMarks, AReleaseRightAfterAnAimLeavesNoMarkOverTheFlyingShot) {
    PowerUpRig rig{PAIR_ABOVE};
    const BubbleStateData green = Loaded(BubbleColor::GREEN);
    rig.Aim(90.0, green);
    // The release hides the aim before the aim's redraw has had its frame.
    rig.marksService().DrawIndicationOnAiming(std::nullopt, std::nullopt, nullptr, glm::vec2{0.0f},
                                              glm::vec3{0.0f});
    rig.loop.Frames(3);
    EXPECT_TRUE(rig.actions.Marked().empty());
}

TEST(ExplosionCandidateMarks, ALineEndingWithinACellOfTheStopPointKeepsTheMarks) {
    PowerUpRig rig{PAIR_ABOVE};
    const BubbleStateData green = Loaded(BubbleColor::GREEN);
    rig.Aim(90.0, green);
    rig.loop.Frame();
    const glm::vec3 up{0.0f, 1.0f, 0.0f};
    const CalculateShotTargetResults result =
        rig.container.Resolve<IShotCalculationService>().CalculateShotTargets(
            up, glm::vec3{rig.shooter(), 0.0f}, PcType::NONE);
    rig.marksService().DrawIndicationOnAiming(
        result, glm::vec2{result.FakeTargetPosition} - glm::vec2{0.0f, 0.9f}, &green, rig.shooter(), up);
    rig.loop.Frame();
    EXPECT_EQ(rig.actions.Marked(), (Cells{{0, 3}, {1, 3}}));
}

TEST(ExplosionCandidateMarks, AnIceBubbleMarksEveryBubbleCloserThanTheRadiusToItsLandingCellAtOnce) {
    // It lands in (5, 1); the top row's centres lie sqrt(dx * dx + 1) from there.
    PowerUpRig rig{{".G .G .G .G .G .G .G .G .G .G .G", ".- .- .- .- .- .- .- .- .- .- .-",
                    "_- _- _- _- _- s- _- _- _- _- _-"}};
    rig.Aim(90.0, Loaded(BubbleColor::NA, PcType::MISSILE));
    EXPECT_EQ(rig.actions.Marked(), Block(1, 9, 2, 2));
    EXPECT_TRUE(AllMarkedFor(rig.actions, PcType::MISSILE));
}

TEST(ExplosionCandidateMarks, AColourDestroyerMarksEveryBubbleLikeTheOneItsPathMeets) {
    PowerUpRig rig{{".K .B .K .B .K", ".- .- .- .- .-", "_- _- s- _- _-"}};
    rig.Aim(90.0, Loaded(BubbleColor::NA, PcType::COLOR_DESTROYER));
    EXPECT_EQ(rig.actions.Marked(), (Cells{{0, 2}, {2, 2}, {4, 2}}));
    EXPECT_TRUE(AllMarkedFor(rig.actions, PcType::COLOR_DESTROYER));

    // Stopped by a cell only reserved by a falling bubble, it has nothing to match and marks nothing.
    rig.board.Remove({2, 2});
    rig.board.Reserve({2, 2});
    rig.Aim(90.0, Loaded(BubbleColor::NA, PcType::COLOR_DESTROYER));
    EXPECT_TRUE(rig.actions.Marked().empty());
}

TEST(ExplosionCandidateMarks, AFireBubbleStoppedByBubblesBurnsStraightThroughToTheEdge) {
    PowerUpRig rig{{".G .P .B .Y .V", ".G .P .B .Y .V", ".G .P .B .Y .V", ".G .P .B .Y .V", ".G .P .B .Y .V",
                    "_- _- s- _- _-"}};
    rig.Aim(90.0, Loaded(BubbleColor::NA, PcType::FIRE));
    EXPECT_EQ(rig.actions.Marked(), Block(1, 3, 1, 5));
    EXPECT_TRUE(AllMarkedFor(rig.actions, PcType::FIRE));
}

TEST(ExplosionCandidateMarks, AFireBubbleAimedAtAWallANormalShotReachesBurnsAlongTheBouncedPath) {
    // An open lane to the right wall, which the path meets at a height of about 8.3, then it climbs
    // to the left through the three top rows and leaves them at about x = 5.7.
    std::vector<std::string> rows(3, ".G .G .G .G .G .G .G .G .G");
    rows.insert(rows.end(), 10, ".- .- .- .- .- .- .- .- .-");
    rows.push_back("_- _- _- _- s- _- _- _- _-");
    PowerUpRig rig{rows};
    rig.Aim(60.0, Loaded(BubbleColor::NA, PcType::FIRE));

    // Unbounced, the flame would leave by the wall below the bubbles and mark nothing. Bounced, it
    // crosses the three rows from about x = 7.3 to x = 5.4: every cell from column 4 rightward but the
    // top corner, which lies more than a cell from the path.
    Cells expected = Block(4, 8, 11, 13);
    std::erase(expected, BoardIndex{8, 13});
    EXPECT_EQ(rig.actions.Marked(), expected);
}

} // namespace
} // namespace quillmoor::testing
