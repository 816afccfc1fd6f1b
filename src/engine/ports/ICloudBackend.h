#pragma once

#include "engine/content/DataValue.h"
#include "engine/core/Event.h"
#include "engine/ports/CloudOperation.h"

#include <boost/describe.hpp>
#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quill {

/// The outcome of the backend's start-up check of the libraries it needs.
enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdating,
    UnavailableUpdaterequired,
    UnavailableOther,
};
BOOST_DESCRIBE_ENUM(DependencyStatus, Available, UnavailableDisabled, UnavailableInvalid, UnavailableMissing,
                    UnavailablePermission, UnavailableUpdating, UnavailableUpdaterequired, UnavailableOther)

/// A signed-in account.
struct CloudAccount {
    std::string id;
    std::string displayName;
    bool isAnonymous = true;
};

/// Anonymous sign-in. The account is kept across launches.
class ICloudAuth {
public:
    virtual ~ICloudAuth() = default;
    virtual std::optional<CloudAccount> CurrentUser() const = 0;
    virtual CloudOperation<CloudAccount> SignInAnonymously() = 0;
    /// Raised on the frame loop whenever the signed-in account changes.
    virtual Event<void()>& OnStateChanged() = 0;
};

/// Documents by collection and id, each a JSON object. Calls complete in the order they were made.
class ICloudDocuments {
public:
    virtual ~ICloudDocuments() = default;
    /// Adds a document under a new id, which it gives.
    virtual CloudOperation<std::string> Add(const std::string& collection, DataValue body) = 0;
    /// Writes the whole document, replacing what was there.
    virtual CloudOperation<> Set(const std::string& collection, const std::string& id, DataValue body) = 0;
    /// Replaces the named top-level fields of an existing document; a missing document fails.
    virtual CloudOperation<> Update(const std::string& collection, const std::string& id,
                                    DataValue::Object fields) = 0;
    /// The document, or nothing when there is none.
    virtual CloudOperation<std::optional<DataValue>> Get(const std::string& collection,
                                                         const std::string& id) = 0;
    virtual CloudOperation<> Delete(const std::string& collection, const std::string& id) = 0;
};

/// Values that may change after release: registered defaults, fetched values, activated on demand.
class IRemoteConfig {
public:
    virtual ~IRemoteConfig() = default;
    virtual CloudOperation<> SetDefaults(std::map<std::string, DataValue> defaults) = 0;
    virtual CloudOperation<> Fetch(std::chrono::seconds maximumCacheAge) = 0;
    /// Makes the last fetched values current; true when anything changed.
    virtual CloudOperation<bool> Activate() = 0;
    /// The current value of a key: the activated one, else the registered default, else null.
    virtual DataValue GetValue(const std::string& key) const = 0;
};

/// Named analytics events with text parameters.
class ICloudAnalytics {
public:
    virtual ~ICloudAnalytics() = default;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(const std::string& name,
                          const std::vector<std::pair<std::string, std::string>>& parameters) = 0;
};

/// Crash-report entries.
class ICrashReporting {
public:
    virtual ~ICrashReporting() = default;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void RecordException(const std::string& message) = 0;
};

/// Push messaging: a registration token and incoming messages.
class IPushMessaging {
public:
    virtual ~IPushMessaging() = default;
    virtual void SetTokenRegistrationOnInitEnabled(bool enabled) = 0;
    virtual Event<void(const std::string& token)>& OnTokenReceived() = 0;
    virtual Event<void(const std::string& from)>& OnMessageReceived() = 0;
};

/// The cloud backend as the game uses it. Its calls complete on a later frame, in the order issued.
class ICloudBackend {
public:
    virtual ~ICloudBackend() = default;
    virtual CloudOperation<DependencyStatus> CheckAndFixDependencies() = 0;
    virtual ICloudAuth& Auth() = 0;
    virtual ICloudDocuments& Documents() = 0;
    virtual IRemoteConfig& RemoteConfig() = 0;
    virtual ICloudAnalytics& Analytics() = 0;
    virtual ICrashReporting& Crashes() = 0;
    virtual IPushMessaging& Push() = 0;
    /// Called once per frame on the frame loop: delivers events and commits what the frame wrote.
    virtual void Update() = 0;
    /// Makes every pending write durable now (on pause and quit).
    virtual void Flush() = 0;
};

/// The social network SDK: initialised once, then app events by name.
class ISocialSdk {
public:
    virtual ~ISocialSdk() = default;
    virtual void Init(std::function<void()> onInitialized) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(const std::string& name) = 0;
};

enum class NotificationPermission { NotRequested, Allowed, Denied };
BOOST_DESCRIBE_ENUM(NotificationPermission, NotRequested, Allowed, Denied)

/// A local notification to show at a moment.
struct LocalNotification {
    std::string title;
    std::string text;
    std::string channel;
    std::chrono::system_clock::time_point fireTime;
    std::string smallIcon{}; // names of the platform's notification icons; empty for its defaults
    std::string largeIcon{};
};

/// Local notifications: channels, scheduling with or without an id, cancelling, and permission.
class INotifications {
public:
    virtual ~INotifications() = default;
    virtual void RegisterChannel(const std::string& id, const std::string& name,
                                 const std::string& description) = 0;
    /// Schedules a notification; with an id, it replaces the one scheduled under it. Gives the id used.
    virtual int Schedule(const LocalNotification& notification, std::optional<int> id) = 0;
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;
    /// Takes away every notification the player can see now; scheduled ones stay.
    virtual void RemoveAllDisplayed() = 0;
    virtual NotificationPermission PermissionStatus() const = 0;
    virtual CloudOperation<NotificationPermission> RequestPermission() = 0;
};

} // namespace quill
