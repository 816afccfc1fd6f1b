/*
 * Sends analytics events through the real services and reads back the parameters that would have
 * left the game. The services get their clock, level, counters and shooter from fakes bound in one
 * container, and a test changes a fake's fields between two events to see which values follow. A
 * recording sink keeps each event's name and parameters in sending order. Init opens an attempt
 * and has to come before the events that belong to it.
 */
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/injection/Container.h"
#include "ingame/level/end/InGameAnalyticsEvents.h"
#include "ingame/level/end/InGameAnalyticsService.h"

#include <chrono>
#include <map>
#include <regex>

#include <gtest/gtest.h>

namespace quillmoor::testing {
namespace {

/// Keeps what would be sent, parameter by parameter.
class RecordingAnalytics final : public IAnalyticsService {
public:
    bool ShouldPrintFullAnalytic() const override { return false; }
    void SetShouldPrintFullAnalytic(bool) override {}

    // One entry per event, in sending order; the index is what Parameter() takes.
    std::vector<std::pair<std::string, AnalyticsParameterList>> sent;

    // A missing parameter comes back as the text "<absent>", so a table can expect absence like
    // any other value. An index past the last event makes at() throw.
    std::string Parameter(std::size_t event, const std::string& name) const {
        for (const auto& [key, value] : sent.at(event).second) {
            if (key == name) {
                return value;
            }
        }
        return "<absent>";
    }

protected:
    // Adds nothing, so what is recorded comes from the event and the services under test alone.
    void FillCommonProperties(AnalyticsEventBase&) override {}
    void Send(const std::string& eventId, AnalyticsParameterList parameters) override {
        sent.emplace_back(eventId, std::move(parameters));
    }
};

// Time stands still until a test moves `now`, which makes durations exact.
struct FakeClock final : quill::IClock {
    std::chrono::system_clock::time_point now{std::chrono::sys_days{std::chrono::year{2026} / 3 / 1}};
    std::chrono::system_clock::time_point UtcNow() const override { return now; }
    std::chrono::minutes LocalOffset() const override { return {}; }
};

struct FakeLevel final : ILevelDataProvider {
    LevelData level;
    const LevelData* CurrentLevelData() const override { return &level; }
};

// Tests set `remaining` directly; the level's own movesCount does not feed it.
struct FakeMoves final : IMovesCounter {
    int remaining = 0;
    int RemainingMovesCount() const override { return remaining; }
    bool HasInfinityMoves() const override { return false; }
    int MovesCount() const override { return 0; }
    void InitLimitedMoves(int, bool) override {}
    void MoveStarted() override { --remaining; }
    void AddMoves(int count) override { remaining += count; }
};

struct FakeExplosions final : IExplosionsDataProvider {
    int total = 0;
    int ExplosionsCountInThisMove() const override { return 0; }
    int TotalExplodedElementsAmount() const override { return total; }
    int GetExplodedBubblesAmount(BubbleColor) const override { return 0; }
    int GetExplodedKeyBubblesAmount() const override { return 0; }
    std::map<std::string, int> GetTotalExplodedBubbles() const override { return {}; }
    std::vector<BoardIndex> GetIndexesToCheckForExplosions() const override { return {}; }
};

struct FakePowerUps final : IPcPowerUpDataProvider {
    float total = 0.0f;
    float TotalPowerUps() const override { return total; }
};

struct FakeShooter final : IUserShooterDataProvider {
    int switches = 0;
    std::vector<BubbleColor> colors;
    const std::vector<BubbleColor>& ReadonlyGivenUserShooterColors() const override { return colors; }
    int TotalSwitchBubbleActions() const override { return switches; }
};

class InGameAnalyticsTest : public ::testing::Test {
protected:
    InGameAnalyticsTest() {
        // Two missions and 20 moves are the fixed values the parameter table below is written
        // against.
        level.level.Pc = PcType::MISSILE;
        level.level.mission.movesCount = 20;
        level.level.mission.missionElements = {{MissionElementType::EXPLODE_COLOR, 30},
                                               {MissionElementType::COLLECT_LEAFS, 6}};
        // The container refers to the fixture's own objects, not to copies: what a test later
        // writes into a fake is what the services read.
        container.BindInstance<quill::IClock>(clock);
        container.BindInstance(ids);
        container.BindInstance<IAnalyticsService>(analytics);
        container.BindInstance<ILevelDataProvider>(level);
        container.BindInstance<IMovesCounter>(moves);
        container.BindInstance<IExplosionsDataProvider>(explosions);
        container.BindInstance<IPcPowerUpDataProvider>(powerUps);
        container.BindInstance<IUserShooterDataProvider>(shooter);
        container.Bind<InGameAnalyticsService, IInGameAnalyticsService>();
        container.Bind<UserMovesAnalyticsActionsService, IUserMovesAnalyticsActionsService>();
        // Comes after all bindings, as the two services need every fake in place when they are
        // created.
        container.BuildAndInitialize();
    }

