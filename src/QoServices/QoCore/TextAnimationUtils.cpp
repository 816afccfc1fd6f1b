#include "QoServices/QoCore/TextAnimationUtils.h"

#include "engine/tasks/Waits.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace quillmoor {

namespace {

/// The value of one tick, computed in single precision: which values land on a half depends on it.
std::int32_t TickValue(std::int32_t start, std::int32_t end, int tick) {
    const float progress = std::clamp(
        static_cast<float>(tick) / static_cast<float>(TextAnimationUtils::COUNT_STEPS), 0.0f, 1.0f);
    const float span = static_cast<float>(static_cast<std::int64_t>(end) - start);
    // The default rounding mode sends halves to the even neighbour.
    return static_cast<std::int32_t>(std::lrint(static_cast<float>(start) + span * progress));
}

} // namespace

quill::Task<> TextAnimationUtils::SetTextNumberAsync(quill::ComponentRef<quill::Label> label,
                                                     std::int32_t start, std::int32_t end,
                                                     float durationSeconds) {
    const quill::Time& time = quill::Scheduler::Current().GetTime();
    const quill::Microseconds begin = time.GameTime();
    const quill::Microseconds period = quill::Seconds(static_cast<double>(durationSeconds) / COUNT_STEPS);
    for (int tick = 0; tick <= COUNT_STEPS; ++tick) {
        // Each tick is due on the beat from the start, so frames longer than the period do not stretch it.
        co_await quill::Delay(begin + period * tick - time.GameTime());
        quill::Label* shown = label.Get();
        if (shown == nullptr) {
            co_return;
        }
        shown->SetText(std::to_string(TickValue(start, end, tick)));
    }
}

} // namespace quillmoor
