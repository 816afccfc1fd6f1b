#pragma once

#include "engine/core/Event.h"

#include <string>
#include <string_view>

#include <fmt/format.h>

namespace quill {

enum class LogLevel { Info, Warning, Error };

std::string_view LogLevelName(LogLevel level);

/// The engine's log: three levels, echoed to standard error, and announced to whoever listens.
class Log {
public:
    void Write(LogLevel level, std::string_view message);

    void Info(std::string_view message) { Write(LogLevel::Info, message); }
    void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    void Error(std::string_view message) { Write(LogLevel::Error, message); }

    template <class... Args>
    void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }

    /// Lines below this level are not echoed; listeners still receive every line.
    void SetEchoLevel(LogLevel level) { _echoLevel = level; }
    void SetEcho(bool echo) { _echo = echo; }

    int ErrorCount() const { return _errors; }

    /// Raised for every line with its level and text, after it is written.
    Event<void(LogLevel, const std::string&)> OnLogReceived;

private:
    LogLevel _echoLevel = LogLevel::Info;
    bool _echo = true;
    int _errors = 0;
};

} // namespace quill
