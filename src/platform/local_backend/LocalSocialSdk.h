#pragma once

#include "engine/core/Log.h"
#include "engine/ports/ICloudBackend.h"
#include "platform/local_backend/BackendWorker.h"

#include <chrono>
#include <functional>

namespace quill {

/// The social network SDK on the device: ready a frame or more after `Init`, its app events kept in a
/// table of bounded size. Events before it is ready are dropped, as the SDK would refuse them.
class LocalSocialSdk final : public ISocialSdk {
public:
    LocalSocialSdk(BackendWorker& worker, Log& log,
                   std::function<std::chrono::system_clock::time_point()> now, int limit)
        : _worker(worker), _log(log), _now(std::move(now)), _limit(limit) {}

    void Init(std::function<void()> onInitialized) override;
    bool IsInitialized() const override { return _initialized; }
    void ActivateApp() override;
    void LogAppEvent(const std::string& name) override;

private:
    void Record(const std::string& name);

    BackendWorker& _worker;
    Log& _log;
    std::function<std::chrono::system_clock::time_point()> _now;
    int _limit;
    bool _initialized = false;
};

} // namespace quill
