/*
 * Converts between bytes and padded Base64 text through OpenSSL's block functions, adding the
 * strict input check and the exact output lengths that those functions leave to the caller.
 */
#include "QoServices/QoCore/Base64.h"

#include <algorithm>
#include <cstddef>

#include <openssl/evp.h>

namespace quillmoor {

namespace {
constexpr std::size_t BYTES_PER_GROUP = 3;
constexpr std::size_t CHARS_PER_GROUP = 4;
constexpr std::size_t MAX_PADDING = 2;

bool IsAlphabet(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}
} // namespace

std::string Base64::Encode(std::string_view bytes) {
    // Rounds up to whole groups and adds one byte for the terminating NUL that the library writes.
    // For 4 bytes this is (4 + 2) / 3 * 4 + 1 = 9; the resize below then drops the NUL and leaves
    // 8.
    std::string text((bytes.size() + BYTES_PER_GROUP - 1) / BYTES_PER_GROUP * CHARS_PER_GROUP + 1, '\0');
    const int length =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                        reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(length));
    return text;
}

std::optional<std::string> Base64::Decode(std::string_view text) {
    // The library's decoder skips blanks and counts padding as data, so the text is checked here first.
    if (text.size() % CHARS_PER_GROUP != 0) {
        return std::nullopt;
    }
    // For "TQ==" the last other character is at index 1, so padding is 4 - 2 = 2. For "===="
    // nothing is found, npos + 1 wraps to 0, and the padding of 4 is refused below.
    const std::size_t padding = text.size() - std::min(text.size(), text.find_last_not_of('=') + 1);
    if (padding > MAX_PADDING ||
        !std::all_of(text.begin(), text.end() - static_cast<std::ptrdiff_t>(padding), IsAlphabet)) {
        return std::nullopt;
    }
    // Empty text is valid and gives empty bytes, which differs from the nothing returned for bad
    // text.
    if (text.empty()) {
        return std::string{};
    }
    std::string bytes(text.size() / CHARS_PER_GROUP * BYTES_PER_GROUP, '\0');
    const int length =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                        reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (length < 0) {
        return std::nullopt;
    }
    // The library counts each padding character as a zero byte: "TQ==" yields 3 bytes, of which 3
    // - 2 = 1 is real.
    bytes.resize(static_cast<std::size_t>(length) - padding);
    return bytes;
}

} // namespace quillmoor
