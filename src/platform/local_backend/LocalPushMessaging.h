#pragma once

#include "engine/core/Log.h"
#include "engine/ports/ICloudBackend.h"
#include "platform/local_backend/BackendWorker.h"

#include <functional>

namespace quill {

/// A registration token made once and kept in the save. Nothing sends messages to a device without a
/// network, so no message ever arrives.
class LocalPushMessaging final : public IPushMessaging {
public:
    LocalPushMessaging(BackendWorker& worker, Log& log, std::function<std::string()> newId)
        : _worker(worker), _log(log), _newId(std::move(newId)) {}

    /// Enabling raises `OnTokenReceived` on a later frame, once per run.
    void SetTokenRegistrationOnInitEnabled(bool enabled) override;
    Event<void(const std::string& token)>& OnTokenReceived() override { return _tokenReceived; }
    Event<void(const std::string& from)>& OnMessageReceived() override { return _messageReceived; }

private:
    BackendWorker& _worker;
    Log& _log;
    std::function<std::string()> _newId;
    bool _registering = false;
    Event<void(const std::string&)> _tokenReceived;
    Event<void(const std::string&)> _messageReceived;
};

} // namespace quill
