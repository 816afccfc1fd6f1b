/*
 * Passes remote values through three stages: files are read into a fetched set, activation writes
 * that set to the save, and the active map then answers lookups. Fetching alone does not change
 * what `GetValue` returns. The fetched set is used inside worker jobs, while the active values and
 * defaults change in the completion callbacks, which keeps the two sides apart.
 */
#include "platform/local_backend/LocalRemoteConfig.h"

#include <fmt/format.h>

namespace quill {
namespace {

LocalRemoteConfig::Values ReadStored(BackendStore& store) {
    LocalRemoteConfig::Values values;
    auto statement = store.Database().Prepare("SELECT key, value FROM remote_values");
    while (statement.Step()) {
        try {
            values[statement.Text(0)] = ParseData(statement.Text(1), "remote_values");
        } catch (const ContentError&) {
            // A damaged cache is dropped whole; the next fetch and activation fill it again.
            return {};
        }
    }
    return values;
}

// Keys already present are overwritten and the others stay, so the file added last wins: {a: 1, b:
// 2} followed by {b: 3} gives {a: 1, b: 3}.
void AddValues(LocalRemoteConfig::Values& values, const std::filesystem::path& file) {
    const DataValue read = ReadDataFile(file);
    if (!read.IsObject()) {
        throw ContentError(
            fmt::format("{}: expected an object of remote values, found {}", file.string(), read.KindName()));
    }
    for (const auto& [key, value] : read.AsObject()) {
        values[key] = value;
    }
}

} // namespace

LocalRemoteConfig::LocalRemoteConfig(BackendWorker& worker, Log& log, std::filesystem::path shippedFile,
                                     std::filesystem::path overrideFile)
    : _worker(worker), _log(log), _shippedFile(std::move(shippedFile)),
      _overrideFile(std::move(overrideFile)), _active(_worker.ReadNow(ReadStored)) {}

CloudOperation<> LocalRemoteConfig::SetDefaults(std::map<std::string, DataValue> defaults) {
    // The job itself does nothing; the defaults are replaced on completion, not at the call. The
    // new map replaces the old one whole, without merging.
    return _worker.Submit<void>(
        BackendOperation::REMOTE_SET_DEFAULTS, StoreAccess::None, [](BackendStore&) {},
        [this, defaults = std::move(defaults)] { _defaults = defaults; });
}

LocalRemoteConfig::Fetched LocalRemoteConfig::ReadFiles() const {
    Values values;
    try {
        if (!_shippedFile.empty()) {
            AddValues(values, _shippedFile);
        }
        std::error_code error;
        // The override file is optional. With the error code, a path that cannot be examined
        // counts as absent instead of throwing.
        if (std::filesystem::exists(_overrideFile, error)) {
            AddValues(values, _overrideFile);
        }
    } catch (const ContentError& error) {
        // An error in either file discards the whole result, including values already read from
        // the other, so a partial merge is not handed on.
        return {.values = std::nullopt,
                .warnings = {fmt::format("Remote values kept as they were: {}", error.what())}};
    }
    return {.values = std::move(values), .warnings = {}};
}

CloudOperation<> LocalRemoteConfig::Fetch(std::chrono::seconds) {
    return _worker.Submit<void>(
        BackendOperation::REMOTE_FETCH, StoreAccess::None,
        [this](BackendStore&) {
            auto fetched = ReadFiles();
            // After a failed read, the set from an earlier fetch stays ready for activation. The
            // problem comes back as a warning rather than as a failed operation.
            if (fetched.values) {
                _fetched = fetched.values;
            }
            return fetched.warnings;
        },
        [this](std::vector<std::string> warnings) {
            for (const auto& warning : warnings) {
                _log.Warning(warning);
            }
        });
}

CloudOperation<bool> LocalRemoteConfig::Activate() {
    struct Activated {
        bool changed = false;
        Values values;
    };
    return _worker.Submit<bool>(
        BackendOperation::REMOTE_ACTIVATE, StoreAccess::Write,
        [this](BackendStore& store) {
            Activated activated{.changed = false, .values = ReadStored(store)};
            // Without a fetch, or when the fetched set equals the stored one, the table is left
            // alone and the result is false. Otherwise the table is replaced whole, so keys gone
            // from the files disappear from the save too.
            if (_fetched && *_fetched != activated.values) {
                auto& database = store.Database();
                database.Execute("DELETE FROM remote_values");
                for (const auto& [key, value] : *_fetched) {
                    database.Run("INSERT INTO remote_values(key, value) VALUES (?, ?)", key,
                                 PrintData(value));
                }
                activated = {.changed = true, .values = *_fetched};
            }
            return activated;
        },
        [this](Activated activated) {
            _active = std::move(activated.values);
            return activated.changed;
        });
}

// An active value hides a default of the same key. A key found in neither gives a
// default-constructed `DataValue`.
DataValue LocalRemoteConfig::GetValue(const std::string& key) const {
    if (const auto active = _active.find(key); active != _active.end()) {
        return active->second;
    }
    if (const auto fallback = _defaults.find(key); fallback != _defaults.end()) {
        return fallback->second;
    }
    return {};
}

} // namespace quill
