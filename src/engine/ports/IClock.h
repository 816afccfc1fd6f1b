#pragma once

#include "engine/core/Time.h"

#include <chrono>

namespace quill {

/// The calendar: what time it is in UTC and how far local time is from it.
class IClock {
public:
    virtual ~IClock() = default;
    virtual std::chrono::system_clock::time_point UtcNow() const = 0;
    virtual std::chrono::minutes LocalOffset() const = 0;
    std::chrono::system_clock::time_point LocalNow() const { return UtcNow() + LocalOffset(); }
};

/// The monotonic clock that paces frames; a virtual one lets runs repeat exactly.
class IFrameClock {
public:
    virtual ~IFrameClock() = default;
    virtual Microseconds Now() = 0;
    virtual void SleepUntil(Microseconds when) = 0;
};

} // namespace quill
