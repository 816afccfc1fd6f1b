#pragma once

#include "commands/CommandAsync.h"
#include "engine/core/Log.h"
#include "master/playerdata/userstate/SettingsUserState.h"
#include "master/shell/notifications/INotificationsService.h"

namespace quillmoor {

/// Asks the platform for permission to notify, showing its dialog when it still has to ask, and stores
/// the answer. Anything but a yes turns the player's notifications setting off and stores it.
class TryRequestNotificationPermissionCommandAsync final
    : public Commands::CommandAsync<TryRequestNotificationPermissionCommandAsync> {
public:
    explicit TryRequestNotificationPermissionCommandAsync(quill::Injector& in)
        : CommandAsync(in), _settingsUserState(in), _notificationsService(in), _notifications(in), _log(in) {}

    quill::Task<> ExecuteAsync() override;

private:
    quill::Injected<SettingsUserState> _settingsUserState;
    quill::Injected<INotificationsService> _notificationsService;
    quill::Injected<quill::INotifications> _notifications;
    quill::Injected<quill::Log> _log;
};

} // namespace quillmoor
