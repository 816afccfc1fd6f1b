/*
 * Drives the power bar's logic frame by frame and checks how exploded groups turn into fill,
 * sparks, input locks and shooter switches. The rig binds real services for locks, cells, bar data
 * and tutorials next to recording fakes, so a test raises the explosion signal or calls the bar
 * and then reads what the fakes noted. Level and state are set before Start builds the container,
 * and frames must be pumped afterwards, because the landing of a flight is a polled wait.
 */
#include "../MissionFakes.h"
#include "PowerBarFakes.h"
#include "commands/CommandBinderExtensions.h"
#include "core/InputLockService.h"
#include "engine/core/Random.h"
#include "ingame/board/cells/CellsDataService.h"
#include "ingame/level/moves/UserMovesDataService.h"
#include "ingame/shooting/powerbar/PcPowerUpActionsService.h"
#include "ingame/shooting/powerbar/PcPowerUpDataService.h"
#include "master/playerdata/userstate/TutorialUserState.h"
#include "support/TaskTestLoop.h"

#include <gtest/gtest.h>

namespace quillmoor {
namespace {

using namespace testing;

// First level on which groups fill the bar: the fill cases expect progress on levels 5 and 8 and
// none on level 4.
constexpr int POWER_BAR_LEVEL = 5;
// Goes into the settings and is expected back in a flight's DurationSec; the fake flights ignore
// it and land by their flag instead.
constexpr float FLIGHT_SECONDS = 0.5f;

/// The bar's logic over a plain container: flights that land on demand, a shooter that records the
/// power-up switches, and the real input locks, cell positions and totals.
class PowerBarRig : public quill::testkit::TaskTestLoop {
public:
    // Only binds. The container is built in Start, so a test can still change the level or the
    // state of a rig it has just constructed.
    PowerBarRig() : container(log, nullptr, "power bar") {
        // Errors are collected instead of failing on the spot, so that a case can check after its
        // last group that none were logged.
        log.OnLogReceived.connect([this](quill::LogLevel level, const std::string& text) {
            if (level == quill::LogLevel::Error) {
                errors.push_back(text);
            }
        });
        settings.LevelToBombParticleSize = {0.5f, 0.5f};
        settings.MatchesToPowerBarDurationSeconds = FLIGHT_SECONDS;
        tutorials.MinimumLevelForPowerBarTutorial = POWER_BAR_LEVEL;
        level.level.levelNumber = POWER_BAR_LEVEL;
        container.BindInstance(log);
        container.BindInstance(ids);
        container.BindInstance(settings);
        container.BindInstance(tutorials);
        container.Bind<InputLockService, IInputLockService, IInputLockServiceSubscription>();
        container.BindInstance<QoA2BService::IA2BService>(a2b);
        container.BindInstance<IPowerUpProgressViewManager>(view);
        container.BindInstance<IInGameStateProvider>(state);
        container.BindInstance<IExplosionsActionsService, IExplosionsDataProvider>(explosions);
        container.BindInstance<IUserShooterManager>(shooter);
        container.BindInstance<ILevelDataProvider>(level);
        container.Bind<CellsDataService, ICellsDataProvider, ICellsDataSetter>();
        container.Bind<PcPowerUpDataService, IPcPowerUpDataProvider, IPcPowerUpDataSetter>();
        container.Bind<PcPowerUpActionsService, IPcPowerUpActionsService>();
        // A full bar starts the power-up lesson; this player has had it, so it ends at its test.
        container.Bind<UnsavedUserStates, IUserStateService>();
        container.Bind<TutorialUserState>();
        container.Bind<UnsentAnalytics, IAnalyticsService>();
        container.Bind<TutorialDataService, ITutorialServiceDataProvider, ITutorialServiceDataSetter>();
        container.Bind<TutorialActionsService, ITutorialActionsService>();
        container.BindInstance<ITutorialViewManager>(overlay);
        container.BindInstance<IPcAvatarManager>(avatar);
        container.BindInstance<IShooterPositionService>(shooterPosition);
        container.BindInstance<ITapDetectorUserInputUtil>(taps);
        container.BindInstance(viewSettings);
        container.Bind<UserMovesDataService, IUserMovesDataProvider, IUserMovesDataSetter>();
        Commands::CommandAsyncBinderExtensions::BindCommand<FtPowerUpBubbleCommandAsync>(container);
    }

