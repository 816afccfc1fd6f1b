/*
 * Turns the game's notification requests into calls on the platform's notifications. A request to
 * schedule first passes the player's setting, then has its local time turned into a moment, and
 * ends in a log line that keeps the local time. Start-up clears what is on display and registers
 * the general channel.
 */
#include "master/shell/notifications/NotificationsService.h"

#include "engine/content/Record.h"

#include <fmt/format.h>

namespace quillmoor {

void NotificationsService::Init() {
    _notifications->RemoveAllDisplayed();
    _channels->Init();
}

void NotificationsService::ScheduleNotification(const ScheduleNotificationData& data) {
    if (!_settingsUserState->NotificationsOn) {
        return;
    }
    // The platform takes a moment; the player's wall clock is the present offset away from it.
    const std::chrono::system_clock::time_point moment{data.FireTime.time_since_epoch() -
                                                       _clock->LocalOffset()};
    // With a local offset of two hours, a fire time of 18:00 is handed over as 16:00 UTC. Icons
    // left unset become empty strings.
    _notifications->Schedule(quill::LocalNotification{.title = data.Title,
                                                      .text = data.Text,
                                                      .channel = quill::EnumName(data.ChanelType),
                                                      .fireTime = moment,
                                                      .smallIcon = data.SmallIcon.value_or(""),
                                                      .largeIcon = data.LargeIcon.value_or("")},
                             data.NotificationId);
    _log->Info("ScheduleAndroidNotification. Title: '" + data.Title +
               "' , FireTime: " + FormatGeneralDateTime(data.FireTime));
}

// Leaves the stored setting as it is: ScheduleNotification reads NotificationsOn for itself, so
// this call alone does not stop later scheduling.
void NotificationsService::NotifyNotificationActivationSettingsChanged(bool notificationsOn) {
    if (!notificationsOn) {
        _notifications->CancelAll();
    }
}

// Splits the time at midnight: the floor to days gives the date, the rest, cut to whole seconds,
// the clock. Flooring keeps that rest from going negative for times before 1970. 5 March 2024,
// 07:08:09.9 gives "03/05/2024 07:08:09".
std::string NotificationsService::FormatGeneralDateTime(LocalDateTime time) {
    const auto day = std::chrono::floor<std::chrono::days>(time);
    const std::chrono::year_month_day date{day};
    const std::chrono::hh_mm_ss clock{std::chrono::floor<std::chrono::seconds>(time - day)};
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()), static_cast<int>(date.year()),
                       clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

void AndroidNotificationChannelsService::Init() {
    // ScheduleNotification names its channel through the same EnumName call, which keeps the two
    // in step.
    const std::string general = quill::EnumName(NotificationChanelType::GENERAL);
    _notifications->RegisterChannel(general, general, general);
}

} // namespace quillmoor
