/*
 * Checks how explosions and collected leafs bring a level's mission amounts down, with the two
 * real mission services in a container and fakes for what surrounds them. A test hands its
 * elements to Start, raises events on the fakes, and reads the amounts back through the data
 * provider. The elements are fixed by Start, so it comes before any event. Errors that the
 * services log are gathered in a list the tests compare.
 */
#include "../MissionFakes.h"
#include "ingame/level/missions/MissionActionsService.h"
#include "ingame/level/missions/MissionDataService.h"

#include <gtest/gtest.h>

namespace quillmoor {
namespace {

using namespace testing;

class MissionActionsServiceTest : public ::testing::Test {
protected:
    MissionActionsServiceTest() : container(log, nullptr, "missions") {
        log.SetEcho(false);
        log.OnLogReceived.connect([this](quill::LogLevel level, const std::string& text) {
            if (level == quill::LogLevel::Error) {
                errors.push_back(text);
            }
        });
        container.BindInstance(log);
        // One fake stands behind both the acting and the reading interface, so the events a test
        // raises and the totals the service reads come from the same object.
        container.BindInstance<IExplosionsActionsService, IExplosionsDataProvider>(explosions);
        container.BindInstance<ICollectableLeafsActionsService, ICollectableLeafsDataProvider>(leafs);
        container.BindInstance<ILevelDataProvider>(level);
        container.Bind<MissionDataService, IMissionDataProvider, IMissionDataSetter>();
        container.Bind<MissionActionsService, IMissionActionsService>();
    }

    /// Builds the services for a mission and sets it up as the level start does.
    IMissionDataProvider& Start(std::vector<MissionElementData> elements) {
        // The elements go into the level first, so that building the services and setting up the
        // mission both find them there.
        level.level.mission.missionElements = std::move(elements);
        container.BuildAndInitialize();
        container.Resolve<IMissionActionsService>().Initialize();
        return container.Resolve<IMissionDataProvider>();
    }

    // Gives one amount per element, in mission order; the length comes from the fake level and not
    // from the service under test.
    std::vector<int> Remaining(const IMissionDataProvider& missions) const {
        std::vector<int> amounts;
        for (int i = 0; i < static_cast<int>(level.level.mission.missionElements.size()); ++i) {
            amounts.push_back(missions.GetRemainingToRichMission(i));
        }
        return amounts;
    }

    quill::Log log;
    std::vector<std::string> errors;
    FakeExplosions explosions;
    FakeLeafs leafs;
    FakeLevel level;
    // Declared last, so it is destroyed first, while the log and the fakes bound to it still
    // exist.
    quill::Container container;
};

TEST_F(MissionActionsServiceTest, EveryElementCountsOnlyWhatItAsksForAndNeverGoesBelowZero) {
    IMissionDataProvider& missions = Start({Color(BubbleColor::GREEN, 10), Color(BubbleColor::PINK, 3),
                                            MissionElementData{MissionElementType::EXPLODE_KEY_BUBBLE, 2},
                                            MissionElementData{MissionElementType::EXPLODE_ANY, 20},
                                            MissionElementData{MissionElementType::COLLECT_LEAFS, 4}});
    EXPECT_EQ(Remaining(missions), (std::vector<int>{10, 3, 2, 20, 4}));

    struct Step {
        const char* what;
        std::function<void()> act;
        std::vector<int> remaining;
    };
    // The steps build on each other, so each list is the state after all steps up to it, in the
    // order green, pink, key, any, leafs. Twelve greens take the first from 10 to 0 rather than
    // -2, and any from 17 to 5.
    const Step steps[] = {
        {"a pink bubble",
         [&] { explosions.Explode(BubbleType::NORMAL, BubbleColor::PINK); },
         {10, 2, 2, 19, 4}},
        {"a key bubble, which carries no colour",
         [&] { explosions.Explode(BubbleType::KEY); },
         {10, 2, 1, 18, 4}},
        {"a bomb counts only for any", [&] { explosions.Explode(BubbleType::BOMB); }, {10, 2, 1, 17, 4}},
        {"a leaf", [&] { leafs.NotifyLeafHasCollected(); }, {10, 2, 1, 17, 3}},
        {"twelve green bubbles against ten",
         [&] {
             for (int i = 0; i < 12; ++i) {
                 explosions.Explode(BubbleType::NORMAL, BubbleColor::GREEN);
             }
         },
         {0, 2, 1, 5, 3}},
        {"a party-skip credit raises any without an explosion of its own",
         [&] {
             // The total grows by 7 with no event, then one blue explosion follows. Any stood at
             // 5, so the explosion alone would leave 4; 0 shows that the credit was counted too.
             explosions.total += 7;
             explosions.Explode(BubbleType::NORMAL, BubbleColor::BLUE);
         },
         {0, 2, 1, 0, 3}},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(Remaining(missions), step.remaining) << step.what;
    }
    EXPECT_TRUE(missions.IsMissionCompleted(0));
    EXPECT_FALSE(missions.IsMissionCompleted(1));
    EXPECT_TRUE(errors.empty());
}

TEST_F(MissionActionsServiceTest, ASecondSetUpKeepsOneSubscriptionAndTeardownDropsIt) {
    IMissionDataProvider& missions = Start({Color(BubbleColor::BLUE, 5)});
    // A repeated set-up must replace the first one: a second slot would count each explosion
    // twice, and a second list entry would show a mission of two elements.
    container.Resolve<IMissionActionsService>().Initialize();
    EXPECT_EQ(explosions.onExplosion.num_slots(), 1u);
    EXPECT_EQ(leafs.onLeaf.num_slots(), 1u);
    EXPECT_EQ(container.Resolve<IMissionDataSetter>().RemainingToRichMission().size(), 1u);

    container.Teardown();
    EXPECT_EQ(explosions.onExplosion.num_slots(), 0u);
    // Blue is the colour the mission asks for, so a subscription left over would bring the 5 down
    // to 4.
    explosions.Explode(BubbleType::NORMAL, BubbleColor::BLUE);
    EXPECT_EQ(missions.GetRemainingToRichMission(0), 5);
}

TEST_F(MissionActionsServiceTest, AnIndexPastTheMissionReadsAsZeroAndCompletedWithAnError) {
    IMissionDataProvider& missions = Start({Color(BubbleColor::BLUE, 5)});
    // With one element the first index out of range is 1. Reading it gives 0, and 0 remaining also
    // reads as completed, so each of the two calls logs its own error. The trailing space is part
    // of the compared text.
    EXPECT_EQ(missions.GetRemainingToRichMission(1), 0);
    EXPECT_TRUE(missions.IsMissionCompleted(3));
    EXPECT_EQ(errors,
              (std::vector<std::string>{"Cannot find missionIndex: 1 ", "Cannot find missionIndex: 3 "}));
}

// Progress is called on the class itself, so two local fakes are enough and no container is built.
// The cast to void drops a result that the exception keeps from ever arriving.
TEST_F(MissionActionsServiceTest, AnUnknownElementTypeIsRefused) {
    MissionElementData unknown;
    unknown.type = static_cast<MissionElementType>(9);
    FakeExplosions stats;
    FakeLeafs leafCount;
    EXPECT_THROW((void)MissionActionsService::Progress(unknown, stats, leafCount), std::out_of_range);
}

} // namespace
} // namespace quillmoor
