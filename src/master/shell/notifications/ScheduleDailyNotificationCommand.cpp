/*
 * Replaces the pending daily reminder by cancelling its fixed id and scheduling it anew, counted
 * from the present local time.
 */
#include "master/shell/notifications/ScheduleDailyNotificationCommand.h"

namespace quillmoor {

void ScheduleDailyNotificationCommand::Execute() {
    // Cancelled whatever the setting says, so with notifications off the old reminder goes and no
    // new one follows.
    _notificationsService->CancelNotification(DAILY_NOTIFICATION_ID);
    LocalDateTime fireTime{_clock->LocalNow().time_since_epoch() + IMMEDIATE_DELAY};
    // Run at 10:00, this gives 10:01 tomorrow, or 10:01 today when immediate.
    if (!_immediate) {
        fireTime += DAILY_DELAY;
    }
    ScheduleNotificationData data{DAILY_NOTIFICATION_TITLE, DAILY_NOTIFICATION_TEXT, fireTime,
                                  NotificationChanelType::GENERAL};
    data.NotificationId = DAILY_NOTIFICATION_ID;
    _notificationsService->ScheduleNotification(data);
}

} // namespace quillmoor
