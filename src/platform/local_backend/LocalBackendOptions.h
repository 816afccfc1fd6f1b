#pragma once

#include "engine/ports/ICloudBackend.h"
#include "platform/local_backend/FaultPlan.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

namespace quill {

/// The local backend could not open its data folder; the text is one line meant for the player.
class BackendError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr int DEFAULT_ANALYTICS_EVENT_LIMIT = 5000; // rows kept
inline constexpr int DEFAULT_CRASH_ENTRY_LIMIT = 1000;     // rows kept
inline constexpr int DEFAULT_SOCIAL_EVENT_LIMIT = 1000;    // rows kept

/// How a local backend is opened.
struct LocalBackendOptions {
    /// Holds `backend.sqlite`, its lock and an optional `remote_config.json` that overrides the content's.
    std::filesystem::path dataDirectory;
    /// The remote values shipped with the game (`content/settings/remote_config.json`); none when empty.
    std::filesystem::path remoteConfigFile;
    /// Runs every operation on the calling thread inside `Update`, for deterministic headless runs.
    bool runInline = false;
    /// Makes account ids, document ids and the push token; random UUIDs when empty. Called on the frame loop.
    std::function<std::string()> newId;
    /// Stamps recorded events; the system clock when empty. Called on the frame loop.
    std::function<std::chrono::system_clock::time_point()> now;
    /// What a first notification-permission request answers (a desktop has nobody to ask).
    NotificationPermission permissionAnswer = NotificationPermission::Allowed;
    int analyticsEventLimit = DEFAULT_ANALYTICS_EVENT_LIMIT;
    int crashEntryLimit = DEFAULT_CRASH_ENTRY_LIMIT;
    int socialEventLimit = DEFAULT_SOCIAL_EVENT_LIMIT;
    FaultPlan faults;
};

} // namespace quill
