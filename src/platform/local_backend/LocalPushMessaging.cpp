/*
 * Obtains the registration token on the worker, reusing the one in the save when there is one, and
 * raises it through the token event.
 */
#include "platform/local_backend/LocalPushMessaging.h"

namespace quill {
namespace {

constexpr std::string_view TOKEN_KEY = "push_token";

} // namespace

void LocalPushMessaging::SetTokenRegistrationOnInitEnabled(bool enabled) {
    if (!enabled || _registering) {
        return;
    }
    // Stays set after success, so further calls do nothing; a failure clears it and a later call
    // can try again.
    _registering = true;
    const auto fresh = _newId();
    _worker.Post(
        BackendOperation::PUSH_TOKEN, StoreAccess::Write,
        [fresh](BackendStore& store) {
            // A kept token wins over the fresh id, which keeps the token the same from run to run.
            if (auto kept = store.GetMeta(TOKEN_KEY)) {
                return *kept;
            }
            store.SetMeta(TOKEN_KEY, fresh);
            return fresh;
        },
        [this](const std::string& token) { _tokenReceived(token); },
        [this](const std::string& message) {
            _registering = false;
            _log.Warning("No push registration token: {}", message);
        });
}

} // namespace quill
