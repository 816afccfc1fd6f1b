#pragma once

#include "engine/ports/IClock.h"

namespace quill {

/// Frame time that moves only when the loop sleeps, by exactly the time asked for, or by a fixed step
/// per frame; runs on it repeat exactly and take no real time.
class VirtualFrameClock final : public IFrameClock {
public:
    explicit VirtualFrameClock(Microseconds step) : _step(step) {}

    Microseconds Now() override { return _now; }
    void SleepUntil(Microseconds when) override;
    /// Moves time on by one frame step; the headless loop calls this instead of sleeping.
    void Step() { _now += _step; }
    void Advance(Microseconds span) { _now += span; }
    Microseconds FrameStep() const { return _step; }

private:
    Microseconds _step;
    Microseconds _now{0};
};

/// Frame time that moves on by a fixed step each time it is read, for drawing tests that run frames
/// one by one on a real display and must not depend on how fast the machine draws them.
class SteppingFrameClock final : public IFrameClock {
public:
    explicit SteppingFrameClock(Microseconds step) : _step(step) {}
    Microseconds Now() override {
        const Microseconds now = _now;
        _now += _step;
        return now;
    }
    void SleepUntil(Microseconds) override {}

private:
    Microseconds _step;
    Microseconds _now{0};
};

/// A calendar that starts at a given moment and follows a frame clock.
class VirtualCalendar final : public IClock {
public:
    VirtualCalendar(std::chrono::system_clock::time_point start, IFrameClock& frames,
                    std::chrono::minutes offset = {})
        : _start(start), _frames(frames), _offset(offset) {}

    std::chrono::system_clock::time_point UtcNow() const override;
    std::chrono::minutes LocalOffset() const override { return _offset; }
    /// Jumps the calendar, as when the player comes back a day later.
    void Skip(std::chrono::system_clock::duration span) { _skipped += span; }

private:
    std::chrono::system_clock::time_point _start;
    IFrameClock& _frames;
    std::chrono::minutes _offset;
    std::chrono::system_clock::duration _skipped{0};
};

} // namespace quill
