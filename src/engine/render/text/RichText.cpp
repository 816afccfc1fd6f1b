#include "engine/render/text/RichText.h"

#include <charconv>
#include <cmath>
#include <string>

namespace quill {
namespace {

/// Longer bracketed runs are never tags, which keeps a stray '<' from scanning the rest of the text.
constexpr std::size_t LONGEST_TAG = 32;
constexpr float PERCENT = 100.0f;

struct TextState {
    float baseSize;
    float absoluteScale;
    std::vector<float> sizes;
    std::vector<Color> colors;
};

std::optional<float> ParsePositive(std::string_view text) {
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value) || value <= 0.0f) {
        return std::nullopt;
    }
    return value;
}

/// Applies a tag's effect to the state; false when the text between the brackets is not a tag we know.
bool ApplyTag(std::string_view tag, TextState& state) {
    constexpr std::string_view SIZE = "size=";
    constexpr std::string_view COLOR = "color=";
    if (tag.starts_with(SIZE)) {
        std::string_view value = tag.substr(SIZE.size());
        const bool percent = value.ends_with('%');
        if (percent) {
            value.remove_suffix(1);
        }
        const std::optional<float> number = ParsePositive(value);
        if (!number) {
            return false;
        }
        state.sizes.push_back(percent ? state.baseSize * *number / PERCENT : *number * state.absoluteScale);
        return true;
    }
    if (tag.starts_with(COLOR)) {
        const std::optional<Color> color = Color::FromHex(tag.substr(COLOR.size()));
        if (!color) {
            return false;
        }
        state.colors.push_back(*color);
        return true;
    }
    // A closing tag with nothing open is still a tag: it was meant as markup, not as text.
    if (tag == "/size") {
        if (!state.sizes.empty()) {
            state.sizes.pop_back();
        }
        return true;
    }
    if (tag == "/color") {
        if (!state.colors.empty()) {
            state.colors.pop_back();
        }
        return true;
    }
    return false;
}

/// The ASCII text between the brackets opening at `open`, or nothing when no tag can start there.
std::optional<std::string> TagAt(std::u32string_view text, std::size_t open, std::size_t& close) {
    std::string tag;
    for (std::size_t i = open + 1; i < text.size() && i - open <= LONGEST_TAG; ++i) {
        const char32_t code = text[i];
        if (code == U'>') {
            close = i;
            return tag;
        }
        if (code == U'<' || code > 0x7F) {
            return std::nullopt;
        }
        tag.push_back(static_cast<char>(code));
    }
    return std::nullopt;
}

} // namespace

std::vector<RichCharacter> ParseRichText(std::u32string_view text, float baseSize, float absoluteScale) {
    TextState state{baseSize, absoluteScale, {}, {}};
    std::vector<RichCharacter> characters;
    characters.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == U'<') {
            std::size_t close = 0;
            const std::optional<std::string> tag = TagAt(text, i, close);
            if (tag && ApplyTag(*tag, state)) {
                i = close;
                continue;
            }
        }
        characters.push_back(RichCharacter{
            .code = text[i],
            .size = state.sizes.empty() ? baseSize : state.sizes.back(),
            .color = state.colors.empty() ? std::optional<Color>{} : state.colors.back(),
        });
    }
    return characters;
}

} // namespace quill
