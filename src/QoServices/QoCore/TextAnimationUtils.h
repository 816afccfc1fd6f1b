#pragma once

#include "engine/tasks/Task.h"
#include "engine/ui/Label.h"

#include <cstdint>

namespace quillmoor {

/// Counts a number shown in a label from one value to another.
struct TextAnimationUtils {
    /// Steps the count takes after its first value: ticks come every duration / 60 seconds.
    static constexpr int COUNT_STEPS = 60;

    /// Shows `start` at once, then COUNT_STEPS more values on a fixed beat of scaled game time, each
    /// rounded to the nearest integer (halves to the even one), the last being exactly `end`; completes
    /// with the last. It stops early, leaving the text as it is, when the label goes.
    static quill::Task<> SetTextNumberAsync(quill::ComponentRef<quill::Label> label, std::int32_t start,
                                            std::int32_t end, float durationSeconds);
};

} // namespace quillmoor