    quill::Log log;
    // A fixed seed makes the ids repeat from run to run, so a failure can be reproduced. It is
    // declared before `ids`, which draws from it.
    quill::Random random{7};
    quill::IdSource ids{random};
    FakeClock clock;
    RecordingAnalytics analytics;
    FakeLevel level;
    FakeMoves moves;
    FakeExplosions explosions;
    FakePowerUps powerUps;
    FakeShooter shooter;
    // Declared last and so destroyed first, while the log and the fakes it refers to still exist.
    quill::Container container{log, nullptr, "InGameAnalyticsTest"};
};

TEST_F(InGameAnalyticsTest, EveryEventCarriesTheLevelParametersAsTheyStandWhenItIsSent) {
    auto& service = container.Resolve<IInGameAnalyticsService>();
    service.Init();
    // Set after Init and still expected in the event, so the value has to be read when sending.
    moves.remaining = 20;
    service.SendEvent(LevelStartedAnalyticsEvent{});

    clock.now += std::chrono::milliseconds{12'500};
    moves.remaining = 13;
    explosions.total = 41;
    powerUps.total = 1.5f;
    shooter.switches = 3;
    service.SendEvent(LostLevelAnalyticsEvent{LostTrigger::STUCK_BUBBLE});

    // An assertion that stops the test, since reading a missing second event would throw.
    ASSERT_EQ(analytics.sent.size(), 2u);
    EXPECT_EQ(analytics.sent[0].first, "LevelStartedAnalyticsEvent");
    EXPECT_EQ(analytics.sent[1].first, "LostLevelAnalyticsEvent");
    const std::string guid = analytics.Parameter(0, "LevelGuid");
    // A random (version 4) id in lower case: the third group starts with 4 and the fourth with 8,
    // 9, a or b.
    EXPECT_TRUE(std::regex_match(
        guid, std::regex{"[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"}))
        << guid;
    EXPECT_EQ(analytics.Parameter(1, "LevelGuid"), guid) << "one id for the whole attempt";

    struct Case {
        std::string name;
        std::string atStart;
        std::string later;
    };
    // Missions are numbered from 0 and written as type_amount; with two of them, LevelMissions_2
    // must be absent. TotalMovesAmount comes from the level and stays at 20 while RemainingMoves
    // drops to 13. Numbers carry no trailing zeros: 12,500 ms is "12.5" and zero is "0".
    // LostTrigger belongs to the lost event alone.
    const std::vector<Case> cases{
        {"LevelMissions_0", "EXPLODE_COLOR_30", "EXPLODE_COLOR_30"},
        {"LevelMissions_1", "COLLECT_LEAFS_6", "COLLECT_LEAFS_6"},
        {"LevelMissions_2", "<absent>", "<absent>"},
        {"PcType", "MISSILE", "MISSILE"},
        {"TotalMovesAmount", "20", "20"},
        {"RemainingMoves", "20", "13"},
        {"ExplodedElementsAmount", "0", "41"},
        {"LevelDurationSeconds", "0", "12.5"},
        {"TotalPowerUpsAmount", "0", "1.5"},
        {"SwitchedBubblesActionsAmount", "0", "3"},
        {"LostTrigger", "<absent>", "STUCK_BUBBLE"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(analytics.Parameter(0, c.name), c.atStart) << c.name;
        EXPECT_EQ(analytics.Parameter(1, c.name), c.later) << c.name;
    }
}

TEST_F(InGameAnalyticsTest, ANewAttemptGetsANewIdAndItsOwnClock) {
    auto& service = container.Resolve<IInGameAnalyticsService>();
    service.Init();
    service.SendEvent(LevelWinAnalyticsEvent{});
    clock.now += std::chrono::seconds{30};
    // Restarts the duration as well as the id: 32 seconds have passed since the first Init, but
    // the second event must report 2.
    service.Init();
    clock.now += std::chrono::seconds{2};
    service.SendEvent(WinLevelPartyFinishedAnalyticsEvent{});

    EXPECT_NE(analytics.Parameter(0, "LevelGuid"), analytics.Parameter(1, "LevelGuid"));
    EXPECT_EQ(analytics.Parameter(1, "LevelDurationSeconds"), "2");
}

TEST_F(InGameAnalyticsTest, TheMoveEventNamesTheShotBubbleAndAlwaysSendsZeroExplosions) {
    container.Resolve<IInGameAnalyticsService>().Init();
    auto& moveAnalytics = container.Resolve<IUserMovesAnalyticsActionsService>();
    moveAnalytics.SetupStartMoveParameters(PcType::NONE, BubbleColor::PINK);
    // The total of 9 shows up in ExplodedElementsAmount, while the amount for the current move
    // stays "0".
    explosions.total = 9;
    moveAnalytics.SendEndMoveAnalytic();
    // Each move sets its parameters anew before it is sent. A shot without a colour sends the text
    // "NA" rather than leaving the parameter out.
    moveAnalytics.SetupStartMoveParameters(PcType::FIRE, BubbleColor::NA);
    moveAnalytics.SendEndMoveAnalytic();

    ASSERT_EQ(analytics.sent.size(), 2u);
    EXPECT_EQ(analytics.sent[0].first, "UserMoveFinishedAnalyticsEvent");
    EXPECT_EQ(analytics.Parameter(0, "UsedBubbleColor"), "PINK");
    EXPECT_EQ(analytics.Parameter(0, "PowerUpType"), "NONE");
    EXPECT_EQ(analytics.Parameter(0, "CurrentMoveElementsExplosionsAmount"), "0");
    EXPECT_EQ(analytics.Parameter(0, "ExplodedElementsAmount"), "9");
    EXPECT_EQ(analytics.Parameter(1, "UsedBubbleColor"), "NA");
    EXPECT_EQ(analytics.Parameter(1, "PowerUpType"), "FIRE");
}

} // namespace
} // namespace quillmoor::testing
