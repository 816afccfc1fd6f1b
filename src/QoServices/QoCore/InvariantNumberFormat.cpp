/*
 * Reads and writes numbers as text in one fixed form, whatever the locale, so that stored values
 * read the same on any device. Both parsers trim blanks, split off one sign, parse the rest with
 * std::from_chars and put the sign back. They accept only text that is used up entirely and fits
 * the type, and otherwise return nothing.
 */
#include "QoServices/QoCore/InvariantNumberFormat.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <system_error>

#include <fmt/format.h>

namespace quillmoor {

namespace {
bool IsBlank(char c) {
    // The range from tab to carriage return also covers line feed, vertical tab and form feed.
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

/// Splits off one leading sign; from_chars takes '-' but not '+', and must not see a second sign.
std::pair<bool, std::string_view> SplitSign(std::string_view text) {
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        return {text.front() == '-', text.substr(1)};
    }
    return {false, text};
}
} // namespace

std::string_view InvariantNumberFormat::TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

std::optional<std::int32_t> InvariantNumberFormat::TryParseInt32(std::string_view text) {
    const auto [negative, digits] = SplitSign(TrimBlanks(text));
    // Refuses a lone sign, a second sign as in "+-5", and blanks after the sign or between digits.
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), IsDigit)) {
        return std::nullopt;
    }
    std::uint64_t magnitude = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
    if (error != std::errc{} || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    // The negative range reaches one further: "-2147483648" is accepted, while "2147483648"
    // exceeds the limit of 2147483647.
    const std::uint64_t limit = negative ? std::uint64_t{1} << 31 : std::numeric_limits<std::int32_t>::max();
    if (magnitude > limit) {
        return std::nullopt;
    }
    // Negating in 64 bits keeps 2147483648 from overflowing before it is narrowed.
    const auto value = static_cast<std::int64_t>(magnitude);
    return static_cast<std::int32_t>(negative ? -value : value);
}

std::optional<float> InvariantNumberFormat::TryParseFloat(std::string_view text) {
    const auto [negative, rest] = SplitSign(TrimBlanks(text));
    // Without this check from_chars would take the second sign of "+-1.5" as its own.
    if (rest.empty() || rest.front() == '+' || rest.front() == '-') {
        return std::nullopt;
    }
    float value = 0.0f;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    // "1,5" stops at the comma and is refused, and so is "1e50", which is out of range for a
    // float. Exponents such as "1e3" are accepted, as are "inf" and "nan".
    if (error != std::errc{} || end != rest.data() + rest.size()) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

std::string InvariantNumberFormat::FormatFloat(float value) {
    // Gives the shortest digits that read back as the same float, with a point as separator: 0.1f
    // becomes "0.1".
    return fmt::format("{}", value);
}

} // namespace quillmoor
