#pragma once

#include "engine/ports/ICloudBackend.h"
#include "master/shell/notifications/ScheduleNotificationData.h"

#include <optional>

namespace quillmoor {

/// Registers the channels once at start-up.
class IAndroidNotificationChannelsService {
public:
    virtual ~IAndroidNotificationChannelsService() = default;
    virtual void Init() = 0;
};

/// The game's local notifications, which only reach the player while the player's notifications
/// setting is on.
class INotificationsService {
public:
    virtual ~INotificationsService() = default;
    /// The platform's answer to the start-up permission request; nothing until it has been stored.
    virtual std::optional<quill::NotificationPermission> PermissionStatus() const = 0;
    /// Registers the channels.
    virtual void Init() = 0;
    /// Schedules the notification when the player's setting is on, and logs it; does nothing otherwise.
    virtual void ScheduleNotification(const ScheduleNotificationData& data) = 0;
    /// Switching notifications off cancels every one at once; switching them on waits for the next
    /// start-up, which schedules the reminder again.
    virtual void NotifyNotificationActivationSettingsChanged(bool notificationsOn) = 0;
    virtual void SetCurrentNotificationPermissionStatus(quill::NotificationPermission status) = 0;
    virtual void CancelNotification(int id) = 0;
};

} // namespace quillmoor
