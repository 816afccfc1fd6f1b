/*
 * Counts errors, echoes lines at or above the echo level, then hands each line to the listeners,
 * echoed or not.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace quill {

std::string_view LogLevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    return "info";
}

void Log::Write(LogLevel level, std::string_view message) {
    if (level == LogLevel::Error) {
        ++_errors;
    }
    // Listeners take a `const std::string&`, so the view is copied once for all of them.
    const std::string text{message};
    if (_echo && level >= _echoLevel) {
        fmt::print(stderr, "[{}] {}\n", LogLevelName(level), text);
    }
    OnLogReceived(level, text);
}

} // namespace quill
