/*
 * Follows the GDPR answer between the consent services and the device preferences. A missing key
 * means the player has not been asked, 1 means agreed, and whatever else is stored reads as
 * declined. GdprAfterLaunch plays the part of an app start, while the preferences belong to the
 * platform and outlive the master.
 */
#include "PlayerDataFixture.h"
#include "master/playerdata/consents/UserConsentsActionsService.h"

#include <gtest/gtest.h>

namespace quillmoor::playertest {
namespace {

class ConsentsTest : public PlayerDataFixture {
protected:
    // Builds a master and returns the state it read from the preferences. For a second launch in
    // one test, reset the master first; the stored values stay.
    UserConsentStateType GdprAfterLaunch() {
        BuildMaster();
        return Get<IUserConsentsDataProvider>().GetConsentState(UserConsentType::GDPR);
    }
    quill::MemoryPreferences& Preferences() { return platform->Preferences(); }
};

TEST_F(ConsentsTest, AFirstLaunchHasNotBeenAskedYet) {
    EXPECT_EQ(GdprAfterLaunch(), UserConsentStateType::NONE);
}

TEST_F(ConsentsTest, AgreeingIsStoredOnTheDeviceAndReadAtTheNextLaunch) {
    GdprAfterLaunch();
    Get<IUserConsentsActionsService>().SetUserAgreedToGdpr();
    EXPECT_EQ(Get<IUserConsentsDataProvider>().GetConsentState(UserConsentType::GDPR),
              UserConsentStateType::AGREED);
    EXPECT_EQ(Preferences().GetInt("GDPR_CONSENT"), 1);
    // Setting the value is not enough: it must also be saved for a later launch to find it.
    EXPECT_GE(Preferences().SaveCount(), 1);

    // Dropping the master discards the state held in memory, so the second answer can come from
    // the preferences alone.
    master.reset();
    EXPECT_EQ(GdprAfterLaunch(), UserConsentStateType::AGREED);
}

TEST_F(ConsentsTest, AnyStoredValueButOneReadsAsDeclined) {
    for (const int stored : {0, 2, -1}) {
        Preferences().SetInt("GDPR_CONSENT", stored);
        EXPECT_EQ(GdprAfterLaunch(), UserConsentStateType::DECLINED) << stored;
        master.reset();
    }
    // A value of the wrong type counts as declined too, not as unasked.
    Preferences().SetString("GDPR_CONSENT", "yes");
    EXPECT_EQ(GdprAfterLaunch(), UserConsentStateType::DECLINED);
}

TEST_F(ConsentsTest, DecliningStoresZeroAndForgettingDeletesTheKey) {
    GdprAfterLaunch();
    IUserConsentsDataSetter& setter = Get<IUserConsentsDataSetter>();
    setter.SetConsentState(UserConsentType::GDPR, UserConsentStateType::DECLINED);
    EXPECT_EQ(Preferences().GetInt("GDPR_CONSENT"), 0);
    // Deleting the key, rather than storing some number for NONE, brings back the state of a first
    // launch.
    setter.SetConsentState(UserConsentType::GDPR, UserConsentStateType::NONE);
    EXPECT_FALSE(Preferences().HasKey("GDPR_CONSENT"));
    EXPECT_EQ(Get<IUserConsentsDataProvider>().GetConsentState(UserConsentType::GDPR),
              UserConsentStateType::NONE);
}

TEST_F(ConsentsTest, AnUnknownStateIsAnErrorAndChangesNothing) {
    GdprAfterLaunch();
    // Agreeing first gives the unknown state something to damage, so an overwrite would show
    // below.
    Get<IUserConsentsActionsService>().SetUserAgreedToGdpr();
    Get<IUserConsentsDataSetter>().SetConsentState(UserConsentType::GDPR,
                                                   static_cast<UserConsentStateType>(5));
    EXPECT_EQ(LinesContaining("Not familiar with consent state type 5").size(), 1u);
    EXPECT_EQ(Preferences().GetInt("GDPR_CONSENT"), 1);
    EXPECT_EQ(Get<IUserConsentsDataProvider>().GetConsentState(UserConsentType::GDPR),
              UserConsentStateType::AGREED);
}

TEST_F(ConsentsTest, AnUnknownConsentIsAnErrorAndLeavesThePrivacyAnswerAlone) {
    GdprAfterLaunch();
    Get<IUserConsentsDataSetter>().SetConsentState(static_cast<UserConsentType>(3),
                                                   UserConsentStateType::AGREED);
    EXPECT_EQ(LinesContaining("Not familiar with userConsentType: 3").size(), 1u);
    EXPECT_FALSE(Preferences().HasKey("GDPR_CONSENT"));
    EXPECT_EQ(Get<IUserConsentsDataProvider>().GetConsentState(UserConsentType::GDPR),
              UserConsentStateType::NONE);
}

} // namespace
} // namespace quillmoor::playertest
