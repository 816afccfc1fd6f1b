#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace quill {

/// The names by which a fault plan picks the backend's operations.
namespace BackendOperation {
inline constexpr std::string_view DEPENDENCIES = "dependencies";
inline constexpr std::string_view SIGN_IN = "auth.signIn";
inline constexpr std::string_view DOCUMENTS_ADD = "documents.add";
inline constexpr std::string_view DOCUMENTS_SET = "documents.set";
inline constexpr std::string_view DOCUMENTS_UPDATE = "documents.update";
inline constexpr std::string_view DOCUMENTS_GET = "documents.get";
inline constexpr std::string_view DOCUMENTS_DELETE = "documents.delete";
inline constexpr std::string_view REMOTE_SET_DEFAULTS = "remote.setDefaults";
inline constexpr std::string_view REMOTE_FETCH = "remote.fetch";
inline constexpr std::string_view REMOTE_ACTIVATE = "remote.activate";
inline constexpr std::string_view ANALYTICS_LOG = "analytics.log";
inline constexpr std::string_view CRASHES_RECORD = "crashes.record";
inline constexpr std::string_view PUSH_TOKEN = "push.token";
inline constexpr std::string_view SOCIAL_INIT = "social.init";
inline constexpr std::string_view SOCIAL_EVENT = "social.event";
inline constexpr std::string_view NOTIFICATIONS_CHANNEL = "notifications.channel";
inline constexpr std::string_view NOTIFICATIONS_SCHEDULE = "notifications.schedule";
inline constexpr std::string_view NOTIFICATIONS_CANCEL = "notifications.cancel";
inline constexpr std::string_view NOTIFICATIONS_PERMISSION = "notifications.requestPermission";
inline constexpr std::string_view PREFERENCES_SAVE = "preferences.save";
/// Every name above, for a plan that reaches the whole backend.
inline constexpr std::array<std::string_view, 20> ALL{DEPENDENCIES,
                                                      SIGN_IN,
                                                      DOCUMENTS_ADD,
                                                      DOCUMENTS_SET,
                                                      DOCUMENTS_UPDATE,
                                                      DOCUMENTS_GET,
                                                      DOCUMENTS_DELETE,
                                                      REMOTE_SET_DEFAULTS,
                                                      REMOTE_FETCH,
                                                      REMOTE_ACTIVATE,
                                                      ANALYTICS_LOG,
                                                      CRASHES_RECORD,
                                                      PUSH_TOKEN,
                                                      SOCIAL_INIT,
                                                      SOCIAL_EVENT,
                                                      NOTIFICATIONS_CHANNEL,
                                                      NOTIFICATIONS_SCHEDULE,
                                                      NOTIFICATIONS_CANCEL,
                                                      NOTIFICATIONS_PERMISSION,
                                                      PREFERENCES_SAVE};
} // namespace BackendOperation

/// Makes named backend operations fail or take longer, so that tests can play an outage or a slow
/// network through the same code the game runs. Empty in the game; used on the frame loop only.
class FaultPlan {
public:
    /// What happens to one call.
    struct Fault {
        std::optional<std::string> failure;
        int extraFrames = 0;
    };

    /// The next `times` calls of the operation fail with the message.
    void FailNext(std::string_view operation, int times, std::string message = "injected failure");
    /// From now on every `period`-th call of the operation fails with the message (the `period`-th, the
    /// 2 `period`-th ...), for a backend that fails now and then for as long as it runs; 0 stops it.
    void FailEvery(std::string_view operation, int period, std::string message = "injected failure");
    /// Every later call of the operation takes `frames` more frames to complete; 0 restores it.
    void Slow(std::string_view operation, int frames);

    /// Decides the fate of one call, using up a planned failure.
    Fault Take(std::string_view operation);

private:
    struct Entry {
        int failuresLeft = 0;
        int period = 0;
        /// Calls taken since `FailEvery` set the period.
        int calls = 0;
        std::string message;
        int extraFrames = 0;
    };
    std::map<std::string, Entry, std::less<>> _entries;
};

} // namespace quill
