#pragma once

#include "engine/ports/ICloudBackend.h"
#include "platform/local_backend/BackendWorker.h"

#include <chrono>
#include <functional>

namespace quill {

/// The device's one anonymous account, made at the first sign-in and kept in the save.
class LocalAuth final : public ICloudAuth {
public:
    LocalAuth(BackendWorker& worker, std::function<std::string()> newId,
              std::function<std::chrono::system_clock::time_point()> now);

    std::optional<CloudAccount> CurrentUser() const override { return _current; }
    CloudOperation<CloudAccount> SignInAnonymously() override;
    Event<void()>& OnStateChanged() override { return _stateChanged; }

private:
    BackendWorker& _worker;
    std::function<std::string()> _newId;
    std::function<std::chrono::system_clock::time_point()> _now;
    std::optional<CloudAccount> _current;
    Event<void()> _stateChanged;
};

} // namespace quill
