/*
 * Checks that what is written through the setter interface is read back through the provider
 * interface of the same bound service, by colour and by key id, and that the provider's getters
 * return values a caller may change freely.
 */
#include "engine/core/Log.h"
#include "ingame/board/explosions/ExplosionsDataService.h"

#include <gtest/gtest.h>

namespace quillmoor::testing {
namespace {

TEST(ExplosionsDataService, ReadsTheStatisticsByColourNameAndKeyIdAndHandsOutCopies) {
    quill::Log log;
    quill::Container container{log, nullptr, "Explosions"};
    container.Bind<ExplosionsDataService, IExplosionsDataProvider, IExplosionsDataSetter>();
    container.BuildAndInitialize();
    auto& setter = container.Resolve<IExplosionsDataSetter>();
    const auto& provider = container.Resolve<IExplosionsDataProvider>();

    setter.TotalExplodedBubbles()["PINK"] = 2;
    setter.TotalExplodedBubbles()[ExplosionsServiceConstants::KEY_BUBBLE_ID] = 1;
    setter.IndexesToCheckForExplosions().push_back({1, 2});
    EXPECT_EQ(provider.GetExplodedBubblesAmount(BubbleColor::PINK), 2);
    // Nothing was written for BLUE, so a colour without an entry must read as 0.
    EXPECT_EQ(provider.GetExplodedBubblesAmount(BubbleColor::BLUE), 0);
    EXPECT_EQ(provider.GetExplodedKeyBubblesAmount(), 1);

    auto copy = provider.GetTotalExplodedBubbles();
    // Both changes touch local copies, so the service must still report 2 pinks and the one queued
    // cell.
    copy["PINK"] = 10;
    auto queue = provider.GetIndexesToCheckForExplosions();
    queue.clear();
    EXPECT_EQ(provider.GetExplodedBubblesAmount(BubbleColor::PINK), 2);
    EXPECT_EQ(provider.GetIndexesToCheckForExplosions(), (std::vector<BoardIndex>{{1, 2}}));
}

} // namespace
} // namespace quillmoor::testing
