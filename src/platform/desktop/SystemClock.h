#pragma once

#include "engine/ports/IClock.h"

namespace quill {

/// The machine's calendar clock, with the local time zone's current offset from UTC.
class SystemClock final : public IClock {
public:
    std::chrono::system_clock::time_point UtcNow() const override;
    std::chrono::minutes LocalOffset() const override;
};

} // namespace quill
