#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quillmoor {

/// Reads and writes numbers as text the same way on every device, whatever its locale.
class InvariantNumberFormat {
public:
    /// Plain decimal digits with an optional sign, blanks around them allowed; nothing for any other
    /// text or a value outside the 32-bit range.
    static std::optional<std::int32_t> TryParseInt32(std::string_view text);
    /// A decimal or exponent form with an optional sign, blanks around it allowed.
    static std::optional<float> TryParseFloat(std::string_view text);
    /// The shortest text that reads back as the same float.
    static std::string FormatFloat(float value);
    /// The text without the blanks around it.
    static std::string_view TrimBlanks(std::string_view text);
};

} // namespace quillmoor