    // Builds the container, then supplies what the bar depends on: cell geometry for the sparks'
    // start points, the finished lesson, and last the power character through Init. Until this has
    // run, locks is null and Total has nothing to resolve.
    PcPowerUpActionsService& Start() {
        container.BuildAndInitialize();
        locks = &container.Resolve<InputLockService>();
        auto& cells = container.Resolve<ICellsDataSetter>();
        // With cells of size 1 and the corner at (-2, -3), the centre of cell (0, 0) is (-2 + 0.5,
        // -3 + 0.5) = (-1.5, -2.5).
        cells.SetCellSize(1.0f);
        cells.SetGridLeftBottomCornerPosition({-2.0f, -3.0f});
        container.Resolve<TutorialUserState>().AddTutorialToFinishedList(TutorialType::FT_FIRE_POWER_UP);
        auto& bar = container.Resolve<PcPowerUpActionsService>();
        bar.Init(PcType::FIRE);
        return bar;
    }

    /// One exploded group of `cells` cells along the bottom row; its flights land at once.
    void Explode(int cells = 3) {
        std::vector<BoardIndex> group;
        for (int x = 0; x < cells; ++x) {
            group.push_back(BoardIndex{x, 0});
        }
        explosions.onGroup(group);
        // The flag stays true afterwards, so a test that wants sparks in the air has to clear it
        // before raising the next group.
        a2b.landed = true;
        // Frames are needed for the polled wait to notice the flag and for the bar to go on to its
        // drawing.
        Frames(2);
    }

    // Running sum of the fill that was added. Unlike the progress value it is not reset when a
    // power-up's move empties the bar.
    float Total() { return container.Resolve<IPcPowerUpDataProvider>().TotalPowerUps(); }

