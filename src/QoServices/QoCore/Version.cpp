/*
 * Turns version text into three integers and back, and reads versions from settings data. The
 * constructor relies on a strict parser that throws on malformed text, and the settings reader
 * catches that exception to report the failure with its place in the data.
 */
#include "QoServices/QoCore/Version.h"

#include "QoServices/QoCore/InvariantNumberFormat.h"

#include <array>
#include <stdexcept>

namespace quillmoor {

namespace {
constexpr std::size_t PART_COUNT = 3;

std::array<std::int32_t, PART_COUNT> ParseParts(std::string_view text) {
    std::array<std::int32_t, PART_COUNT> parts{};
    std::size_t count = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = text.find('.', start);
        // Without a further dot the length is npos, which takes the rest of the text. A trailing
        // dot, as in "1.2.3.", leaves an empty part, which is no number and is rejected.
        const std::string_view part = text.substr(start, dot == std::string_view::npos ? dot : dot - start);
        const auto value = InvariantNumberFormat::TryParseInt32(part);
        // Testing the count before the write below keeps a fourth part from being stored past the
        // array's end.
        if (!value || count == PART_COUNT) {
            throw std::invalid_argument(std::string{Version::FORMAT_ERROR});
        }
        parts[count++] = *value;
        if (dot == std::string_view::npos) {
            break;
        }
        start = dot + 1;
    }
    // Text with too few parts, such as "1.2", ends the loop with a count of 2.
    if (count != PART_COUNT) {
        throw std::invalid_argument(std::string{Version::FORMAT_ERROR});
    }
    return parts;
}
} // namespace

Version::Version(std::string_view text) {
    const auto parts = ParseParts(text);
    _x = parts[0];
    _y = parts[1];
    _z = parts[2];
}

std::string Version::ToString() const {
    return fmt::format("{}.{}.{}", _x, _y, _z);
}

} // namespace quillmoor

void quill::DataTraits<quillmoor::Version>::Read(const DataValue& data, quillmoor::Version& out,
                                                 const DataPath& where, const ReadOptions&) {
    if (!data.IsString()) {
        where.Expected("a version as \"X.Y.Z\"", data);
    }
    try {
        // The constructor throws before the assignment, so a failed parse leaves the output's
        // earlier value in place.
        out = quillmoor::Version{data.AsString()};
    } catch (const std::invalid_argument&) {
        // The same text, now with the file and the field it came from.
        where.Expected("a version as \"X.Y.Z\"", data);
    }
}
