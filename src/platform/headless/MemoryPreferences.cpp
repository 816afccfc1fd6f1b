/*
 * Looks keys up in a map whose entries hold either a string or an int. Nothing is converted: a key
 * set as the int 5 reads as absent through `GetString`, just like a missing key.
 */
#include "platform/headless/MemoryPreferences.h"

namespace quill {

std::optional<std::string> MemoryPreferences::GetString(const std::string& key) const {
    const auto found = _values.find(key);
    if (found == _values.end() || !std::holds_alternative<std::string>(found->second)) {
        return std::nullopt;
    }
    return std::get<std::string>(found->second);
}

std::optional<int> MemoryPreferences::GetInt(const std::string& key) const {
    const auto found = _values.find(key);
    if (found == _values.end() || !std::holds_alternative<int>(found->second)) {
        return std::nullopt;
    }
    return std::get<int>(found->second);
}

} // namespace quill
