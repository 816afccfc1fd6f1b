/*
 * Tests when the player is nudged to swap the two shooter bubbles, with the real hint service
 * running over small fakes. The fixture binds the fakes into a container and builds the service; a
 * test then changes their fields, which the service sees because it works on the same objects.
 * Decision cases ask the service directly for a yes or no. Timing tests report a finished move,
 * step the frame loop and read the game times at which the arrows bounced.
 */
#include "engine/injection/Container.h"
#include "ingame/board/generators/IFallingBubblesPredictionService.h"
#include "ingame/level/moves/IUserMovesDataProvider.h"
#include "ingame/level/state/IInGameStateProvider.h"
#include "ingame/shooting/IShotCalculationService.h"
#include "ingame/shooting/IUserShooterManager.h"
#include "ingame/shooting/powerups/SwitchBubbleArrowsActionService.h"
#include "support/TaskTestLoop.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace quillmoor::testing {
namespace {

// Keeps the game time of each bounce, so a test can check the rhythm as well as the number.
class CountingArrows final : public ISwitchBubbleArrowsViewManager {
public:
    void PlayBounceAnimation() override { bounces.push_back(now()); }
    // Must be set before the first bounce, since calling an empty std::function throws. The
    // fixture sets it in its constructor.
    std::function<quill::Microseconds()> now;
    std::vector<quill::Microseconds> bounces;
};

/// Says a colour would match exactly in the cells a test lists for it.
class ListedMatches final : public IFallingBubblesPredictionService {
public:
    BoardIndex PredictLandingTarget(BoardIndex dropIndex, bool, boost::uuids::uuid) override {
        return dropIndex;
    }
    WouldCauseMatchResults WouldCauseMatch(BubbleColor color, BoardIndex index) const override {
        // Colour and cell must both agree: with blue listed for (1, 0), pink at (1, 0) and blue at
        // (2, 0) are still no match.
        const bool would =
            std::find(matches.begin(), matches.end(), std::pair{color, index}) != matches.end();
        return {would, std::nullopt};
    }
    void NotifyBubbleHasSpawned(BoardIndex, BoardIndex, BubbleStateData&) override {}
    void CheckPredictionResults(bool) override {}

    // Starts empty, so no colour matches anywhere until a test adds a pair.
    std::vector<std::pair<BubbleColor, BoardIndex>> matches;
};

class ListedTargets final : public IShotCalculationService {
public:
    void Init() override {}
    void RecalculateAvailableShotTargets() override {}
    std::shared_ptr<const std::vector<BoardIndex>> AvailableShotsTargets() const override {
        // Hands out a fresh copy at each call, so a list already given to the service does not
        // change when a test edits the targets.
        return std::make_shared<const std::vector<BoardIndex>>(targets);
    }
    bool CanUserShootToNearByIndex(BoardIndex) const override { return false; }
    // An empty result is enough here, as the hint tests choose the reachable cells through the
    // list and never aim.
    CalculateShotTargetResults CalculateShotTargets(glm::vec3, glm::vec3, PcType) const override {
        return {};
    }

    std::vector<BoardIndex> targets;
};

/// A shooter that holds whatever two bubbles the test gives it.
class HoldingShooter final : public IUserShooterManager {
public:
    // The shooter is always idle and ready, so when a case expects no hint, the reason lies in the
    // bubbles, the matches, the level state or the running move.
    bool IsDuringShooting() const override { return false; }
    bool IsDuringBubbleSwitching() const override { return false; }
    bool IsDuringBubblesCreation() const override { return false; }
    // Stays false even in the case with a loaded power-up, which is told by the bubble's own
    // ActivePowerUp alone.
    bool OnPower() const override { return false; }
    quill::Node* BubblesContainer() const override { return nullptr; }
    glm::vec3 ShootingDirection() const override { return {1.0f, 0.0f, 0.0f}; }
    // The type needs its namespace here because this method has the same name and hides it inside
    // the class.
    quillmoor::PcType PcType() const override { return PcType::FIRE; }
    BubbleStateData* PreShotBubble() const override { return loaded; }
    BubbleStateData* NextShotBubble() const override { return next; }
    glm::vec2 PreShotBubblePosition() const override { return {}; }
    glm::vec2 NextBubblePosition() const override { return {}; }
    bool IsReadyToShot() const override { return true; }
    void Init(quillmoor::PcType) override {}
    void HandleUserTouch(ShootingAreaTouchType) override {}
    void SetIsPcOnPowerUp(bool) override {}
    void ToggleShouldAllowShooting(bool) override {}
    void ToggleShouldAllowBubbleSwitching(bool) override {}

