#pragma once

#include "engine/ports/IClock.h"

#include <chrono>

namespace quill {

/// Real time for pacing frames: microseconds since the clock was made, and sleeps that yield the CPU.
class SteadyFrameClock final : public IFrameClock {
public:
    SteadyFrameClock();

    Microseconds Now() override;
    void SleepUntil(Microseconds when) override;

private:
    std::chrono::steady_clock::time_point _start;
};

} // namespace quill
