#pragma once

#include "engine/content/Record.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace quill {

/// A moment as ISO-8601 UTC text to the millisecond, such as "2026-12-29T18:50:00.000Z".
std::string FormatUtcTime(std::chrono::system_clock::time_point time);
/// Reads "YYYY-MM-DDTHH:MM:SS[.fraction]Z"; nothing for any other text or an impossible date.
std::optional<std::chrono::system_clock::time_point> ParseUtcTime(std::string_view text);

/// Stored moments are ISO-8601 UTC text to the millisecond; a whole number of milliseconds since the
/// epoch is read too, as older saves and other tools write it.
template <>
struct DataTraits<std::chrono::system_clock::time_point> {
    static void Read(const DataValue& data, std::chrono::system_clock::time_point& out, const DataPath& where,
                     const ReadOptions&);
    static DataValue Write(std::chrono::system_clock::time_point value, const WriteOptions&) {
        return DataValue{FormatUtcTime(value)};
    }
};

} // namespace quill
