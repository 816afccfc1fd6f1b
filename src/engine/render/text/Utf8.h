#pragma once

#include <string>
#include <string_view>

namespace quill {

/// Stands in for bytes that do not form a character.
constexpr char32_t REPLACEMENT_CHARACTER = U'\uFFFD';

/// Decodes UTF-8 into code points. Malformed input (stray continuation bytes, truncated or overlong
/// sequences, surrogates, values past U+10FFFF) becomes one replacement character per bad sequence.
std::u32string DecodeUtf8(std::string_view text);

} // namespace quill
