/*
 * Serves typed preferences from a map loaded once at construction and saves changes in batches.
 * Each change updates the map and is noted as pending; `Save` hands the pending set to the worker
 * as one job and starts a new set. If that job fails, its keys become pending again with their
 * values of that moment, so a later `Save` carries them.
 */
#include "platform/local_backend/LocalPreferences.h"

namespace quill {

// `_values` is initialised through `_worker`, which therefore has to be declared before it in the
// class.
LocalPreferences::LocalPreferences(BackendWorker& worker, Log& log)
    : _worker(worker), _log(log), _values(_worker.ReadNow(Load)) {}

LocalPreferences::Values LocalPreferences::Load(BackendStore& store) {
    Values values;
    auto statement = store.Database().Prepare("SELECT key, value FROM preferences");
    while (statement.Step()) {
        // The stored type decides which alternative the variant holds. It is asked before `Text`,
        // because SQLite may convert the column when it is read as text.
        if (statement.IsInteger(1)) {
            values[statement.Text(0)] = static_cast<int>(statement.Integer(1));
        } else {
            values[statement.Text(0)] = statement.Text(1);
        }
    }
    return values;
}

std::optional<std::string> LocalPreferences::GetString(const std::string& key) const {
    const auto found = _values.find(key);
    // A key holding an int answers nothing here, just like an absent key, although `HasKey` is
    // true for it.
    if (found == _values.end() || !std::holds_alternative<std::string>(found->second)) {
        return std::nullopt;
    }
    return std::get<std::string>(found->second);
}

std::optional<int> LocalPreferences::GetInt(const std::string& key) const {
    const auto found = _values.find(key);
    if (found == _values.end() || !std::holds_alternative<int>(found->second)) {
        return std::nullopt;
    }
    return std::get<int>(found->second);
}

void LocalPreferences::Change(const std::string& key, std::optional<Value> value) {
    if (value) {
        _values[key] = *value;
    } else {
        _values.erase(key);
    }
    // A deletion is kept as an empty optional instead of dropping the entry, since `Save` still
    // has to remove the row.
    _changes[key] = std::move(value);
}

void LocalPreferences::DeleteAll() {
    _values.clear();
    // Pending changes are covered by the full delete. Later ones are applied after it: `DeleteAll`
    // and then `SetInt("a", 1)` leaves just `a` in the table.
    _changes.clear();
    _cleared = true;
}

void LocalPreferences::Save() {
    if (!_cleared && _changes.empty()) {
        return;
    }
    // Both are reset before posting, so changes made while the write is under way collect in a new
    // set.
    const bool cleared = std::exchange(_cleared, false);
    auto changes = std::exchange(_changes, {});
    _worker.Post(
        BackendOperation::PREFERENCES_SAVE, StoreAccess::Write,
        [cleared, changes](BackendStore& store) {
            auto& database = store.Database();
            if (cleared) {
                database.Execute("DELETE FROM preferences");
            }
            for (const auto& [key, value] : changes) {
                if (!value) {
                    database.Run("DELETE FROM preferences WHERE key = ?", key);
                    continue;
                }
                auto statement = database.Prepare("INSERT INTO preferences(key, value) VALUES (?, ?) "
                                                  "ON CONFLICT(key) DO UPDATE SET value = excluded.value");
                statement.Bind(1, key);
                // The visit picks the `Bind` overload for the held type, so ints are bound as
                // integers and strings as text.
                std::visit([&statement](const auto& each) { statement.Bind(2, each); }, *value);
                statement.Run();
            }
        },
        [] {},
        [this, cleared, changes](const std::string& message) {
            _log.Warning("Preferences were not saved: {}", message);
            // What failed goes out again as it stands now, the memory being the truth.
            for (const auto& [key, value] : changes) {
                const auto current = _values.find(key);
                // Takes the current value, not the one that failed: if 3 failed and the key has
                // since become 5, 5 is sent. A key deleted meanwhile is queued as a deletion.
                _changes[key] =
                    current != _values.end() ? std::optional<Value>{current->second} : std::nullopt;
            }
            if (cleared) {
                _cleared = true;
                // The repeated full delete would also remove rows outside the failed batch, so
                // every value in memory is queued to be written after it.
                for (const auto& [key, value] : _values) {
                    _changes[key] = value;
                }
            }
        });
}

} // namespace quill
