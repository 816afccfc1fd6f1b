/*
 * Turns hex colour text into float channels, and gives nothing for another length or a non-hex
 * digit.
 */
#include "engine/core/Color.h"

#include <charconv>

namespace quill {

std::optional<Color> Color::FromHex(std::string_view text) {
    if (text.empty() || text.front() != '#' || (text.size() != 7 && text.size() != 9)) {
        return std::nullopt;
    }
    float channels[4] = {1, 1, 1, 1};
    // Seven characters give three turns and nine give four; without an alpha pair that channel
    // keeps its 1.
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        unsigned value = 0;
        const char* begin = text.data() + 1 + i * 2;
        const auto [end, error] = std::from_chars(begin, begin + 2, value, 16);
        // For "4G" the parse succeeds but stops after one digit, which only `end` reveals.
        if (error != std::errc{} || end != begin + 2) {
            return std::nullopt;
        }
        channels[i] = static_cast<float>(value) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

} // namespace quill
