#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Tests for text that may be absent.
namespace quillmoor::StringUtils {

inline bool IsNullOrEmpty(const std::optional<std::string>& text) {
    return !text || text->empty();
}
inline bool HasContent(const std::optional<std::string>& text) {
    return !IsNullOrEmpty(text);
}

} // namespace quillmoor::StringUtils
