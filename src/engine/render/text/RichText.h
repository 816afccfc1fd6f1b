#pragma once

#include "engine/core/Color.h"

#include <optional>
#include <string_view>
#include <vector>

namespace quill {

/// One character of a text once its tags are read: its size in world units and the colour a tag gave it.
struct RichCharacter {
    char32_t code = 0;
    float size = 0.0f;
    std::optional<Color> color;
};

/// Reads the size and colour tags out of a decoded text, leaving the characters they apply to.
/// `<size=N%>` is relative to `baseSize`; `<size=N>` is in world units, multiplied by `absoluteScale`
/// so that a text shrunk to fit keeps its proportions. `</size>` and `</color>` return to the size or
/// colour before the matching tag. Anything else between angle brackets is text.
std::vector<RichCharacter> ParseRichText(std::u32string_view text, float baseSize, float absoluteScale);

} // namespace quill
