/*
 * Writes JSON by appending text to one string, with no tree of values in between. Each `Add` first
 * calls `Key`, which sets the separator and the name, and then appends exactly one value, so the
 * string is a valid list of fields between calls. Keys are not checked for duplicates.
 */
#include "session/JsonLines.h"

#include <fmt/format.h>

namespace quillmoor::playtest {

std::string JsonLine::Quoted(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        switch (c) {
        case '"':
            quoted += "\\\"";
            break;
        case '\\':
            quoted += "\\\\";
            break;
        case '\n':
            quoted += "\\n";
            break;
        case '\t':
            quoted += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                quoted += fmt::format("\\u{:04x}", static_cast<int>(c));
            } else {
                quoted += c;
            }
        }
    }
    return quoted + "\"";
}

std::string JsonLine::Number(float number) {
    // 1.0f gives 1 and 0.1f gives 0.100000001. The number must be finite, as JSON has no form for
    // infinity or NaN.
    return fmt::format("{:.9g}", number);
}

void JsonLine::Key(std::string_view key) {
    // An empty body marks the first field, which takes no comma.
    if (!_body.empty()) {
        _body += ", ";
    }
    _body += Quoted(key) + ": ";
}

JsonLine& JsonLine::Add(std::string_view key, std::string_view text) {
    Key(key);
    _body += Quoted(text);
    return *this;
}

JsonLine& JsonLine::Add(std::string_view key, long long number) {
    Key(key);
    _body += std::to_string(number);
    return *this;
}

JsonLine& JsonLine::Add(std::string_view key, float number) {
    Key(key);
    _body += Number(number);
    return *this;
}

JsonLine& JsonLine::Add(std::string_view key, glm::vec2 point) {
    Key(key);
    _body += "[" + Number(point.x) + ", " + Number(point.y) + "]";
    return *this;
}

JsonLine& JsonLine::Add(std::string_view key, glm::vec3 point) {
    Key(key);
    _body += "[" + Number(point.x) + ", " + Number(point.y) + ", " + Number(point.z) + "]";
    return *this;
}

JsonLine& JsonLine::AddIntegers(std::string_view key, int x, int y) {
    Key(key);
    _body += fmt::format("[{}, {}]", x, y);
    return *this;
}

JsonLine& JsonLine::Add(std::string_view key, const std::vector<std::string>& texts) {
    Key(key);
    _body += "[";
    for (std::size_t i = 0; i < texts.size(); ++i) {
        _body += (i > 0 ? ", " : "") + Quoted(texts[i]);
    }
    _body += "]";
    return *this;
}

} // namespace quillmoor::playtest
