/*
 * Measures time and sleeps against one start point on the steady clock, so changes to the calendar
 * time don't disturb frame pacing.
 */
#include "platform/desktop/SteadyFrameClock.h"

#include <thread>

namespace quill {

SteadyFrameClock::SteadyFrameClock() : _start(std::chrono::steady_clock::now()) {}

Microseconds SteadyFrameClock::Now() {
    return std::chrono::duration_cast<Microseconds>(std::chrono::steady_clock::now() - _start);
}

// A moment already past returns without sleeping.
void SteadyFrameClock::SleepUntil(Microseconds when) {
    std::this_thread::sleep_until(_start + when);
}

} // namespace quill
