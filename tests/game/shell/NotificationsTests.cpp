/*
 * Runs the notification service and its commands in a container whose platform, clock and
 * user-state service are test doubles, then reads the records those doubles keep. A test acts
 * through a command's factory or calls the service directly. Both paths depend on the one
 * SettingsUserState: scheduling obeys its switch, and the answer to a permission request may turn
 * that switch off. The permission command is asynchronous, so the test answers the platform's
 * request and then runs a frame to let the command finish.
 */
#include "BarsAudioFixture.h"
#include "commands/CommandBinderExtensions.h"
#include "master/shell/notifications/NotificationsService.h"
#include "master/shell/notifications/ScheduleDailyNotificationCommand.h"
#include "master/shell/notifications/TryRequestNotificationPermissionCommandAsync.h"
#include "support/TaskTestLoop.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace quillmoor::bars_audio_testing {
namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;
using Permission = quill::NotificationPermission;

/// A calendar standing still at a moment, with the player two hours east of UTC.
class FixedClock final : public quill::IClock {
public:
    std::chrono::system_clock::time_point UtcNow() const override { return now; }
    std::chrono::minutes LocalOffset() const override { return 2h; }

    // It is 19:30 UTC, which the two-hour offset makes 21:30 for the player. Tests move it forward
    // by hand.
    std::chrono::system_clock::time_point now =
        std::chrono::sys_days{std::chrono::year{2026} / 3 / 14} + 19h + 30min;
};

/// The master scene's notification services and commands over the test's platform notifications.
class NotificationsTest : public ::testing::Test, protected quill::testkit::TaskTestLoop {
protected:
    NotificationsTest() {
        container.BindInstance(log);
        container.BindInstance<quill::IClock>(clock);
        container.BindInstance<quill::INotifications>(notifications);
        container.BindInstance<IUserStateService>(userStates);
        container.Bind<SettingsUserState>();
        container.Bind<NotificationsService, INotificationsService>();
        container.Bind<AndroidNotificationChannelsService, IAndroidNotificationChannelsService>();
        Commands::CommandAsyncBinderExtensions::BindCommand<TryRequestNotificationPermissionCommandAsync>(
            container);
        Commands::CommandBinderExtensions::BindCommandImmediate<ScheduleDailyNotificationCommand>(container);
        // Bindings come before this call and resolving comes after it. The log is connected last,
        // so the lists hold only what is logged once the container is ready.
        container.BuildAndInitialize();
        settings = &container.Resolve<SettingsUserState>();
        service = &container.Resolve<INotificationsService>();
        log.OnLogReceived.connect([this](quill::LogLevel level, const std::string& text) {
            (level == quill::LogLevel::Info ? infos : warnings).push_back(text);
        });
    }

    void ScheduleDaily() {
        container.Resolve<ScheduleDailyNotificationCommand::Factory>().Create()->Execute();
    }
    quill::TaskHandle<> RequestPermission() {
        return container.Resolve<TryRequestNotificationPermissionCommandAsync::Factory>().Create()->Execute();
    }

    FixedClock clock;
    FakeNotifications notifications;
    RecordingUserStateService userStates;
    // Declared after the clock, the notifications and the user states bound into it, so it is
    // destroyed before them.
    quill::Container container{log, nullptr, "Master"};
    SettingsUserState* settings = nullptr;
    INotificationsService* service = nullptr;
    std::vector<std::string> infos;
    std::vector<std::string> warnings;
};

TEST_F(NotificationsTest, TheDailyReminderIsSetForADayAndAMinuteLaterAndReplacesTheLastOne) {
    ScheduleDaily();
    ASSERT_EQ(notifications.scheduled.size(), 1u);
    ASSERT_TRUE(notifications.scheduled.contains(ScheduleDailyNotificationCommand::DAILY_NOTIFICATION_ID));
    // The literal 1000 pins the value of the constant, which the check above would accept whatever
    // it was.
    const quill::LocalNotification& reminder = notifications.scheduled.at(1000);
    EXPECT_EQ(reminder.title, "🌴 Quillmoor Awaits! 🦄");
    EXPECT_EQ(reminder.text, "👋 Hello, Adventurous Popper! 🌈");
    EXPECT_EQ(reminder.channel, "GENERAL");
    EXPECT_EQ(reminder.fireTime, clock.now + 24h + 1min) << "the moment, whatever the player's time zone";
    EXPECT_THAT(infos, ElementsAre("ScheduleAndroidNotification. Title: '🌴 Quillmoor Awaits! 🦄' , "
                                   "FireTime: 03/15/2026 21:31:00"))
        << "21:30 local time gives 21:31 on the next day";

    // `reminder` must not be read from here on, because the next schedule cancels id 1000 and the
    // fake erases the entry it refers to.
    clock.now += 10min;
    ScheduleDaily();
    // The id is cancelled before each schedule, even the first, when there was nothing to cancel.
    EXPECT_THAT(notifications.cancelled, ElementsAre(1000, 1000));
    ASSERT_EQ(notifications.scheduled.size(), 1u);
    EXPECT_EQ(notifications.scheduled.at(1000).fireTime, clock.now + 24h + 1min);
}