    // Both pointers are borrowed from the fixture, and a test may set either to null for an empty
    // place.
    BubbleStateData* loaded = nullptr;
    BubbleStateData* next = nullptr;
};

class State final : public IInGameStateProvider {
public:
    InGameStateType CurrentStateType() const override { return state; }
    // In play by default, so a case has to change it to show that another state stops the hint.
    InGameStateType state = InGameStateType::PLAYING;
};

class Moves final : public IUserMovesDataProvider {
public:
    bool IsDuringMove() const override { return duringMove; }
    bool IsDuringChainReaction() const override { return false; }
    BubbleStateData* MoveBubble() const override { return nullptr; }
    quill::Microseconds ChainReactionDuration() const override { return {}; }
    // The one answer about moves that the tests vary; the others stay at no chain reaction and no
    // moving bubble.
    bool duringMove = false;
};

BubbleStateData Bubble(BubbleColor color, PcType powerUp = PcType::NONE) {
    BubbleStateData bubble;
    bubble.Color = color;
    bubble.ActivePowerUp = powerUp;
    return bubble;
}

/// The hint over fakes: reachable cells (0, 0) to (2, 0), a pink loaded bubble and a blue next one,
/// neither matching anywhere until a test says so; a level in play with no move running.
class SwitchHint : public ::testing::Test {
public:
    SwitchHint() {
        // Bounces are stamped with the loop's game time, which advances by whole frames and makes
        // exact comparisons possible.
        arrows.now = [this] { return loop.time.GameTime(); };
        targets.targets = {{0, 0}, {1, 0}, {2, 0}};
        // The shooter points at the fixture's own bubbles, so a test can edit a bubble in place or
        // swap the pointers.
        shooter.loaded = &loaded;
        shooter.next = &next;
        container.BindInstance<ISwitchBubbleArrowsViewManager>(arrows);
        container.BindInstance<IFallingBubblesPredictionService>(matches);
        container.BindInstance<IShotCalculationService>(targets);
        container.BindInstance<IUserShooterManager>(shooter);
        container.BindInstance<IInGameStateProvider>(state);
        container.BindInstance<IUserMovesDataProvider>(moves);
        container.Bind<SwitchBubbleArrowsActionService, ISwitchBubbleArrowsActionService>();
        container.BuildAndInitialize();
    }

    SwitchBubbleArrowsActionService& hint() { return container.Resolve<SwitchBubbleArrowsActionService>(); }

