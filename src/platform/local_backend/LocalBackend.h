#pragma once

#include "engine/core/Log.h"
#include "engine/ports/ICloudBackend.h"
#include "engine/ports/IPreferences.h"
#include "platform/local_backend/DataFolderLock.h"
#include "platform/local_backend/LocalBackendOptions.h"

#include <filesystem>
#include <memory>

namespace quill {

class BackendWorker;
class LocalAuth;
class LocalDocuments;
class LocalRemoteConfig;
class LocalAnalytics;
class LocalCrashReporting;
class LocalPushMessaging;
class LocalSocialSdk;
class LocalNotifications;
class LocalPreferences;

/// The cloud backend, social SDK, notifications and preferences served on the device from one SQLite file
/// in the data folder, with nothing to start and no network. Opening refuses a second game on the same
/// folder and any file that is not a sound save of this game, leaving it as it is.
class LocalBackend final : public ICloudBackend {
public:
    /// Throws `BackendError` with one line for the player when the folder or its save cannot be used.
    LocalBackend(LocalBackendOptions options, Log& log);
    /// Stores the preferences and everything issued, then closes.
    ~LocalBackend() override;
    LocalBackend(const LocalBackend&) = delete;
    LocalBackend& operator=(const LocalBackend&) = delete;

    CloudOperation<DependencyStatus> CheckAndFixDependencies() override;
    ICloudAuth& Auth() override;
    ICloudDocuments& Documents() override;
    IRemoteConfig& RemoteConfig() override;
    ICloudAnalytics& Analytics() override;
    ICrashReporting& Crashes() override;
    IPushMessaging& Push() override;
    void Update() override;
    /// Also saves the preferences. Waits for the disk: for pause and quit, not for play.
    void Flush() override;

    ISocialSdk& Social();
    LocalNotifications& Notifications();
    IPreferences& Preferences();

    FaultPlan& Faults();
    /// Where the save is, for telling the player.
    const std::filesystem::path& File() const;
    /// The folder could not be written at open: the game plays on what it read and nothing is stored.
    bool IsReadOnly() const;

private:
    DataFolderLock _lock;
    std::unique_ptr<BackendWorker> _worker;
    std::unique_ptr<LocalAuth> _auth;
    std::unique_ptr<LocalDocuments> _documents;
    std::unique_ptr<LocalRemoteConfig> _remoteConfig;
    std::unique_ptr<LocalAnalytics> _analytics;
    std::unique_ptr<LocalCrashReporting> _crashes;
    std::unique_ptr<LocalPushMessaging> _push;
    std::unique_ptr<LocalSocialSdk> _social;
    std::unique_ptr<LocalNotifications> _notifications;
    std::unique_ptr<LocalPreferences> _preferences;
};

} // namespace quill
