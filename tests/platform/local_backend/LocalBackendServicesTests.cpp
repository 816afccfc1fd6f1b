/*
 * Drives the backend's services through simulated launches and checks what they leave behind. A
 * test sets limits, files or faults in the options before opening, calls a service and runs frames
 * where a result arrives later. It then looks through the same service, through a backend reopened
 * on the same folder, or straight into the SQLite tables. A reference to a service belongs to the
 * backend it came from, so it is fetched again after a reopening.
 */
#include "LocalBackendFixture.h"
#include "platform/local_backend/LocalNotifications.h"

namespace quill::testing {
namespace {

TEST_F(LocalBackendTest, AnalyticsRecordNothingBeforeConsentAndKeepOnlyTheNewestEvents) {
    auto options = Options();
    options.analyticsEventLimit = 3;
    Open(std::move(options));
    auto& analytics = backend->Analytics();
    // Dropped for good: turning collection on later does not bring this event back.
    analytics.LogEvent("before", {{"a", "1"}});
    Frames(2);
    analytics.SetCollectionEnabled(true);
    // Five events against a limit of 3 leave numbers 2, 3 and 4, as the oldest go first.
    for (int i = 0; i < 5; ++i) {
        analytics.LogEvent("event" + std::to_string(i),
                           {{"index", std::to_string(i)}, {"IsMusicOn", "False"}});
    }
    analytics.SetCollectionEnabled(false);
    analytics.LogEvent("after", {});
    Frames(2);
    // Closing comes before the queries, so they read the file as the launch left it.
    backend.reset();

    EXPECT_EQ(Texts("SELECT name FROM analytics_events ORDER BY seq"),
              (std::vector<std::string>{"event2", "event3", "event4"}));
    // Parameters are stored as one JSON object in the order given, with their values kept as
    // strings. Sorting the keys by bytes would have put IsMusicOn before index.
    EXPECT_EQ(Texts("SELECT parameters FROM analytics_events ORDER BY seq DESC LIMIT 1"),
              std::vector<std::string>{R"({"index":"4","IsMusicOn":"False"})"});
}

TEST_F(LocalBackendTest, CrashEntriesAreRecordedOnlyWhileEnabledAndBounded) {
    auto options = Options();
    options.crashEntryLimit = 2;
    Open(std::move(options));
    auto& crashes = backend->Crashes();
    crashes.RecordException("early");
    crashes.SetCollectionEnabled(true);
    // With a limit of 2, "three" pushes out "one". No frame runs between recording and closing, so
    // the entries have to reach the table without Update.
    for (const char* message : {"one", "two", "three"}) {
        crashes.RecordException(message);
    }
    backend.reset();
    EXPECT_EQ(Texts("SELECT message FROM crash_entries ORDER BY seq"),
              (std::vector<std::string>{"two", "three"}));
}

TEST_F(LocalBackendTest, RemoteValuesComeFromTheContentFileOverriddenByTheDataFolder) {
    // The values are spread so that their source can be told: the version is 0.0.0 in the
    // defaults, 1.0.0 in the shipped file and 1.4.0 in the data folder, while the flag is just in
    // the shipped file and the level just in the defaults.
    const auto shipped = folder / "shipped.json";
    WriteBytes(shipped, R"({"Global_MinimumClientVersion": "1.0.0", "Boosts_IsFeatureFlagOn": true})");
    WriteBytes(folder / "remote_config.json", R"({"Global_MinimumClientVersion": "1.4.0"})");
    auto options = Options();
    options.remoteConfigFile = shipped;
    Open(std::move(options));
    auto& remote = backend->RemoteConfig();
    Value(remote.SetDefaults({{"Global_MinimumClientVersion", "0.0.0"}, {"Boosts_LineBoostMinLevel", 12}}));
    EXPECT_EQ(remote.GetValue("Global_MinimumClientVersion"), DataValue{"0.0.0"})
        << "defaults before activation";

    Value(remote.Fetch(std::chrono::seconds{0}));
    EXPECT_EQ(remote.GetValue("Global_MinimumClientVersion"), DataValue{"0.0.0"})
        << "fetched is not yet current";
    EXPECT_TRUE(Value(remote.Activate()));
    EXPECT_FALSE(Value(remote.Activate())) << "nothing new to activate";
    EXPECT_EQ(remote.GetValue("Global_MinimumClientVersion"), DataValue{"1.4.0"});
    // The override works key by key and does not replace the whole file, so the flag still comes
    // from the shipped values and the level of 12 from the defaults.
    EXPECT_EQ(remote.GetValue("Boosts_IsFeatureFlagOn"), DataValue{true});
    EXPECT_EQ(remote.GetValue("Boosts_LineBoostMinLevel"), DataValue{12});
    EXPECT_TRUE(remote.GetValue("Unknown").IsNull());

    // An unreadable override keeps what was there, with a warning naming it.
    WriteBytes(folder / "remote_config.json", R"({"Global_MinimumClientVersion": )");
    auto reopened = Options();
    reopened.remoteConfigFile = shipped;
    Open(std::move(reopened));
    auto& again = backend->RemoteConfig();
    // This launch has set no defaults and fetched nothing yet, so 1.4.0 can come from the save
    // alone.
    EXPECT_EQ(again.GetValue("Global_MinimumClientVersion"), DataValue{"1.4.0"})
        << "activated values are kept";
    Value(again.Fetch(std::chrono::seconds{0}));
    // The fetch itself succeeds despite the broken file but leaves nothing to activate. Falling
    // back to the shipped file would have given 1.0.0.
    EXPECT_FALSE(Value(again.Activate()));
    EXPECT_EQ(again.GetValue("Global_MinimumClientVersion"), DataValue{"1.4.0"});
    // An assert, as the next line indexes the list. The count covers both launches, so the first
    // one must have logged no warning.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find((folder / "remote_config.json").string()), std::string::npos) << warnings[0];
}

TEST_F(LocalBackendTest, TheShippedRemoteValuesSwitchTheBoostsOn) {
    auto options = Options();
    // This file comes from the source tree, so an edit there can fail the test. No defaults are
    // set and the scratch folder holds no override, so the value has to come from it.
    options.remoteConfigFile =
        std::filesystem::path{QUILL_SOURCE_CONTENT_DIR} / "settings" / "remote_config.json";
    Open(std::move(options));
    Value(backend->RemoteConfig().Fetch(std::chrono::seconds{0}));
    Value(backend->RemoteConfig().Activate());
    EXPECT_EQ(backend->RemoteConfig().GetValue("BoostsRemoteSettings_IsFeatureFlagOn"), DataValue{true});
    EXPECT_TRUE(warnings.empty());
}

TEST_F(LocalBackendTest, ThePushTokenIsMadeOnceAndRaisedOnALaterFrame) {
    std::vector<std::string> tokens;
    for (int launch = 0; launch < 2; ++launch) {
        Open();
        const Subscription received = backend->Push().OnTokenReceived().connect(
            [&](const std::string& token) { tokens.push_back(token); });
        Frames(2);
        // The list holds one token per finished launch, so its expected size equals `launch`: 0 in
        // the first and 1 in the second. A token kept from before is not raised until registration
        // is enabled again.
        EXPECT_EQ(tokens.size(), static_cast<std::size_t>(launch))
            << "nothing before registration is enabled";
        backend->Push().SetTokenRegistrationOnInitEnabled(true);
        // Enabling twice must not raise two tokens; over two launches the final count is 2, not 4.
        backend->Push().SetTokenRegistrationOnInitEnabled(true);
        EXPECT_EQ(tokens.size(), static_cast<std::size_t>(launch)) << "raised on a later frame";
        Frames(3);
    }
    ASSERT_EQ(tokens.size(), 2u);
    EXPECT_EQ(tokens[0], tokens[1]);
}

TEST_F(LocalBackendTest, TheSocialSdkIsReadyOnALaterFrameAndRecordsItsEvents) {
    auto options = Options();
    options.socialEventLimit = 2;
    Open(std::move(options));
    auto& social = backend->Social();
    // Logged before Init, this leaves no row and causes the one warning expected at the end.
    social.LogAppEvent("too early");
    int ready = 0;
    // The callback runs from a frame, when the SDK already accepts events, so what it logs is
    // recorded.
    social.Init([&] {
        ++ready;
        social.ActivateApp();
        social.LogAppEvent("Session Started");
    });
    EXPECT_FALSE(social.IsInitialized());
    Frames(2);
    EXPECT_TRUE(social.IsInitialized());
    EXPECT_EQ(ready, 1);
    Frames(2);
    social.LogAppEvent("Level Won");
    backend.reset();
    EXPECT_EQ(Texts("SELECT name FROM social_events ORDER BY seq"),
              (std::vector<std::string>{"Session Started", "Level Won"}));
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("too early"), std::string::npos);
}

TEST_F(LocalBackendTest, NotificationsAndTheirPermissionAreKeptAcrossLaunches) {
    using std::chrono::system_clock;
    // These times are a few hours after the epoch, long before the fixed time the fixture gives
    // the backend, yet the entries stay scheduled.
    const auto at = [](int hours) { return system_clock::time_point{std::chrono::hours{hours}}; };
    Open();
    auto& notifications = backend->Notifications();
    EXPECT_EQ(notifications.PermissionStatus(), NotificationPermission::NotRequested);
    EXPECT_EQ(Value(notifications.RequestPermission()), NotificationPermission::Allowed);
    EXPECT_EQ(notifications.PermissionStatus(), NotificationPermission::Allowed);

    notifications.RegisterChannel("GENERAL", "GENERAL", "GENERAL");
    const int first = notifications.Schedule({"a", "first", "GENERAL", at(1)}, std::nullopt);
    const int second = notifications.Schedule({"b", "second", "GENERAL", at(2)}, std::nullopt);
    EXPECT_NE(first, second);
    // An explicit id replaces the entry already under it, while nullopt asks for a fresh one.
    notifications.Schedule({"daily", "old", "GENERAL", at(3)}, 1000);
    notifications.Schedule({"daily", "new", "GENERAL", at(4)}, 1000);
    notifications.Cancel(first);

    // A later launch answering differently keeps the answer first recorded.
    auto options = Options();
    options.permissionAnswer = NotificationPermission::Denied;
    Open(std::move(options));
    auto& reopened = backend->Notifications();
    EXPECT_EQ(reopened.PermissionStatus(), NotificationPermission::Allowed);
    EXPECT_EQ(Value(reopened.RequestPermission()), NotificationPermission::Allowed);
    // Four were scheduled; "new" replaced "old" under 1000 and `first` was cancelled, which leaves
    // 2.
    ASSERT_EQ(reopened.Scheduled().size(), 2u);
    EXPECT_EQ(reopened.Scheduled().at(second).text, "second");
    EXPECT_EQ(reopened.Scheduled().at(1000).text, "new");
    EXPECT_EQ(reopened.Scheduled().at(1000).fireTime, at(4));
    EXPECT_EQ(reopened.Channels().count("GENERAL"), 1u);
    reopened.CancelAll();

    // Reopening shows that CancelAll reached the file and not just memory.
    Open();
    EXPECT_TRUE(backend->Notifications().Scheduled().empty());
}

TEST_F(LocalBackendTest, AFirstPermissionRequestRecordsTheConfiguredAnswer) {
    auto options = Options();
    options.permissionAnswer = NotificationPermission::Denied;
    Open(std::move(options));
    EXPECT_EQ(Value(backend->Notifications().RequestPermission()), NotificationPermission::Denied);
    // This launch has the default options and makes no request, so Denied can come from the save
    // alone.
    Open();
    EXPECT_EQ(backend->Notifications().PermissionStatus(), NotificationPermission::Denied);
}

TEST_F(LocalBackendTest, PreferencesReadFromMemoryAndReachTheDiskOnSave) {
    Open();
    auto& preferences = backend->Preferences();
    preferences.SetString("name", "Ann");
    preferences.SetInt("music", 0);
    preferences.SetInt("gone", 1);
    preferences.DeleteKey("gone");
    EXPECT_EQ(preferences.GetString("name"), "Ann");
    // A stored 0 has to come back as 0, not as an absent value.
    EXPECT_EQ(preferences.GetInt("music"), 0);
    EXPECT_EQ(preferences.GetInt("name"), std::nullopt) << "a string is not an int";
    EXPECT_FALSE(preferences.HasKey("gone"));
    preferences.Save();
    Frames(1);
    // Closed before the fork below, as an open SQLite connection must not be carried into a child
    // process.
    backend.reset();

    // A crash keeps what was saved and loses what was not.
    const int code = InChild([this] {
        backend = std::make_unique<LocalBackend>(Options(), log);
        backend->Preferences().SetInt("saved", 1);
        backend->Preferences().Save();
        // Set after Save, and the child ends without closing the backend, so the save made on
        // closing does not happen for it. The frame that follows must not write it either.
        backend->Preferences().SetInt("unsaved", 1);
        backend->Update();
        return 0;
    });
    ASSERT_EQ(code, 0);

    Open();
    auto& reopened = backend->Preferences();
    EXPECT_EQ(reopened.GetString("name"), "Ann");
    EXPECT_EQ(reopened.GetInt("music"), 0);
    EXPECT_FALSE(reopened.HasKey("gone"));
    EXPECT_EQ(reopened.GetInt("saved"), 1);
    EXPECT_FALSE(reopened.HasKey("unsaved"));
    // Neither this nor the next change is followed by Save; Open closes the old backend, and that
    // is what writes them.
    reopened.DeleteAll();
    reopened.SetInt("kept", 2);
    Open();
    EXPECT_FALSE(backend->Preferences().HasKey("name")) << "closing saves the preferences";
    EXPECT_EQ(backend->Preferences().GetInt("kept"), 2);
}

TEST_F(LocalBackendTest, AFaultPlanFailsOrSlowsTheNamedOperations) {
    auto options = Options();
    // A count of 2 fails the first two sign-ins and lets the third through. A fault given no text,
    // as on the next line, reports "injected failure".
    options.faults.FailNext(BackendOperation::SIGN_IN, 2, "offline");
    options.faults.FailNext(BackendOperation::DEPENDENCIES, 1);
    Open(std::move(options));
    EXPECT_EQ(FailureOf(backend->CheckAndFixDependencies()), "injected failure");
    EXPECT_EQ(Value(backend->CheckAndFixDependencies()), DependencyStatus::Available);
    EXPECT_EQ(FailureOf(backend->Auth().SignInAnonymously()), "offline");
    EXPECT_EQ(FailureOf(backend->Auth().SignInAnonymously()), "offline");
    // A failed sign-in must leave no user behind.
    EXPECT_FALSE(backend->Auth().CurrentUser());
    EXPECT_TRUE(Value(backend->Auth().SignInAnonymously()).isAnonymous);

    // A slow read holds back what was issued after it, as results come in issue order.
    constexpr int SLOW_FRAMES = 5;
    backend->Faults().Slow(BackendOperation::DOCUMENTS_GET, SLOW_FRAMES);
    auto get = backend->Documents().Get("users_data", "u");
    auto set = backend->Documents().Set("users_data", "u", Object({{"coins", 1}}));
    // Six frames leave both pending and the seventh completes both. The set has no delay of its
    // own; it waits for the get issued before it.
    Frames(1 + SLOW_FRAMES);
    EXPECT_FALSE(get.IsDone() || set.IsDone());
    Frames(1);
    EXPECT_TRUE(get.IsDone() && set.IsDone());
    EXPECT_EQ(get.Get(), std::nullopt) << "the read saw the save as it was when it was issued";

    // 0 lifts the delay, so the last read below is not held back as well.
    backend->Faults().Slow(BackendOperation::DOCUMENTS_GET, 0);
    // Faults can also be added while the backend is open. The failed update must change nothing,
    // so coins stays at 1.
    backend->Faults().FailNext(BackendOperation::DOCUMENTS_UPDATE, 1, "timeout");
    EXPECT_EQ(FailureOf(backend->Documents().Update("users_data", "u", {{"coins", 2}})), "timeout");
    EXPECT_EQ(Value(backend->Documents().Get("users_data", "u")), Object({{"coins", 1}}));
}

} // namespace
} // namespace quill::testing
