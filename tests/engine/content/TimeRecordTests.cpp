/*
 * Checks how points in time are stored: written as UTC text with exactly three decimals, and read
 * from such text or from a whole number of milliseconds since 1970. Anything else has to fail with
 * an error that names the field.
 */
#include "engine/content/TimeRecord.h"

#include <gtest/gtest.h>

namespace quill {
namespace {

using namespace std::chrono;

const system_clock::time_point EVENING = sys_days{year{2026} / 12 / 29} + hours{18} + minutes{50};

TEST(TimeRecordTest, MomentsAreWrittenAsUtcTextToTheMillisecond) {
    EXPECT_EQ(WriteData(EVENING), DataValue{"2026-12-29T18:50:00.000Z"});
    // 123,999 microseconds are 123.999 ms; rounding to nearest would give .124.
    EXPECT_EQ(WriteData(EVENING + microseconds{123'999}), DataValue{"2026-12-29T18:50:00.123Z"})
        << "rounded down to the millisecond";
    // A moment before the epoch has to fall into the previous day. Cutting toward zero would leave
    // day 0 with a negative time.
    EXPECT_EQ(WriteData(system_clock::time_point{} - milliseconds{1}), DataValue{"1969-12-31T23:59:59.999Z"});
}

TEST(TimeRecordTest, TextAndMillisecondsSinceTheEpochReadBack) {
    system_clock::time_point read;
    ReadData(DataValue{"2026-12-29T18:50:00.250Z"}, read, DataPath{"save", "When"});
    EXPECT_EQ(read, EVENING + milliseconds{250});
    // The decimals may be left out when reading.
    ReadData(DataValue{"2026-12-29T18:50:00Z"}, read, DataPath{"save", "When"});
    EXPECT_EQ(read, EVENING);
    ReadData(DataValue{std::int64_t{1'798'570'200'000}}, read, DataPath{"save", "When"});
    EXPECT_EQ(read, EVENING);
}

TEST(TimeRecordTest, AnythingElseIsAnErrorNamingTheField) {
    // In turn: a day that February lacks, a space for the T with no Z, an offset instead of Z, and
    // two values that are neither text nor an integer.
    for (const DataValue& wrong :
         {DataValue{"2026-02-30T10:00:00.000Z"}, DataValue{"2026-12-29 18:50:00"},
          DataValue{"2026-12-29T18:50:00.000+01:00"}, DataValue{true}, DataValue{1.5}}) {
        system_clock::time_point read;
        try {
            ReadData(wrong, read, DataPath{"save", "LifeUserState.LastSavingLifeTime"});
            ADD_FAILURE() << PrintData(wrong) << " was read";
        } catch (const ContentError& error) {
            EXPECT_NE(
                std::string{error.what()}.find("save: LifeUserState.LastSavingLifeTime expected an ISO-8601"),
                std::string::npos)
                << error.what();
        }
    }
}

} // namespace
} // namespace quill
