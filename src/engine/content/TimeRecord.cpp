/*
 * Converts moments to and from ISO-8601 UTC text and reads them out of stored data. The parser
 * walks one cursor, `at`, through the text: the two helpers move it only when they succeed, so
 * each field starts where the last one ended, and the first mismatch ends the parse with nothing.
 * Stored data may be an integer or a string, and what fits neither is reported through `where`.
 */
#include "engine/content/TimeRecord.h"

#include <fmt/format.h>

namespace quill {

namespace {

using SystemTime = std::chrono::system_clock::time_point;

/// Reads exactly `digits` decimal digits at `at`, moving past them.
std::optional<int> ReadDigits(std::string_view text, std::size_t& at, std::size_t digits) {
    if (at + digits > text.size()) {
        return std::nullopt;
    }
    int value = 0;
    for (std::size_t i = 0; i < digits; ++i) {
        const char c = text[at + i];
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    at += digits;
    return value;
}

bool Expect(std::string_view text, std::size_t& at, char c) {
    if (at < text.size() && text[at] == c) {
        ++at;
        return true;
    }
    return false;
}

} // namespace

std::string FormatUtcTime(SystemTime time) {
    using namespace std::chrono;
    const auto milliseconds = floor<std::chrono::milliseconds>(time);
    // Floor rounds towards the past before 1970 as well, so the time of day is never negative: -1
    // ms gives 1969-12-31 and 23:59:59.999, where a plain cast would round up to 1970-01-01.
    const auto day = floor<days>(milliseconds);
    const year_month_day date{day};
    const hh_mm_ss clock{milliseconds - day};
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                       clock.hours().count(), clock.minutes().count(), clock.seconds().count(),
                       clock.subseconds().count());
}

std::optional<SystemTime> ParseUtcTime(std::string_view text) {
    using namespace std::chrono;
    std::size_t at = 0;
    const auto year = ReadDigits(text, at, 4);
    if (!year || !Expect(text, at, '-')) {
        return std::nullopt;
    }
    const auto month = ReadDigits(text, at, 2);
    if (!month || !Expect(text, at, '-')) {
        return std::nullopt;
    }
    const auto day = ReadDigits(text, at, 2);
    if (!day || !Expect(text, at, 'T')) {
        return std::nullopt;
    }
    const auto hour = ReadDigits(text, at, 2);
    if (!hour || !Expect(text, at, ':')) {
        return std::nullopt;
    }
    const auto minute = ReadDigits(text, at, 2);
    if (!minute || !Expect(text, at, ':')) {
        return std::nullopt;
    }
    const auto second = ReadDigits(text, at, 2);
    if (!second) {
        return std::nullopt;
    }
    nanoseconds fraction{0};
    if (Expect(text, at, '.')) {
        constexpr std::size_t NANOSECOND_DIGITS = 9;
        std::size_t digits = 0;
        std::int64_t value = 0;
        // Digits past the ninth are consumed but not added, so `value` stays below 10^9 however
        // long the fraction is.
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
            if (digits < NANOSECOND_DIGITS) {
                value = value * 10 + (text[at] - '0');
            }
            ++digits;
            ++at;
        }
        if (digits == 0) {
            return std::nullopt;
        }
        // Scales a short fraction up to nanoseconds: ".25" leaves 25 after 2 digits, and seven
        // more factors of ten make 250,000,000.
        for (std::size_t i = digits; i < NANOSECOND_DIGITS; ++i) {
            value *= 10;
        }
        fraction = nanoseconds{value};
    }
    // Text left over after the "Z" is refused too.
    if (!Expect(text, at, 'Z') || at != text.size()) {
        return std::nullopt;
    }
    const year_month_day date{std::chrono::year{*year}, std::chrono::month{static_cast<unsigned>(*month)},
                              std::chrono::day{static_cast<unsigned>(*day)}};
    // ReadDigits bounds only the number of digits, so ranges are checked here: 2025-02-29 fails
    // `ok()`, and a leap second written as 60 is refused.
    if (!date.ok() || *hour > 23 || *minute > 59 || *second > 59) {
        return std::nullopt;
    }
    const auto moment = sys_days{date} + hours{*hour} + minutes{*minute} + seconds{*second} + fraction;
    // The clock's tick may be coarser than a nanosecond, so the cast drops what it can't hold.
    return time_point_cast<system_clock::duration>(moment);
}

void DataTraits<SystemTime>::Read(const DataValue& data, SystemTime& out, const DataPath& where,
                                  const ReadOptions&) {
    if (data.IsInteger()) {
        out = SystemTime{std::chrono::milliseconds{data.AsInteger()}};
        return;
    }
    if (data.IsString()) {
        if (const auto moment = ParseUtcTime(data.AsString())) {
            out = *moment;
            return;
        }
    }
    where.Expected("an ISO-8601 UTC time such as \"2026-12-29T18:50:00.000Z\" or milliseconds since 1970",
                   data);
}

} // namespace quill
