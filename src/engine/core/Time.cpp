/*
 * Advances the frame clock: real time takes the whole delta, game time a clamped and scaled one.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace quill {

void Time::Advance(Microseconds realDelta) {
    ++_frameCount;
    _realTime += realDelta;
    // A 200 ms frame at scale 0.5 is cut to 50 ms and adds 25 ms of game time.
    _unscaledDelta = std::clamp(realDelta, Microseconds{0}, MAX_DELTA);
    _delta =
        Microseconds{static_cast<std::int64_t>(static_cast<double>(_unscaledDelta.count()) * _timeScale)};
    _gameTime += _delta;
}

} // namespace quill
