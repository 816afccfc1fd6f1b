#pragma once

#include "engine/core/Log.h"
#include "engine/ports/ICloudBackend.h"
#include "platform/local_backend/BackendWorker.h"

#include <filesystem>
#include <map>

namespace quill {

/// Remote values read from the game's `remote_config.json`, overridden key by key by a file of that name
/// in the data folder. Activated values are kept in the save, so a launch starts with the last ones.
class LocalRemoteConfig final : public IRemoteConfig {
public:
    using Values = std::map<std::string, DataValue>;

    LocalRemoteConfig(BackendWorker& worker, Log& log, std::filesystem::path shippedFile,
                      std::filesystem::path overrideFile);

    CloudOperation<> SetDefaults(std::map<std::string, DataValue> defaults) override;
    /// Reads the files afresh each time, which answers any cache age.
    CloudOperation<> Fetch(std::chrono::seconds maximumCacheAge) override;
    CloudOperation<bool> Activate() override;
    DataValue GetValue(const std::string& key) const override;

private:
    struct Fetched {
        std::optional<Values> values;
        std::vector<std::string> warnings;
    };
    Fetched ReadFiles() const;

    BackendWorker& _worker;
    Log& _log;
    std::filesystem::path _shippedFile;
    std::filesystem::path _overrideFile;
    // Frame loop side.
    Values _defaults;
    Values _active;
    // Worker side: the last values fetched, awaiting activation.
    std::optional<Values> _fetched;
};

} // namespace quill
