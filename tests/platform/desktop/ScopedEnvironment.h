/*
 * Each change first stores the variable's old state in a list, then touches the process
 * environment; the destructor undoes the list from its end.
 */
#pragma once

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace quill::testing {

/// Sets or removes environment variables for one test and puts the old values back.
class ScopedEnvironment {
public:
    ScopedEnvironment() = default;
    ~ScopedEnvironment() {
        // Backwards, so a variable set twice ends at its first saved value: from 1, setting 2 then
        // 3 saves 1 and 2, and undoing gives 2, then 1.
        for (auto it = _saved.rbegin(); it != _saved.rend(); ++it) {
            if (it->second) {
                setenv(it->first.c_str(), it->second->c_str(), 1);
            } else {
                unsetenv(it->first.c_str());
            }
        }
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

    /// Null removes the variable.
    void Set(const std::string& name, const char* value) {
        const char* old = std::getenv(name.c_str());
        // The old value is copied before setenv or unsetenv can invalidate the pointer from
        // getenv.
        _saved.emplace_back(name, old != nullptr ? std::optional<std::string>{old} : std::nullopt);
        if (value != nullptr) {
            setenv(name.c_str(), value, 1);
        } else {
            unsetenv(name.c_str());
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> _saved;
};

} // namespace quill::testing
