/*
 * Records app events in a table through the worker once initialisation has completed. `Init` goes
 * through the worker's queue even though its job is empty, so readiness comes with the completion
 * callback and not during the call.
 */
#include "platform/local_backend/LocalSocialSdk.h"

namespace quill {
namespace {

/// How an app activation is recorded among the app events.
constexpr const char* ACTIVATE_APP_EVENT = "ActivateApp";

} // namespace

void LocalSocialSdk::Init(std::function<void()> onInitialized) {
    _worker.Post(
        BackendOperation::SOCIAL_INIT, StoreAccess::None, [](BackendStore&) {},
        [this, onInitialized] {
            // Set before the callback runs, so events logged from inside it are accepted.
            _initialized = true;
            if (onInitialized) {
                onInitialized();
            }
        },
        [this](const std::string& message) { _log.Warning("The social SDK did not start: {}", message); });
}

void LocalSocialSdk::ActivateApp() {
    Record(ACTIVATE_APP_EVENT);
}

void LocalSocialSdk::LogAppEvent(const std::string& name) {
    Record(name);
}

void LocalSocialSdk::Record(const std::string& name) {
    if (!_initialized) {
        _log.Warning("Social event {} dropped: the social SDK is not ready", name);
        return;
    }
    // The time is taken at the call, so a wait in the queue does not shift it.
    const auto time = StoredTime(_now());
    const int limit = _limit;
    _worker.Post(
        BackendOperation::SOCIAL_EVENT, StoreAccess::Write,
        [name, time, limit](BackendStore& store) {
            auto& database = store.Database();
            database.Run("INSERT INTO social_events(time_ms, name) VALUES (?, ?)", time, name);
            // Keeps the newest `limit` rows. With a limit of 3 and rows 1 to 4, the subquery skips
            // 4, 3 and 2 and gives 1, so row 1 goes. With 3 rows or fewer it gives NULL, the
            // comparison matches nothing and no row is deleted.
            database.Run("DELETE FROM social_events WHERE seq <= "
                         "(SELECT seq FROM social_events ORDER BY seq DESC LIMIT 1 OFFSET ?)",
                         limit);
        },
        [] {},
        [this, name](const std::string& message) {
            _log.Warning("Social event {} was not recorded: {}", name, message);
        });
}

} // namespace quill
