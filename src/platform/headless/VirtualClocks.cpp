/*
 * Moves frame time on by sleeping, and derives calendar time from a frame clock.
 */
#include "platform/headless/VirtualClocks.h"

namespace quill {

void VirtualFrameClock::SleepUntil(Microseconds when) {
    // A moment already past changes nothing.
    if (when > _now) {
        _now = when;
    }
}

std::chrono::system_clock::time_point VirtualCalendar::UtcNow() const {
    return _start + _skipped + std::chrono::duration_cast<std::chrono::system_clock::duration>(_frames.Now());
}

} // namespace quill
