#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quillmoor {

/// Standard Base64 text (with '=' padding) for binary data kept in text settings and preferences.
class Base64 {
public:
    static std::string Encode(std::string_view bytes);
    /// Nothing for text that is not padded standard Base64.
    static std::optional<std::string> Decode(std::string_view text);
};

} // namespace quillmoor
