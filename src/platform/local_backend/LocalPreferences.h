#pragma once

#include "engine/core/Log.h"
#include "engine/ports/IPreferences.h"
#include "platform/local_backend/BackendWorker.h"

#include <map>
#include <variant>

namespace quill {

/// Preferences in the save's `preferences` table. Reads come from memory, loaded at open; `Save` sends the
/// changes since the last save to be committed with the frame, without waiting for the disk. Changes that
/// fail to be stored are sent again by the next `Save`.
class LocalPreferences final : public IPreferences {
public:
    LocalPreferences(BackendWorker& worker, Log& log);

    std::optional<std::string> GetString(const std::string& key) const override;
    void SetString(const std::string& key, const std::string& value) override { Change(key, value); }
    std::optional<int> GetInt(const std::string& key) const override;
    void SetInt(const std::string& key, int value) override { Change(key, value); }
    bool HasKey(const std::string& key) const override { return _values.contains(key); }
    void DeleteKey(const std::string& key) override { Change(key, std::nullopt); }
    void DeleteAll() override;
    void Save() override;

private:
    using Value = std::variant<std::string, int>;
    using Values = std::map<std::string, Value>;
    using Changes = std::map<std::string, std::optional<Value>>;

    static Values Load(BackendStore& store);
    void Change(const std::string& key, std::optional<Value> value);

    BackendWorker& _worker;
    Log& _log;
    Values _values;
    /// Since the last save: a value, or nothing for a deleted key; `_cleared` when everything went first.
    Changes _changes;
    bool _cleared = false;
};

} // namespace quill