TEST_F(NotificationsTest, AnImmediateReminderComesAMinuteLater) {
    container.Resolve<ScheduleDailyNotificationCommand::Factory>().Create()->SendImmediate(true).Execute();
    // Only the extra minute is left of the usual delay: 19:30 UTC gives 19:31 on the same day.
    EXPECT_EQ(notifications.scheduled.at(1000).fireTime, clock.now + 1min);
}

TEST_F(NotificationsTest, WithTheSettingOffNothingIsScheduledOrLogged) {
    settings->NotificationsOn = false;
    ScheduleDaily();
    // The service is also called directly, to show that the switch holds there and not just for
    // the daily command.
    service->ScheduleNotification(
        ScheduleNotificationData{"A", "B", LocalDateTime{}, NotificationChanelType::GENERAL});
    EXPECT_TRUE(notifications.scheduled.empty());
    EXPECT_TRUE(infos.empty());
}

TEST_F(NotificationsTest, ANotificationWithoutAnIdGetsOneFromThePlatform) {
    // The service takes local time. 19:30 UTC plus 2 h 5 min reads as 21:35 local, and taking off
    // the two-hour offset gives 19:35 UTC, five minutes from now.
    const LocalDateTime at{(clock.now + 2h + 5min).time_since_epoch()};
    service->ScheduleNotification(
        ScheduleNotificationData{"Title", "Text", at, NotificationChanelType::GENERAL});
    ASSERT_THAT(notifications.scheduled, ::testing::SizeIs(1));
    // No id reaches the fake, so it hands out its own first number, 1.
    EXPECT_EQ(notifications.scheduled.begin()->first, 1);
    EXPECT_EQ(notifications.scheduled.begin()->second.fireTime, clock.now + 5min);
}

TEST_F(NotificationsTest, InitRegistersTheGeneralChannel) {
    service->Init();
    // The fake joins id, name and description with slashes, so all three are the same word.
    EXPECT_THAT(notifications.channels, ElementsAre("GENERAL/GENERAL/GENERAL"));
}

TEST_F(NotificationsTest, SwitchingNotificationsOffCancelsEverythingAndOnWaitsForTheNextStart) {
    ScheduleDaily();
    // Reporting the setting as on neither cancels nor schedules: the reminder set above is still
    // the only one.
    service->NotifyNotificationActivationSettingsChanged(true);
    EXPECT_EQ(notifications.cancelAllCalls, 0);
    EXPECT_EQ(notifications.scheduled.size(), 1u);
    service->NotifyNotificationActivationSettingsChanged(false);
    EXPECT_EQ(notifications.cancelAllCalls, 1);
    EXPECT_TRUE(notifications.scheduled.empty());
}

TEST_F(NotificationsTest, ThePermissionAnswerIsStoredAndAnythingButYesTurnsTheSettingOff) {
    struct Case {
        Permission answer;
        bool settingBefore;
        bool settingAfter;
        bool synced;
    };
    // The second row shows that a yes does not turn a switched-off setting back on. The last two
    // show that any other answer turns it off and syncs that change.
    for (const Case c :
         {Case{Permission::Allowed, true, true, false}, Case{Permission::Allowed, false, false, false},
          Case{Permission::Denied, true, false, true}, Case{Permission::NotRequested, true, false, true}}) {
        // The cases share one container, so the records are emptied each time. The operation must
        // be renewed before the request, since the last one is already answered and would not keep
        // the command waiting.
        notifications.request = {};
        userStates.synced.clear();
        infos.clear();
        settings->NotificationsOn = c.settingBefore;

        const quill::TaskHandle<> request = RequestPermission();
        Frames(3);
        EXPECT_FALSE(request.IsDone()) << "it waits while the platform asks";
        // The answer reaches the command through the operation it was handed, and the frame after
        // it lets the command resume.
        notifications.request.Succeed(c.answer);
        Frame();
        ASSERT_TRUE(request.IsDone());

        const std::string what = quill::EnumName(c.answer) + (c.settingBefore ? ", on" : ", off");
        EXPECT_EQ(service->PermissionStatus(), c.answer) << what;
        EXPECT_EQ(settings->NotificationsOn, c.settingAfter) << what;
        EXPECT_EQ(userStates.synced,
                  c.synced ? std::vector<std::string>{"SettingsUserState"} : std::vector<std::string>{})
            << what;
        EXPECT_THAT(infos,
                    ElementsAre("checking android notification permission",
                                "current notifications PermissionStatus: " + quill::EnumName(c.answer)));
    }
}

TEST_F(NotificationsTest, AFailedPermissionRequestGoesOnWithWhatThePlatformLastKnew) {
    EXPECT_EQ(service->PermissionStatus(), std::nullopt) << "nothing before the request";
    // Denied differs from the fake's starting status, so finding it later proves that the command
    // asked the platform again after the failure.
    notifications.status = Permission::Denied;
    const quill::TaskHandle<> request = RequestPermission();
    notifications.request.Fail("no answer");
    Frame();
    ASSERT_TRUE(request.IsDone());
    EXPECT_FALSE(request.IsFailed());
    EXPECT_EQ(service->PermissionStatus(), Permission::Denied);
    // The fallback status is treated like a real answer: it is not Allowed, so the setting goes
    // off.
    EXPECT_FALSE(settings->NotificationsOn);
    EXPECT_THAT(warnings, ElementsAre(::testing::HasSubstr("no answer")));
}

} // namespace
} // namespace quillmoor::bars_audio_testing
