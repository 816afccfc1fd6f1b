/*
 * Requests the permission, waits until the request is done and settles on one status, which goes
 * to the notifications service and decides whether the player's setting is turned off.
 */
#include "master/shell/notifications/TryRequestNotificationPermissionCommandAsync.h"

#include "engine/content/Record.h"
#include "engine/tasks/Waits.h"

namespace quillmoor {

quill::Task<> TryRequestNotificationPermissionCommandAsync::ExecuteAsync() {
    _log->Info("checking android notification permission");
    const quill::CloudOperation<quill::NotificationPermission> request = _notifications->RequestPermission();
    co_await quill::WaitUntil([request] { return request.IsDone(); });
    // The fallback for a failed request; a successful one overwrites it with its own answer.
    quill::NotificationPermission status = _notifications->PermissionStatus();
    if (request.Failed()) {
        // Get is called here just to raise the error and reach its text. It is caught so that the
        // status is still stored below.
        try {
            (void)request.Get();
        } catch (const quill::CloudError& error) {
            _log->Warning("The notification permission request failed ({}); going on with {}", error.what(),
                          quill::EnumName(status));
        }
    } else {
        status = request.Get();
    }
    _log->Info("current notifications PermissionStatus: {}", quill::EnumName(status));
    _notificationsService->SetCurrentNotificationPermissionStatus(status);
    // This works in one direction: a status of Allowed leaves a setting the player has turned off
    // as it is.
    if (status != quill::NotificationPermission::Allowed) {
        _settingsUserState->NotificationsOn = false;
        _settingsUserState->Sync();
    }
}

} // namespace quillmoor
