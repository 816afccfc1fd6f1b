/*
 * Assembles the on-device backend: it locks the folder, opens the store behind one worker and
 * builds each service on that worker. The order of the members matters, since the lock comes
 * before the worker and the worker before the services that refer to it. Once built, the class
 * mostly forwards: accessors return the services, and `Update` and `Flush` drive the worker.
 */
#include "platform/local_backend/LocalBackend.h"

#include "platform/local_backend/BackendWorker.h"
#include "platform/local_backend/LocalAnalytics.h"
#include "platform/local_backend/LocalAuth.h"
#include "platform/local_backend/LocalDocuments.h"
#include "platform/local_backend/LocalNotifications.h"
#include "platform/local_backend/LocalPreferences.h"
#include "platform/local_backend/LocalPushMessaging.h"
#include "platform/local_backend/LocalRemoteConfig.h"
#include "platform/local_backend/LocalSocialSdk.h"

#include <boost/uuid/random_generator.hpp>
#include <boost/uuid/uuid_io.hpp>

#include <fmt/format.h>

namespace quill {
namespace {

constexpr const char* REMOTE_OVERRIDE_FILE_NAME = "remote_config.json";

// Called while `_lock` is initialised, because the lock file can only be created in a folder that
// exists. Missing parents are made too, and a folder already there is no error.
std::filesystem::path CreatedFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        throw BackendError(
            fmt::format("The save folder {} cannot be made: {}", folder.string(), error.message()));
    }
    return folder;
}

// The returned function is copied into several services, and the shared pointer lets the copies
// draw from one generator. Nothing guards it, so they must be called on the same thread.
std::function<std::string()> RandomIds() {
    auto generator = std::make_shared<boost::uuids::random_generator>();
    return [generator] { return boost::uuids::to_string((*generator)()); };
}

} // namespace

LocalBackend::LocalBackend(LocalBackendOptions options, Log& log)
    : _lock(CreatedFolder(options.dataDirectory)) {
    auto newId = options.newId ? std::move(options.newId) : RandomIds();
    auto now = options.now ? std::move(options.now) : [] { return std::chrono::system_clock::now(); };
    const auto& folder = options.dataDirectory;
    // Opened before the `try`, so an error from the store itself passes through unchanged.
    _worker = std::make_unique<BackendWorker>(std::make_unique<BackendStore>(folder), options.runInline,
                                              std::move(options.faults));
    // Services may read the save while they are built, as `LocalAuth` does for its account, so a
    // damaged file can first show here.
    try {
        _auth = std::make_unique<LocalAuth>(*_worker, newId, now);
        _documents = std::make_unique<LocalDocuments>(*_worker, newId);
        _remoteConfig = std::make_unique<LocalRemoteConfig>(*_worker, log, options.remoteConfigFile,
                                                            folder / REMOTE_OVERRIDE_FILE_NAME);
        _analytics = std::make_unique<LocalAnalytics>(*_worker, log, now, options.analyticsEventLimit);
        _crashes = std::make_unique<LocalCrashReporting>(*_worker, log, now, options.crashEntryLimit);
        _push = std::make_unique<LocalPushMessaging>(*_worker, log, newId);
        _social = std::make_unique<LocalSocialSdk>(*_worker, log, now, options.socialEventLimit);
        _notifications = std::make_unique<LocalNotifications>(*_worker, log, options.permissionAnswer);
        _preferences = std::make_unique<LocalPreferences>(*_worker, log);
    } catch (const SqliteError& error) {
        // `File()` works because the worker already exists. Throwing from the constructor skips
        // `~LocalBackend`, so `Flush` does not run on services that are still null, while the
        // members built so far are destroyed.
        throw BackendError(fmt::format("The save could not be read: {} gave {}; it was left as it is",
                                       File().string(), error.what()));
    }
    if (_worker->IsReadOnly()) {
        log.Warning("The save folder {} cannot be written to: this run reads the save but stores nothing",
                    folder.string());
    }
}

// Flushes while the services still exist. The members then go in reverse order of declaration:
// services, worker, and the lock last, so the folder stays held until the worker is gone.
LocalBackend::~LocalBackend() {
    Flush();
}

CloudOperation<DependencyStatus> LocalBackend::CheckAndFixDependencies() {
    return _worker->Submit<DependencyStatus>(BackendOperation::DEPENDENCIES, StoreAccess::Read,
                                             [](BackendStore& store) {
                                                 // The save answers a query: all this backend needs.
                                                 store.Database().QueryInteger("SELECT count(*) FROM meta");
                                                 // The only status given; a query that throws does
                                                 // not get this far.
                                                 return DependencyStatus::Available;
                                             });
}

ICloudAuth& LocalBackend::Auth() {
    return *_auth;
}

ICloudDocuments& LocalBackend::Documents() {
    return *_documents;
}

IRemoteConfig& LocalBackend::RemoteConfig() {
    return *_remoteConfig;
}

ICloudAnalytics& LocalBackend::Analytics() {
    return *_analytics;
}

ICrashReporting& LocalBackend::Crashes() {
    return *_crashes;
}

IPushMessaging& LocalBackend::Push() {
    return *_push;
}

void LocalBackend::Update() {
    _worker->Update();
}

void LocalBackend::Flush() {
    // Preferences go first, so that whatever saving them hands to the worker is covered by the
    // flush that follows.
    _preferences->Save();
    _worker->Flush();
}

ISocialSdk& LocalBackend::Social() {
    return *_social;
}

LocalNotifications& LocalBackend::Notifications() {
    return *_notifications;
}

IPreferences& LocalBackend::Preferences() {
    return *_preferences;
}

// The plan in the options was moved into the worker, so changes during a run must go through this
// reference.
FaultPlan& LocalBackend::Faults() {
    return _worker->Faults();
}

const std::filesystem::path& LocalBackend::File() const {
    return _worker->File();
}

bool LocalBackend::IsReadOnly() const {
    return _worker->IsReadOnly();
}

} // namespace quill
