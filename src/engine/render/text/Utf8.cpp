#include "engine/render/text/Utf8.h"

#include <cstdint>

namespace quill {
namespace {

constexpr char32_t LARGEST_CODE_POINT = 0x10FFFF;
constexpr char32_t FIRST_SURROGATE = 0xD800;
constexpr char32_t LAST_SURROGATE = 0xDFFF;

struct Lead {
    int continuationBytes;
    char32_t bits;
    char32_t smallest; // anything below is an overlong encoding
};

/// What a leading byte promises; a negative count marks a byte that cannot start a character.
Lead ReadLead(std::uint8_t byte) {
    if (byte < 0x80) {
        return {0, byte, 0};
    }
    if ((byte & 0xE0) == 0xC0) {
        return {1, byte & 0x1Fu, 0x80};
    }
    if ((byte & 0xF0) == 0xE0) {
        return {2, byte & 0x0Fu, 0x800};
    }
    if ((byte & 0xF8) == 0xF0) {
        return {3, byte & 0x07u, 0x10000};
    }
    return {-1, 0, 0};
}

bool IsContinuation(std::uint8_t byte) {
    return (byte & 0xC0) == 0x80;
}

} // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string decoded;
    decoded.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const Lead lead = ReadLead(static_cast<std::uint8_t>(text[i]));
        ++i;
        if (lead.continuationBytes < 0) {
            decoded.push_back(REPLACEMENT_CHARACTER);
            continue;
        }
        char32_t value = lead.bits;
        int read = 0;
        while (read < lead.continuationBytes && i < text.size() &&
               IsContinuation(static_cast<std::uint8_t>(text[i]))) {
            value = (value << 6) | (static_cast<std::uint8_t>(text[i]) & 0x3Fu);
            ++i;
            ++read;
        }
        // A truncated sequence leaves the byte that interrupted it to start the next character.
        const bool valid = read == lead.continuationBytes && value >= lead.smallest &&
                           value <= LARGEST_CODE_POINT && (value < FIRST_SURROGATE || value > LAST_SURROGATE);
        decoded.push_back(valid ? value : REPLACEMENT_CHARACTER);
    }
    return decoded;
}

} // namespace quill
