/*
 * Checks how values from the server reach the settings objects that the container shares. A test
 * puts values or failures into the fake backend, calls Fetch, and then reads the settings, the
 * backend's call counts and the logged warnings. Defaults are registered under keys made of class
 * and property name, and a server value replaces one only if its type and form fit. Failed fetches
 * are tried again up to a limit, after which the defaults stay in force.
 */
#include "PlayerDataFixture.h"
#include "master/playerdata/remotesettings/RemoteSettingsService.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace quillmoor::playertest {
namespace {

using quill::DataValue;
using quill::testkit::FakeCall;

class RemoteSettingsServiceTest : public PlayerDataFixture {
protected:
    RemoteSettingsServiceTest() { BuildMaster(); }

    // Runs one fetch to its end, retries included. Values and failures must be set on the backend
    // before this call.
    void Fetch() { RunUntilDone(Get<IRemoteSettingsService>().FetchSettings()); }
};

TEST_F(RemoteSettingsServiceTest, WithNothingOnTheServerEveryValueKeepsItsDefaultWhichIsRegistered) {
    Fetch();
    const auto& defaults = backend->RegisteredDefaults();
    // Counts the keys of both settings classes together, so adding or removing a remote property
    // changes this number.
    EXPECT_EQ(defaults.size(), 10u);
    // Defaults are registered in their own types, here a text, a boolean and a whole number; the
    // version is text until GetMinimumClientVersion parses it.
    EXPECT_EQ(defaults.at("GlobalRemoteSettings_MinimumClientVersion"), DataValue{"0.0.0"});
    EXPECT_EQ(defaults.at("BoostsRemoteSettings_IsFeatureFlagOn"), DataValue{false});
    EXPECT_EQ(defaults.at("BoostsRemoteSettings_RemoveCellBoostMinLevel"), DataValue{20});
    EXPECT_EQ(Get<GlobalRemoteSettings>().GetMinimumClientVersion(), (Version{0, 0, 0}));
    EXPECT_FALSE(Get<BoostsRemoteSettings>().IsFeatureFlagOn);
    EXPECT_EQ(Get<BoostsRemoteSettings>().LineBoostMinLevel, 12);
    EXPECT_TRUE(Lines(quill::LogLevel::Warning).empty());
}

TEST_F(RemoteSettingsServiceTest, ServerValuesAreWrittenIntoTheSettingsByTheirTypes) {
    backend->serverValues = {{"GlobalRemoteSettings_MinimumClientVersion", "1.4.0"},
                             {"BoostsRemoteSettings_IsFeatureFlagOn", true},
                             {"BoostsRemoteSettings_LineBoostMinLevel", 7},
                             {"BoostsRemoteSettings_ColumnBoostFtAmount", 5.0}};
    Fetch();
    EXPECT_EQ(Get<GlobalRemoteSettings>().GetMinimumClientVersion(), (Version{1, 4, 0}));
    const BoostsRemoteSettings& boosts = Get<BoostsRemoteSettings>();
    EXPECT_TRUE(boosts.IsFeatureFlagOn);
    EXPECT_EQ(boosts.LineBoostMinLevel, 7);
    EXPECT_EQ(boosts.ColumnBoostFtAmount, 5) << "a whole number written with a point is still whole";
    // The server sent nothing for this one, so it keeps its default although its neighbours
    // changed.
    EXPECT_EQ(boosts.ColumnBoostMinLevel, 15);
}

TEST_F(RemoteSettingsServiceTest, AValueOfTheWrongTypeIsRefusedWithAWarningAndKeepsTheDefault) {
    // Five of the six values are refused: a number is not taken for a boolean or a text, a text
    // not for a number, and 2.5 and 1e30 fit no integer. Each is judged by itself, so the sixth
    // still applies.
    backend->serverValues = {{"BoostsRemoteSettings_IsFeatureFlagOn", 1},
                             {"BoostsRemoteSettings_LineBoostMinLevel", "seven"},
                             {"BoostsRemoteSettings_ColumnBoostMinLevel", 2.5},
                             {"BoostsRemoteSettings_RemoveCellBoostMinLevel", 1e30},
                             {"GlobalRemoteSettings_MinimumClientVersion", 2},
                             {"BoostsRemoteSettings_LineBoostFtAmount", 4}};
    Fetch();
    const BoostsRemoteSettings& boosts = Get<BoostsRemoteSettings>();
    EXPECT_FALSE(boosts.IsFeatureFlagOn);
    EXPECT_EQ(boosts.LineBoostMinLevel, 12);
    EXPECT_EQ(boosts.ColumnBoostMinLevel, 15);
    EXPECT_EQ(boosts.RemoveCellBoostMinLevel, 20) << "a whole number beyond every integer is not wrapped";
    EXPECT_EQ(Get<GlobalRemoteSettings>().MinimumClientVersion, "0.0.0");
    EXPECT_EQ(boosts.LineBoostFtAmount, 4) << "the values of the right type still apply";

    const auto warnings = Lines(quill::LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 5u);
    // The key listed fifth above is warned about first, so warnings do not follow the order in
    // which the server values are written here. The indexes below depend on that.
    EXPECT_EQ(warnings[0].text, "Remote value of GlobalRemoteSettings_MinimumClientVersion is 2, not a text; "
                                "keeping \"0.0.0\"");
    EXPECT_EQ(warnings[2].text,
              "Remote value of BoostsRemoteSettings_LineBoostMinLevel is \"seven\", not a whole "
              "number; keeping 12");
    EXPECT_TRUE(Lines(quill::LogLevel::Error).empty());
}

TEST_F(RemoteSettingsServiceTest, AMinimumVersionThatIsNoVersionKeepsTheDefaultWithAWarningNamingIt) {
    for (const char* malformed : {"1.x.0", "1.4", "", "2.0.0.1"}) {
        // Drops the lines of the previous round, so that the count of one warning holds for each
        // text by itself.
        lines.clear();
        backend->serverValues = {{"GlobalRemoteSettings_MinimumClientVersion", malformed}};
        Fetch();
        EXPECT_EQ(Get<GlobalRemoteSettings>().MinimumClientVersion, "0.0.0") << malformed;
        EXPECT_EQ(Get<GlobalRemoteSettings>().GetMinimumClientVersion(), (Version{0, 0, 0})) << malformed;
        const auto warnings = Lines(quill::LogLevel::Warning);
        ASSERT_EQ(warnings.size(), 1u) << malformed;
        // These values are texts, so they pass the type check and are refused for their form, with
        // a different message from that for a number.
        EXPECT_EQ(warnings[0].text,
                  fmt::format("Remote value of GlobalRemoteSettings_MinimumClientVersion is "
                              "\"{}\", not a version of the form X.Y.Z; keeping \"0.0.0\"",
                              malformed));
    }
    backend->serverValues = {{"GlobalRemoteSettings_MinimumClientVersion", " 1 . 2 . 3 "}};
    Fetch();
    EXPECT_EQ(Get<GlobalRemoteSettings>().GetMinimumClientVersion(), (Version{1, 2, 3}))
        << "blanks around the parts are still a version";
}

TEST_F(RemoteSettingsServiceTest, TwoFailedFetchesAreRetried200MsApartAndThenApplied) {
    backend->serverValues = {{"BoostsRemoteSettings_LineBoostMinLevel", 3}};
    // Two failures leave the third try to succeed, which gives two warnings and then the value 3.
    backend->FailNext(FakeCall::Fetch, 2, "timed out");
    Fetch();
    const auto warnings = Lines(quill::LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_EQ(warnings[0].text, "Failed to fetch remote settings! trying again.");
    // Lines carry the game time they were logged at, and that moves in frames of 10 ms, so the gap
    // is checked as at least 200 ms and not as an exact value.
    EXPECT_GE(warnings[1].at - warnings[0].at, quill::Milliseconds{200});
    EXPECT_EQ(Get<BoostsRemoteSettings>().LineBoostMinLevel, 3);
}

TEST_F(RemoteSettingsServiceTest, AfterTenFailedFetchesTheDefaultsStand) {
    backend->serverValues = {{"BoostsRemoteSettings_LineBoostMinLevel", 3}};
    // Far more failures than there are tries, so no try can succeed even though the backend holds
    // a value.
    backend->FailNext(FakeCall::Fetch, 100, "offline");
    const quill::TaskHandle<> fetching = Get<IRemoteSettingsService>().FetchSettings();
    RunUntilDone(fetching);
    // Giving up is not an error to the caller: the operation ends normally, so start-up code
    // waiting on it can go on.
    EXPECT_FALSE(FailureOf(fetching));
    EXPECT_EQ(backend->Calls(FakeCall::Fetch), RemoteSettingsService::MAX_FETCH_TRIES);
    // Nothing was fetched, so nothing may be activated; the 3 on the server must not show up in
    // the settings.
    EXPECT_EQ(backend->Calls(FakeCall::Activate), 0);
    EXPECT_EQ(Get<BoostsRemoteSettings>().LineBoostMinLevel, 12);
    const auto warnings = Lines(quill::LogLevel::Warning);
    // Ten tries give ten warnings, and the last of them carries the closing message instead of
    // announcing another try.
    ASSERT_EQ(warnings.size(), 10u);
    EXPECT_EQ(warnings.back().text,
              "Failed to fetch remote settings 10 times! Going on with the default settings.");
}

// The key ties the code to the values kept on the server: renaming the class or the property
// changes it, and a value stored under the old key would no longer be found.
TEST(RemoteKeyTest, TheKeyIsTheClassWithoutItsNamespaceAndTheProperty) {
    EXPECT_EQ(RemoteSettingsService::RemoteKey<GlobalRemoteSettings>("MinimumClientVersion"),
              "GlobalRemoteSettings_MinimumClientVersion");
}

} // namespace
} // namespace quillmoor::playertest
