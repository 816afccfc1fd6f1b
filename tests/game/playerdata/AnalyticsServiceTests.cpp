/*
 * Sends analytics events through IAnalyticsService and inspects what reaches the fake backend.
 * AnalyticsServiceTest agrees to the consent, builds the master and starts the cloud before a test
 * body runs, so its events are recorded under a signed-in user. AnalyticsBeforeConsentTest stops
 * after building the master, which lets its tests watch events being dropped until the player
 * agrees. The parameter lists are compared as ordered vectors, so both the set of names and their
 * order are fixed here.
 */
#include "PlayerDataFixture.h"
#include "master/playerdata/analytics/AnalyticsService.h"
#include "master/playerdata/analytics/FlagChangedAnalyticsEvents.h"
#include "master/playerdata/analytics/IAnalyticsService.h"
#include "master/playerdata/analytics/PurchaseAnalyticsEvent.h"
#include "master/playerdata/analytics/RewardedUserGiftAnalyticsEvent.h"
#include "master/playerdata/analytics/SessionStartedAnalyticsEvent.h"

#include <gtest/gtest.h>

namespace quillmoor::playertest {
namespace {

using Event = quill::testkit::FakeCloudBackend::LoggedEvent;

// These stand between EventId and the event's own parameters. A new common parameter must be added
// here at its exact position, and it also raises the count expected by the full print test.
const std::vector<std::string> COMMON_PARAMETERS{"UserId",
                                                 "Time",
                                                 "Version",
                                                 "Coins",
                                                 "Life",
                                                 "LevelNumber",
                                                 "TimeUntilNextLifeSeconds",
                                                 "BoostRemoveLineAmount",
                                                 "BoostRemoveColumnAmount",
                                                 "BoostRemoveCellAmount",
                                                 "BoostFillPowerUpAmount"};

std::vector<std::string> NamesOf(const Event& event) {
    std::vector<std::string> names;
    for (const auto& [name, value] : event.parameters) {
        names.push_back(name);
    }
    return names;
}

// The first list is taken by value, so appending to it leaves COMMON_PARAMETERS unchanged for the
// other tests.
std::vector<std::string> With(std::vector<std::string> first, const std::vector<std::string>& then) {
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

class AnalyticsServiceTest : public PlayerDataFixture {
protected:
    AnalyticsServiceTest() {
        AgreeToConsent();
        BuildMaster();
        StartCloud();
    }

    // Returns a reference into backend->analyticsEvents. A later event can make that vector
    // reallocate, so finish reading one result before sending the next. The size check matters
    // because a dropped event would otherwise hand back the previous one.
    template <class TEvent>
    const Event& Send(TEvent event) {
        const std::size_t before = backend->analyticsEvents.size();
        Get<IAnalyticsService>().SendEvent(std::move(event));
        EXPECT_EQ(backend->analyticsEvents.size(), before + 1);
        return backend->analyticsEvents.back();
    }
};

TEST_F(AnalyticsServiceTest, AnEventCarriesItsNameItsOwnParametersAndTheCommonOnes) {
    InventoryUserState& inventory = Get<InventoryUserState>();
    inventory.AddSku(SkuType::COIN, 12.7f);
    inventory.AddSku(SkuType::LINE_BOOST, 2.0f);
    inventory.AddSku(SkuType::REMOVE_ONE_CELL_BOOST, 1.0f);
    Get<ProgressionUserState>().LevelNumber = 14;
    LifeUserState& life = Get<LifeUserState>();
    life.Life = 2.0f;
    // A life comes back every 30 minutes: 45 minutes after the saved 2 lives, one has been
    // regained, giving 3, and 15 of the next 30 minutes have passed. The other 15 are the 900
    // seconds expected below.
    life.LastSavingLifeTime = Calendar().UtcNow() - std::chrono::minutes{45};

    const Event& event = Send(MusicFlagChangedAnalyticsEvent{false});
    EXPECT_EQ(event.name, "MusicFlagChangedAnalyticsEvent");
    // EventId comes first, then the common parameters, then the event's own.
    EXPECT_EQ(NamesOf(event), With(With({"EventId"}, COMMON_PARAMETERS), {"IsMusicOn"}));
    EXPECT_EQ(event.Parameter("EventId"), "MusicFlagChangedAnalyticsEvent");
    EXPECT_EQ(event.Parameter("IsMusicOn"), "False");
    EXPECT_EQ(event.Parameter("UserId"), "player-1");
    EXPECT_EQ(event.Parameter("Time"), AnalyticsService::FormatInvariantGeneral(Calendar().UtcNow()));
    EXPECT_EQ(event.Parameter("Version"), "1.0.0");
    EXPECT_EQ(event.Parameter("Coins"), "12") << "amounts are truncated";
    EXPECT_EQ(event.Parameter("Life"), "3");
    EXPECT_EQ(event.Parameter("TimeUntilNextLifeSeconds"), "900");
    EXPECT_EQ(event.Parameter("LevelNumber"), "14");
    EXPECT_EQ(event.Parameter("BoostRemoveLineAmount"), "2");
    EXPECT_EQ(event.Parameter("BoostRemoveColumnAmount"), "0");
    EXPECT_EQ(event.Parameter("BoostRemoveCellAmount"), "1");
    EXPECT_EQ(LinesContaining("Sending analytics event MusicFlagChangedAnalyticsEvent").size(), 1u);
    EXPECT_EQ(LinesContaining("Sent analytics event MusicFlagChangedAnalyticsEvent successfully").size(), 1u);
}

TEST_F(AnalyticsServiceTest, AmountsBeyondTheRangeOfAnIntegerReadAsItsNearestEnd) {
    // Amounts come from the save, which may be damaged.
    InventoryUserState& inventory = Get<InventoryUserState>();
    // Converting a float outside the range of int is undefined in C++, so the service has to limit
    // the amount before it truncates. Both ends are tried, one through coins and one through a
    // boost.
    inventory.AddSku(SkuType::COIN, 1e30f);
    inventory.AddSku(SkuType::LINE_BOOST, -1e30f);
    const Event& event = Send(SessionStartedAnalyticsEvent{});
    EXPECT_EQ(event.Parameter("Coins"), "2147483647");
    EXPECT_EQ(event.Parameter("BoostRemoveLineAmount"), "-2147483648");
}

TEST_F(AnalyticsServiceTest, ListsGiveOneParameterPerElementAndEnumerationsTheirNames) {
    // The list is spread over indexed names starting at 0, each value being the text of its
    // AmountedSku, and no parameter is left under the plain name Elements.
    const Event& event = Send(RewardedUserGiftAnalyticsEvent{
        GiftTriggerType::FINISHED_EPISODE,
        {AmountedSku{SkuType::COIN, 100.0f}, AmountedSku{SkuType::LINE_BOOST, 2.0f}}});
    EXPECT_EQ(event.Parameter("Elements_0"), "COIN_100");
    EXPECT_EQ(event.Parameter("Elements_1"), "LINE_BOOST_2");
    EXPECT_EQ(event.Parameter("Trigger"), "FINISHED_EPISODE");
    EXPECT_FALSE(event.Parameter("Elements"));
}

TEST_F(AnalyticsServiceTest, PurchasesShareOneNameAndSendNeitherCostNorProduct) {
    // The failed purchase is a type of its own but reports under the name of
    // PurchaseAnalyticsEvent. Its FailTrigger is what tells the two apart; the 500 coins and
    // FULL_LIVES passed here must not appear among the names.
    const Event& failed = Send(FailedPurchaseAnalyticsEvent{500, GameCoinsPurchaseType::FULL_LIVES,
                                                            CoinsPurchaseErrorType::NO_ENOUGH_MONEY});
    EXPECT_EQ(failed.name, "PurchaseAnalyticsEvent");
    EXPECT_EQ(NamesOf(failed), With(With({"EventId"}, COMMON_PARAMETERS), {"FailTrigger"}));
    EXPECT_EQ(failed.Parameter("FailTrigger"), "NO_ENOUGH_MONEY");

    const Event& bought = Send(PurchaseAnalyticsEvent{300, GameCoinsPurchaseType::BOOST_REMOVE_CELL});
    EXPECT_EQ(NamesOf(bought), With({"EventId"}, COMMON_PARAMETERS));
}

TEST_F(AnalyticsServiceTest, TheSessionEventCarriesOnlyTheCommonParameters) {
    const Event& event = Send(SessionStartedAnalyticsEvent{});
    EXPECT_EQ(NamesOf(event), With({"EventId"}, COMMON_PARAMETERS));
}

TEST_F(AnalyticsServiceTest, TheFullPrintLogsEveryParameter) {
    Get<IAnalyticsService>().SetShouldPrintFullAnalytic(true);
    Send(SoundsFlagChangedAnalyticsEvent{true});
    // 13 is EventId, the 11 common parameters and IsSoundsOn.
    EXPECT_EQ(LinesContaining("Analytic parameter name: ").size(), 13u);
    EXPECT_EQ(LinesContaining("Analytic parameter name: IsSoundsOn, value True").size(), 1u);
}

TEST(AnalyticsTimeTest, TimeIsWrittenInTheInvariantGeneralForm) {
    // The evening hour shows that the clock runs to 24, the single digits show the zero padding,
    // and the month comes before the day. The 700 milliseconds are cut off: rounding would give
    // 18:05:10.
    const auto evening = std::chrono::sys_days{std::chrono::year{2026} / 3 / 7} + std::chrono::hours{18} +
                         std::chrono::minutes{5} + std::chrono::seconds{9} + std::chrono::milliseconds{700};
    EXPECT_EQ(AnalyticsService::FormatInvariantGeneral(evening), "03/07/2026 18:05:09");
}

class AnalyticsBeforeConsentTest : public PlayerDataFixture {
protected:
    AnalyticsBeforeConsentTest() { BuildMaster(); }
};

TEST_F(AnalyticsBeforeConsentTest, TheBackendCollectsNoAnalyticsWithoutTheConsent) {
    RunUntilDone(Get<IDataBaseService>().InitializeDatabaseAsync());
    EXPECT_FALSE(backend->analyticsCollectionEnabled);
    // Crash collection does not wait for the consent; analytics collection does.
    EXPECT_TRUE(backend->crashCollectionEnabled);
}

TEST_F(AnalyticsBeforeConsentTest, NothingIsRecordedBeforeThePlayerAgrees) {
    Get<IAnalyticsService>().SendEvent(SessionStartedAnalyticsEvent{});
    EXPECT_TRUE(backend->analyticsEvents.empty());

    // A refusal must block events just as an unanswered question does.
    Get<IUserConsentsDataSetter>().SetConsentState(UserConsentType::GDPR, UserConsentStateType::DECLINED);
    Get<IAnalyticsService>().SendEvent(SessionStartedAnalyticsEvent{});
    EXPECT_TRUE(backend->analyticsEvents.empty());

    // The same service starts recording without a rebuild, so the consent has to be looked up on
    // sending and not remembered from construction. The size of 1 also shows that the two earlier
    // events were dropped rather than queued for later.
    Get<IUserConsentsDataSetter>().SetConsentState(UserConsentType::GDPR, UserConsentStateType::AGREED);
    Get<IAnalyticsService>().SendEvent(SessionStartedAnalyticsEvent{});
    ASSERT_EQ(backend->analyticsEvents.size(), 1u);
    EXPECT_EQ(backend->analyticsEvents[0].Parameter("UserId"), "") << "nobody is signed in yet";
}

} // namespace
} // namespace quillmoor::playertest
