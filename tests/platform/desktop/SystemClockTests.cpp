#include "ScopedEnvironment.h"
#include "platform/desktop/SteadyFrameClock.h"
#include "platform/desktop/SystemClock.h"

#include <ctime>

#include <gtest/gtest.h>

namespace quill {
namespace {

TEST(SystemClockTest, LocalOffsetFollowsTheTimeZoneEastIsPositive) {
    const SystemClock clock;
    struct Case {
        const char* zone; // POSIX zones name the offset west of UTC
        int minutes;
    };
    for (const Case& c : {Case{"UTC0", 0}, Case{"IST-5:30", 330}, Case{"NST3:30", -210}}) {
        testing::ScopedEnvironment environment;
        environment.Set("TZ", c.zone);
        EXPECT_EQ(clock.LocalOffset(), std::chrono::minutes{c.minutes}) << c.zone;
    }
    tzset(); // back to the zone the other tests expect
    const auto before = std::chrono::system_clock::now();
    const auto now = clock.UtcNow();
    EXPECT_GE(now, before);
    EXPECT_LT(now - before, std::chrono::seconds{1});
}

TEST(SteadyFrameClockTest, StartsNearZeroAndSleepsUntilTheDeadline) {
    SteadyFrameClock clock;
    const Microseconds start = clock.Now();
    EXPECT_GE(start.count(), 0);
    EXPECT_LT(start, Milliseconds{100});

    const Microseconds deadline = start + Milliseconds{30};
    const std::clock_t cpuBefore = std::clock();
    clock.SleepUntil(deadline);
    const std::clock_t cpuAfter = std::clock();
    EXPECT_GE(clock.Now(), deadline);
    // A spinning wait would burn the whole 30 ms of processor time.
    EXPECT_LT(double(cpuAfter - cpuBefore) / CLOCKS_PER_SEC, 0.015);

    const Microseconds late = clock.Now();
    clock.SleepUntil(start); // already past: returns at once
    EXPECT_LT(clock.Now() - late, Milliseconds{10});
}

} // namespace
} // namespace quill
