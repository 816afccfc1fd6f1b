/*
 * Keeps one entry per operation name, which the planning calls fill and `Take` reads and advances.
 * Count, period and delay are independent, but the message is shared: the later of `FailNext` and
 * `FailEvery` sets the text for both.
 */
#include "platform/local_backend/FaultPlan.h"

#include <stdexcept>

namespace quill {

void FaultPlan::FailNext(std::string_view operation, int times, std::string message) {
    auto& entry = _entries[std::string{operation}];
    entry.failuresLeft = times;
    entry.message = std::move(message);
}

void FaultPlan::FailEvery(std::string_view operation, int period, std::string message) {
    if (period < 0) {
        throw std::invalid_argument("a failure period cannot be negative");
    }
    auto& entry = _entries[std::string{operation}];
    entry.period = period;
    entry.calls = 0;
    entry.message = std::move(message);
}

void FaultPlan::Slow(std::string_view operation, int frames) {
    _entries[std::string{operation}].extraFrames = frames;
}

FaultPlan::Fault FaultPlan::Take(std::string_view operation) {
    const auto found = _entries.find(operation);
    if (found == _entries.end()) {
        return {};
    }
    Entry& entry = found->second;
    Fault fault{.failure = std::nullopt, .extraFrames = entry.extraFrames};
    // Counted even while `FailNext` failures remain, so the plans overlap: with a fresh period of
    // 3 and two failures left, calls 1 and 2 fail by count and call 3 by period.
    const bool periodic = entry.period > 0 && ++entry.calls % entry.period == 0;
    if (entry.failuresLeft > 0) {
        --entry.failuresLeft;
        fault.failure = entry.message;
    } else if (periodic) {
        fault.failure = entry.message;
    }
    return fault;
}

} // namespace quill