    std::vector<std::string> errors;
    // Must stay ahead of ids, which is constructed from it; the fixed seed gives each run the same
    // sequence.
    quill::Random random{3};
    quill::IdSource ids{random};
    InputLockService* locks = nullptr;
    A2BViewSettings settings;
    InGameTutorialSettings tutorials;
    FakeA2B a2b;
    FakeProgressView view;
    FakeState state;
    FakeExplosions explosions;
    FakeShooter shooter;
    FakeLevel level;
    SilentOverlay overlay;
    FakeAvatar avatar;
    FixedShooterPosition shooterPosition;
    NoTaps taps;
    InGameTutorialViewSettings viewSettings;
    // As the last member it is destroyed first, while the fakes bound into it by reference still
    // exist.
    quill::Container container;
};

class PcPowerUpActionsServiceTest : public ::testing::Test, protected PowerBarRig {};

TEST(PcPowerUpActionsServiceFill, GroupsFillTheBarByOneFourteenthUnlessTheLevelOrStateForbidsIt) {
    struct Case {
        const char* what;
        int levelNumber;
        InGameStateType state;
        int groups;
        float expected;
    };
    // Each counted group adds 1/14, about 0.0714286, so seven give 0.5 and fourteen give 1.
    const Case cases[] = {
        {"one group", POWER_BAR_LEVEL, InGameStateType::PLAYING, 1, 0.071428575f},
        {"seven groups, half", POWER_BAR_LEVEL + 3, InGameStateType::PLAYING, 7, 0.5f},
        {"fourteen groups reach exactly full", POWER_BAR_LEVEL, InGameStateType::PLAYING, 14, 1.0f},
        {"more than fourteen stay full", POWER_BAR_LEVEL, InGameStateType::PLAYING, 20, 1.0f},
        {"a level before the bar's", POWER_BAR_LEVEL - 1, InGameStateType::PLAYING, 5, 0.0f},
        {"the end-level party", POWER_BAR_LEVEL, InGameStateType::WIN_PARTY, 5, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new rig for each case, because progress and recorded flights would otherwise carry
        // over from the case before.
        PowerBarRig fresh;
        fresh.level.level.levelNumber = c.levelNumber;
        fresh.state.state = c.state;
        PcPowerUpActionsService& bar = fresh.Start();
        for (int i = 0; i < c.groups; ++i) {
            fresh.Explode();
        }
        // The comparison is exact, without a tolerance, so rounding left over after fourteen
        // groups would fail the case.
        EXPECT_EQ(bar.PowerProgressValue(), c.expected);
        EXPECT_EQ(fresh.Total(), c.expected) << "the total counts only fill that was added";
        // Groups that should have had an effect: 20 are capped to 14, which gives 14 * 3 = 42
        // flights and 14 drawn fills, while a case that expects no fill counts 0.
        const int counted =
            c.expected == 0.0f ? 0 : std::min(c.groups, PcPowerUpActionsService::MATCHES_COUNT_FOR_POWER);
        EXPECT_EQ(fresh.a2b.flights.size(), static_cast<std::size_t>(counted * 3))
            << "one spark per exploded cell";
        EXPECT_EQ(fresh.view.fills.size(), static_cast<std::size_t>(counted));
        EXPECT_TRUE(fresh.errors.empty());
    }
}

TEST_F(PcPowerUpActionsServiceTest, EachCellSendsASparkFromItsCentreAndTheBarIsDrawnOnlyOnceTheyLand) {
    Start();
    // Raised directly and not through Explode, which would land the sparks before they could be
    // examined in flight.
    explosions.onGroup({BoardIndex{0, 0}, BoardIndex{2, 1}});
    Frames(5);
    // An assertion that ends the test, since the lines below index into the list.
    ASSERT_EQ(a2b.flights.size(), 2u);
    EXPECT_EQ(a2b.flights[0].StartWorldPosition, (glm::vec2{-1.5f, -2.5f}));
    // Cell (2, 1) lies at (-2 + 2.5, -3 + 1.5) = (0.5, -1.5).
    EXPECT_EQ(a2b.flights[1].StartWorldPosition, (glm::vec2{0.5f, -1.5f}));
    EXPECT_EQ(a2b.flights[1].EffectType, QoA2BService::A2BEffectType::MATCHES_TO_POWER_BAR);
    EXPECT_EQ(a2b.flights[1].DurationSec, FLIGHT_SECONDS);
    EXPECT_EQ(a2b.flights[1].Size, settings.LevelToBombParticleSize);
    EXPECT_EQ(a2b.flights[1].Target.Get()->TargetPosition(), view.target);
    EXPECT_TRUE(view.fills.empty()) << "the bar waits for its sparks";
    EXPECT_TRUE(shooter.powerUps.empty());

    a2b.landed = true;
    Frames(2);
    // Two sparks land but the bar is drawn once, for the group. The shooter is told false because
    // 1/14 is not a full bar.
    EXPECT_EQ(view.fills, (std::vector<float>{0.071428575f}));
    EXPECT_EQ(shooter.powerUps, (std::vector<bool>{false}));
}

TEST_F(PcPowerUpActionsServiceTest,
       TheFourteenthGroupLocksTheUpperBarsUntilItsSparksLandThenGivesThePowerUp) {
    Start();
    // Brings the bar to 13/14, one group short of full; none of these groups may leave the upper
    // bars locked.
    for (int i = 0; i < 13; ++i) {
        Explode();
        EXPECT_FALSE(locks->IsTagLocked(InputLockTag::UPPER_BAR));
    }
    // Explode left the flag true; without clearing it the last sparks would land before the lock
    // could be observed.
    a2b.landed = false;
    explosions.onGroup({BoardIndex{1, 1}});
    Frames(3);
    EXPECT_TRUE(locks->IsTagLocked(InputLockTag::UPPER_BAR));
    EXPECT_FALSE(locks->IsTagLocked(InputLockTag::SHOOTER)) << "only the upper bars";
    // Still one switch for each of the first thirteen groups: the shooter hears of the full bar
    // only after the landing.
    EXPECT_EQ(shooter.powerUps.size(), 13u);

    a2b.landed = true;
    Frames(2);
    EXPECT_FALSE(locks->IsTagLocked(InputLockTag::UPPER_BAR));
    EXPECT_EQ(view.fills.back(), 1.0f);
    EXPECT_EQ(shooter.powerUps.back(), true);
    EXPECT_EQ(locks->HeldLockCount(), 0u);
}

TEST_F(PcPowerUpActionsServiceTest, OnlyThePowerUpsMoveEmptiesAFullBar) {
    PcPowerUpActionsService& bar = Start();
    for (int i = 0; i < 14; ++i) {
        Explode();
    }
    // The reward service is not bound in this rig, so its effect on the icon is set by hand; the
    // later check that the icon is back depends on it.
    view.iconShown = false; // as the reward leaves it

    bar.MoveFinished(false);
    EXPECT_EQ(bar.PowerProgressValue(), 1.0f) << "a normal bubble's move leaves the bar full";
    Explode();
    EXPECT_EQ(a2b.flights.size(), 14u * 3u) << "groups after the bar is full add nothing";

    bar.MoveFinished(true);
    EXPECT_EQ(bar.PowerProgressValue(), 0.0f);
    EXPECT_TRUE(view.iconShown);
    EXPECT_EQ(view.fills.size(), 14u) << "the drawn bar was emptied by the reward, not here";

    Explode();
    EXPECT_EQ(bar.PowerProgressValue(), 0.071428575f) << "and it fills again";
    // The first full bar remains in the total and the new group adds its share, 1 + 1/14.
    EXPECT_EQ(Total(), 1.0f + 0.071428575f);
}

} // namespace
} // namespace quillmoor
