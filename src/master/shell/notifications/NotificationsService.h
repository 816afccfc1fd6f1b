#pragma once

#include "engine/core/Log.h"
#include "engine/injection/Container.h"
#include "engine/ports/IClock.h"
#include "master/playerdata/userstate/SettingsUserState.h"
#include "master/shell/notifications/INotificationsService.h"

#include <string>

namespace quillmoor {

/// The game's notifications over the platform's: the player's setting decides whether anything is
/// scheduled, and the fire time, given in the player's local time, is handed over as a moment.
class NotificationsService final : public INotificationsService {
public:
    explicit NotificationsService(quill::Injector& in)
        : _settingsUserState(in), _channels(in), _notifications(in), _clock(in), _log(in) {}

    std::optional<quill::NotificationPermission> PermissionStatus() const override {
        return _permissionStatus;
    }
    void Init() override;
    void ScheduleNotification(const ScheduleNotificationData& data) override;
    void NotifyNotificationActivationSettingsChanged(bool notificationsOn) override;
    void SetCurrentNotificationPermissionStatus(quill::NotificationPermission status) override {
        _permissionStatus = status;
    }
    void CancelNotification(int id) override { _notifications->Cancel(id); }

    /// A local time as the invariant culture's general date and time: "MM/dd/yyyy HH:mm:ss".
    static std::string FormatGeneralDateTime(LocalDateTime time);

private:
    quill::Injected<SettingsUserState> _settingsUserState;
    quill::Injected<IAndroidNotificationChannelsService> _channels;
    quill::Injected<quill::INotifications> _notifications;
    quill::Injected<quill::IClock> _clock;
    quill::Injected<quill::Log> _log;
    std::optional<quill::NotificationPermission> _permissionStatus;
};

/// Registers the one channel every notification of the game goes on.
class AndroidNotificationChannelsService final : public IAndroidNotificationChannelsService {
public:
    explicit AndroidNotificationChannelsService(quill::Injector& in) : _notifications(in) {}
    void Init() override;

private:
    quill::Injected<quill::INotifications> _notifications;
};

} // namespace quillmoor
