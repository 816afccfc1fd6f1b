/*
 * Plays one authored level on the full board scene and checks how explosions reach the mission
 * panel. Exploding a bubble lowers the mission data at once, while the panel keeps its old number
 * until the flight lands. The test therefore reads both right after the explosions, then lets the
 * board rest and the flights finish before it compares them again.
 */
#include "../BoardFixture.h"
#include "engine/ui/Label.h"
#include "ingame/board/explosions/IExplosionsActionsService.h"
#include "ingame/level/hud/IMissionPanelView.h"
#include "ingame/level/missions/IMissionDataProvider.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

namespace quillmoor::testing {
namespace {

class HudSceneTest : public BoardFixture {};

// The true amounts change with the explosion; the panel's numbers change when the flights land, and a
// boost-like explosion of a pink and a blue counts toward their own missions only.
TEST_F(HudSceneTest, ExplodedBubblesFlyToTheirMissionsAndThePanelCountsDownWhenTheyLand) {
    LoadLevel(AuthoredLevel("001.level"));
    auto& cells = Get<ICellsDataProvider>();
    auto& panel = Get<IMissionPanelView>();
    auto& missions = Get<IMissionDataProvider>();
    constexpr int BLUE_MISSION = 0;
    constexpr int PINK_MISSION = 1;
    ASSERT_EQ(panel.GetShownRemainingForMission(PINK_MISSION), 8);

    const BubbleStateData* pink = cells.GetBubbleState([](const BubbleStateData& bubble) {
        return bubble.Type == BubbleType::NORMAL && bubble.Color == BubbleColor::PINK;
    });
    const BubbleStateData* blue = cells.GetBubbleState([](const BubbleStateData& bubble) {
        return bubble.Type == BubbleType::NORMAL && bubble.Color == BubbleColor::BLUE;
    });
    ASSERT_NE(pink, nullptr);
    ASSERT_NE(blue, nullptr);
    auto& explosions = Get<IExplosionsActionsService>();
    // Both bubbles are looked up before anything explodes, and each index is asked for only when
    // its explosion is due. No frame runs between the two calls.
    ASSERT_TRUE(explosions.TryExplodeBubbleInIndex({cells.GetBubbleIndex(*pink), ExplosionTrigger::BOOST}));
    ASSERT_TRUE(explosions.TryExplodeBubbleInIndex({cells.GetBubbleIndex(*blue), ExplosionTrigger::BOOST}));

    EXPECT_EQ(missions.GetRemainingToRichMission(PINK_MISSION), 7);
    EXPECT_EQ(missions.GetRemainingToRichMission(BLUE_MISSION), 7);
    EXPECT_EQ(panel.GetShownRemainingForMission(PINK_MISSION), 8) << "the number waits for its flight";
    ASSERT_TRUE(RunChainReaction());
    Frames(100);
    // The chain reaction may explode more bubbles, so the panel is compared with the mission data,
    // not with a fixed 7.
    EXPECT_EQ(panel.GetShownRemainingForMission(PINK_MISSION),
              missions.GetRemainingToRichMission(PINK_MISSION));
    EXPECT_LE(panel.GetShownRemainingForMission(PINK_MISSION), 7);
    EXPECT_EQ(panel.GetShownRemainingForMission(BLUE_MISSION),
              missions.GetRemainingToRichMission(BLUE_MISSION));
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
}

} // namespace
} // namespace quillmoor::testing
