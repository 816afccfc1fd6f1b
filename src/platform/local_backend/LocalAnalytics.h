#pragma once

#include "engine/core/Log.h"
#include "engine/ports/ICloudBackend.h"
#include "platform/local_backend/BackendWorker.h"

#include <chrono>
#include <functional>

namespace quill {

/// Analytics events kept in a table of bounded size; nothing is recorded until collection is enabled.
class LocalAnalytics final : public ICloudAnalytics {
public:
    LocalAnalytics(BackendWorker& worker, Log& log,
                   std::function<std::chrono::system_clock::time_point()> now, int limit)
        : _worker(worker), _log(log), _now(std::move(now)), _limit(limit) {}

    void SetCollectionEnabled(bool enabled) override { _enabled = enabled; }
    void LogEvent(const std::string& name,
                  const std::vector<std::pair<std::string, std::string>>& parameters) override;

private:
    BackendWorker& _worker;
    Log& _log;
    std::function<std::chrono::system_clock::time_point()> _now;
    int _limit;
    bool _enabled = false;
};

/// Crash-report entries kept in a table of bounded size, while collection is enabled.
class LocalCrashReporting final : public ICrashReporting {
public:
    LocalCrashReporting(BackendWorker& worker, Log& log,
                        std::function<std::chrono::system_clock::time_point()> now, int limit)
        : _worker(worker), _log(log), _now(std::move(now)), _limit(limit) {}

    void SetCollectionEnabled(bool enabled) override { _enabled = enabled; }
    void RecordException(const std::string& message) override;

private:
    BackendWorker& _worker;
    Log& _log;
    std::function<std::chrono::system_clock::time_point()> _now;
    int _limit;
    bool _enabled = false;
};

} // namespace quill
