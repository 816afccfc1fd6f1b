#pragma once

#include "engine/core/Log.h"
#include "engine/ports/ICloudBackend.h"
#include "platform/local_backend/BackendWorker.h"

#include <map>

namespace quill {

/// Local notifications kept in the save, with their channels and the permission answer. A desktop has
/// no tray to show them in; the schedule is what the game asked for.
class LocalNotifications final : public INotifications {
public:
    struct Channel {
        std::string name;
        std::string description;
    };

    /// `answer` is what the first permission request records.
    LocalNotifications(BackendWorker& worker, Log& log, NotificationPermission answer);

    void RegisterChannel(const std::string& id, const std::string& name,
                         const std::string& description) override;
    int Schedule(const LocalNotification& notification, std::optional<int> id) override;
    void Cancel(int id) override;
    void CancelAll() override;
    /// Nothing is shown on a desktop, so there is nothing to take away; counted for tests.
    void RemoveAllDisplayed() override { ++_removals; }
    int DisplayedRemovals() const { return _removals; }
    NotificationPermission PermissionStatus() const override { return _permission; }
    /// Asks once; later requests answer what was recorded.
    CloudOperation<NotificationPermission> RequestPermission() override;

    const std::map<int, LocalNotification>& Scheduled() const { return _scheduled; }
    const std::map<std::string, Channel>& Channels() const { return _channels; }

private:
    int _removals = 0;
    struct Loaded {
        std::map<int, LocalNotification> scheduled;
        std::map<std::string, Channel> channels;
        NotificationPermission permission = NotificationPermission::NotRequested;
    };
    static Loaded Load(BackendStore& store);
    void Store(std::string_view operation, std::function<void(BackendStore&)> write);

    BackendWorker& _worker;
    Log& _log;
    NotificationPermission _answer;
    std::map<int, LocalNotification> _scheduled;
    std::map<std::string, Channel> _channels;
    NotificationPermission _permission = NotificationPermission::NotRequested;
};

} // namespace quill
