/*
 * Keeps scheduled notifications, channels and the permission answer in memory and writes changes
 * to the save through the worker. The constructor loads everything once, and the getters then
 * answer from memory without touching the database. A schedule or channel change edits its map
 * first and then posts the matching SQL, so callers see it at once and the disk follows.
 * Permission goes the other way: the store decides the answer, and memory takes it when the
 * operation completes.
 */
#include "platform/local_backend/LocalNotifications.h"

#include <boost/describe/enum_from_string.hpp>
#include <boost/describe/enum_to_string.hpp>

namespace quill {
namespace {

constexpr std::string_view PERMISSION_KEY = "notification_permission";
constexpr int FIRST_NOTIFICATION_ID = 1;

} // namespace

LocalNotifications::LocalNotifications(BackendWorker& worker, Log& log, NotificationPermission answer)
    : _worker(worker), _log(log), _answer(answer) {
    auto loaded = _worker.ReadNow(Load);
    _scheduled = std::move(loaded.scheduled);
    _channels = std::move(loaded.channels);
    _permission = loaded.permission;
}

LocalNotifications::Loaded LocalNotifications::Load(BackendStore& store) {
    Loaded loaded;
    auto& database = store.Database();
    auto notifications = database.Prepare("SELECT id, title, text, channel, fire_time_ms FROM notifications");
    while (notifications.Step()) {
        // Icons are neither selected here nor written by `Schedule`, so a notification loaded from
        // the save has both empty.
        loaded.scheduled[static_cast<int>(notifications.Integer(0))] = {
            .title = notifications.Text(1),
            .text = notifications.Text(2),
            .channel = notifications.Text(3),
            .fireTime = FromStoredTime(notifications.Integer(4)),
            .smallIcon = {},
            .largeIcon = {}};
    }
    auto channels = database.Prepare("SELECT id, name, description FROM notification_channels");
    while (channels.Step()) {
        loaded.channels[channels.Text(0)] = {.name = channels.Text(1), .description = channels.Text(2)};
    }
    // `enum_from_string` assigns only on a match, so a missing entry or an unknown name leaves the
    // permission at its `NotRequested` default.
    if (const auto permission = store.GetMeta(PERMISSION_KEY)) {
        boost::describe::enum_from_string(permission->c_str(), loaded.permission);
    }
    return loaded;
}

// Posts one write and returns. `write` runs later, so callers capture copies of their arguments
// rather than references. A failure is logged and the map is not rolled back, so memory can stay
// ahead of the save.
void LocalNotifications::Store(std::string_view operation, std::function<void(BackendStore&)> write) {
    _worker.Post(
        operation, StoreAccess::Write, std::move(write), [] {},
        [this](const std::string& message) {
            _log.Warning("A notification change was not stored: {}", message);
        });
}

void LocalNotifications::RegisterChannel(const std::string& id, const std::string& name,
                                         const std::string& description) {
    // Registering a known id again replaces its name and description, here and through the upsert
    // below.
    _channels[id] = {.name = name, .description = description};
    Store(BackendOperation::NOTIFICATIONS_CHANNEL, [id, name, description](BackendStore& store) {
        store.Database().Run("INSERT INTO notification_channels(id, name, description) VALUES (?, ?, ?) "
                             "ON CONFLICT(id) DO UPDATE SET name = excluded.name, "
                             "description = excluded.description",
                             id, name, description);
    });
}

int LocalNotifications::Schedule(const LocalNotification& notification, std::optional<int> id) {
    // Without an id, the next one is one above the highest scheduled: with 1 and 4 present it is
    // 5, and the gap is not filled. The ordered map makes `rbegin` the highest key. A given id
    // that is already in use replaces that notification.
    const int used = id.value_or(_scheduled.empty() ? FIRST_NOTIFICATION_ID : _scheduled.rbegin()->first + 1);
    _scheduled[used] = notification;
    Store(BackendOperation::NOTIFICATIONS_SCHEDULE, [used, notification](BackendStore& store) {
        store.Database().Run("INSERT INTO notifications(id, title, text, channel, fire_time_ms) "
                             "VALUES (?, ?, ?, ?, ?) ON CONFLICT(id) DO UPDATE SET title = excluded.title, "
                             "text = excluded.text, channel = excluded.channel, "
                             "fire_time_ms = excluded.fire_time_ms",
                             used, notification.title, notification.text, notification.channel,
                             StoredTime(notification.fireTime));
    });
    return used;
}

void LocalNotifications::Cancel(int id) {
    // An unknown id changes nothing: the erase finds no entry and the DELETE matches no row.
    // Cancelling the highest id frees it, so with 1 and 2 scheduled, cancelling 2 makes the next
    // automatic id 2 again.
    _scheduled.erase(id);
    Store(BackendOperation::NOTIFICATIONS_CANCEL,
          [id](BackendStore& store) { store.Database().Run("DELETE FROM notifications WHERE id = ?", id); });
}

void LocalNotifications::CancelAll() {
    _scheduled.clear();
    Store(BackendOperation::NOTIFICATIONS_CANCEL,
          [](BackendStore& store) { store.Database().Execute("DELETE FROM notifications"); });
}

CloudOperation<NotificationPermission> LocalNotifications::RequestPermission() {
    const auto answer = _answer;
    return _worker.Submit<NotificationPermission>(
        BackendOperation::NOTIFICATIONS_PERMISSION, StoreAccess::Write,
        [answer](BackendStore& store) {
            // Starts as `NotRequested`, so a missing entry and an unreadable name both count as
            // not asked yet, and the configured answer is recorded below.
            auto recorded = NotificationPermission::NotRequested;
            if (const auto kept = store.GetMeta(PERMISSION_KEY)) {
                boost::describe::enum_from_string(kept->c_str(), recorded);
            }
            if (recorded != NotificationPermission::NotRequested) {
                return recorded;
            }
            // Stored by enumerator name, which is the form `Load` parses. The second argument is
            // the text used if the value has no described name.
            store.SetMeta(PERMISSION_KEY, boost::describe::enum_to_string(answer, "NotRequested"));
            return answer;
        },
        [this](NotificationPermission permission) {
            _permission = permission;
            return permission;
        });
}

} // namespace quill