    // Public, because the case lambdas and NextMatchesAt change these members from outside the
    // class.
    quill::testkit::TaskTestLoop loop;
    CountingArrows arrows;
    ListedMatches matches;
    ListedTargets targets;
    HoldingShooter shooter;
    State state;
    Moves moves;
    BubbleStateData loaded = Bubble(BubbleColor::PINK);
    BubbleStateData next = Bubble(BubbleColor::BLUE);
    // Declared last so that it is destroyed first, while the fakes and the log it refers to still
    // exist.
    quill::Container container{loop.log, nullptr, "SwitchHint"};
};

struct HintCase {
    const char* name;
    // Runs when the container is already built, so it can change what the fakes answer but not
    // what is bound.
    std::function<void(SwitchHint&)> arrange;
    bool hints;
};

class SwitchHintDecision : public SwitchHint, public ::testing::WithParamInterface<HintCase> {};

TEST_P(SwitchHintDecision, HintsOnlyWhenTheNextBubbleAloneWouldMatch) {
    GetParam().arrange(*this);
    EXPECT_EQ(hint().ShouldPlayBounceAnimation(), GetParam().hints);
}

// Blue is the colour of the fixture's next bubble. The cell has to be among the reachable ones,
// (0, 0) to (2, 0), for the match to count.
void NextMatchesAt(SwitchHint& test, BoardIndex cell) {
    test.matches.matches.emplace_back(BubbleColor::BLUE, cell);
}

// Apart from the cases with no match and with an unreachable one, each case that expects no hint
// first lists a reachable match for the next bubble. That alone would give a hint, so the one
// further change is what takes it away.
INSTANTIATE_TEST_SUITE_P(PowerUps, SwitchHintDecision,
                         ::testing::Values(HintCase{"NextMatchesLoadedDoesNot",
                                                    [](SwitchHint& t) { NextMatchesAt(t, {2, 0}); }, true},
                                           HintCase{"NeitherMatches", [](SwitchHint&) {}, false},
                                           // The loaded colour found after the next one's match still wins.
                                           HintCase{"LoadedMatchesLaterInTheList",
                                                    [](SwitchHint& t) {
                                                        // Blue fits at the first cell and pink at the last.
                                                        // A search that stopped at its first hit would
                                                        // wrongly give a hint, so the whole list has to be
                                                        // looked at.
                                                        NextMatchesAt(t, {0, 0});
                                                        t.matches.matches.emplace_back(BubbleColor::PINK,
                                                                                       BoardIndex{2, 0});
                                                    },
                                                    false},
                                           HintCase{"AMatchAtAnUnreachableCellDoesNotCount",
                                                    [](SwitchHint& t) { NextMatchesAt(t, {5, 5}); }, false},
                                           HintCase{"ALoadedPowerUp",
                                                    [](SwitchHint& t) {
                                                        NextMatchesAt(t, {2, 0});
                                                        // The colour stays pink, which matches nowhere, so
                                                        // the power-up is the sole reason for the answer.
                                                        t.loaded.ActivePowerUp = PcType::MISSILE;
                                                    },
                                                    false},
                                           HintCase{"NoNextBubble",
                                                    [](SwitchHint& t) {
                                                        NextMatchesAt(t, {2, 0});
                                                        // The match for blue is still listed, but there is
                                                        // no bubble to read a colour from, so null must be
                                                        // handled first.
                                                        t.shooter.next = nullptr;
                                                    },
                                                    false},
                                           HintCase{"AnEmptyBarrel",
                                                    [](SwitchHint& t) {
                                                        NextMatchesAt(t, {2, 0});
                                                        // With nothing loaded there is nothing to swap, even
                                                        // though the next bubble would match.
                                                        t.shooter.loaded = nullptr;
                                                    },
                                                    false},
                                           HintCase{"DuringAMove",
                                                    [](SwitchHint& t) {
                                                        NextMatchesAt(t, {2, 0});
                                                        t.moves.duringMove = true;
                                                    },
                                                    false},
                                           HintCase{"TheLevelHasEnded",
                                                    [](SwitchHint& t) {
                                                        NextMatchesAt(t, {2, 0});
                                                        t.state.state = InGameStateType::WIN_PARTY;
                                                    },
                                                    false}),
                         [](const auto& info) { return std::string{info.param.name}; });

TEST_F(SwitchHint, BouncesAfterTheMoveAndEveryRepeatUntilASwap) {
    NextMatchesAt(*this, {1, 0});
    hint().NotifyMoveFinished();
    loop.Frames(320); // 3.2 s of 10 ms frames
    // Fatal, because the lines below index the vector and would read past its end if a bounce were
    // lacking.
    ASSERT_EQ(arrows.bounces.size(), 3u);
    // The first bounce comes 300 ms after the move and the others follow 1400 ms apart. The fourth
    // would be due at 4500 ms, beyond the 3200 ms run so far.
    EXPECT_EQ(arrows.bounces[0], quill::Milliseconds{300});
    EXPECT_EQ(arrows.bounces[1], quill::Milliseconds{1700});
    EXPECT_EQ(arrows.bounces[2], quill::Milliseconds{3100});

    // The player swaps: the loaded bubble is now the blue one, which fits.
    std::swap(shooter.loaded, shooter.next);
    // Five more seconds bring the time to 8200 ms, past the bounces that would have come at 4500,
    // 5900 and 7300 ms. The count stays at three because the hint no longer applies once the
    // loaded bubble matches.
    loop.Frames(500);
    EXPECT_EQ(arrows.bounces.size(), 3u);
}

TEST_F(SwitchHint, AMoveThatLeavesNothingToHintBouncesNothing) {
    hint().NotifyMoveFinished();
    // Three seconds cover both the first bounce at 300 ms and the repeat at 1700 ms, so a late
    // start would show up too.
    loop.Frames(300);
    EXPECT_TRUE(arrows.bounces.empty());
}

} // namespace
} // namespace quillmoor::testing
