#pragma once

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
    /// Every later call of the operation takes `frames` more frames to complete; 0 restores it.
    void Slow(std::string_view operation, int frames);

    /// Decides the fate of one call, using up a planned failure.
    Fault Take(std::string_view operation);

private:
    struct Entry {
        int failuresLeft = 0;
        std::string message;
        int extraFrames = 0;
    };
    std::map<std::string, Entry, std::less<>> _entries;
};

} // namespace quill
