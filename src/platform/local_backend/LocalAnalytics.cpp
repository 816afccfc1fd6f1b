/*
 * Turns analytics events and crash messages into rows of two tables, each trimmed by the same job
 * that inserts. While collection is disabled a call returns before it touches the clock or the
 * worker. Otherwise the write is posted and the caller gets nothing back, so a failure ends as a
 * warning in the log.
 */
#include "platform/local_backend/LocalAnalytics.h"

namespace quill {

void LocalAnalytics::LogEvent(const std::string& name,
                              const std::vector<std::pair<std::string, std::string>>& parameters) {
    if (!_enabled) {
        return;
    }
    DataValue::Object fields;
    for (const auto& [key, value] : parameters) {
        fields.emplace_back(key, value);
    }
    // Taken at the call because the job may run later: the row carries the time of the event, not
    // of the write.
    const auto time = StoredTime(_now());
    const int limit = _limit;
    _worker.Post(
        BackendOperation::ANALYTICS_LOG, StoreAccess::Write,
        [name, fields = DataValue{std::move(fields)}, time, limit](BackendStore& store) {
            auto& database = store.Database();
            database.Run("INSERT INTO analytics_events(time_ms, name, parameters) VALUES (?, ?, ?)", time,
                         name, PrintData(fields));
            // The offset skips the newest `limit` rows. With a limit of 3 and seq 1 to 4 the
            // subquery gives 1, and only that row goes. With 3 rows or fewer it gives NULL, the
            // comparison is not true and nothing is deleted.
            database.Run("DELETE FROM analytics_events WHERE seq <= "
                         "(SELECT seq FROM analytics_events ORDER BY seq DESC LIMIT 1 OFFSET ?)",
                         limit);
        },
        [] {},
        [this, name](const std::string& message) {
            _log.Warning("Analytics event {} was not recorded: {}", name, message);
        });
}

void LocalCrashReporting::RecordException(const std::string& message) {
    if (!_enabled) {
        return;
    }
    const auto time = StoredTime(_now());
    const int limit = _limit;
    _worker.Post(
        BackendOperation::CRASHES_RECORD, StoreAccess::Write,
        [message, time, limit](BackendStore& store) {
            auto& database = store.Database();
            database.Run("INSERT INTO crash_entries(time_ms, message) VALUES (?, ?)", time, message);
            // Runs after the insert, so the new entry counts towards the limit: at 1000, storing a
            // 1001st row removes the oldest.
            database.Run("DELETE FROM crash_entries WHERE seq <= "
                         "(SELECT seq FROM crash_entries ORDER BY seq DESC LIMIT 1 OFFSET ?)",
                         limit);
        },
        [] {},
        [this](const std::string& failure) { _log.Warning("A crash entry was not recorded: {}", failure); });
}

} // namespace quill
