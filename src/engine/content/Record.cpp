/*
 * Words the errors raised while records are read, and converts colours to and from hex text.
 * Expected describes the value it found and passes the text to Fail, which throws.
 */
#include "engine/content/Record.h"

#include <cmath>

namespace quill {

void DataPath::Fail(std::string_view what) const {
    // An empty field means the error concerns the root value, so just the source is named.
    if (field.empty()) {
        throw ContentError(fmt::format("{}: {}", source, what));
    }
    throw ContentError(fmt::format("{}: {} {}", source, field, what));
}

void DataPath::Expected(std::string_view expected, const DataValue& found) const {
    // Null, arrays and objects are shown by kind; strings, numbers and booleans by value, as in
    // "expected an integer, found 2.5".
    std::string shown{found.KindName()};
    if (found.IsString()) {
        shown = fmt::format("\"{}\"", found.AsString());
    } else if (found.IsNumber() || found.IsBool()) {
        shown = PrintData(found);
    }
    Fail(fmt::format("expected {}, found {}", expected, shown));
}

void DataTraits<Color>::Read(const DataValue& data, Color& out, const DataPath& where, const ReadOptions&) {
    if (data.IsString()) {
        // Text that is no valid colour falls through to the same error as a value of another kind.
        if (auto color = Color::FromHex(data.AsString())) {
            out = *color;
            return;
        }
    }
    where.Expected("a colour as \"#RRGGBB\" or \"#RRGGBBAA\"", data);
}

DataValue DataTraits<Color>::Write(const Color& value, const WriteOptions&) {
    // Maps 0 to 1 onto 0 to 255, rounded: 0.5 gives 127.5, then 128, written as 80.
    const auto channel = [](float c) { return static_cast<int>(std::lround(c * 255.0f)); };
    return DataValue{fmt::format("#{:02X}{:02X}{:02X}{:02X}", channel(value.r), channel(value.g),
                                 channel(value.b), channel(value.a))};
}

} // namespace quill
