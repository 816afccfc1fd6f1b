#include "platform/local_backend/FaultPlan.h"

namespace quill {

void FaultPlan::FailNext(std::string_view operation, int times, std::string message) {
    auto& entry = _entries[std::string{operation}];
    entry.failuresLeft = times;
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
    if (entry.failuresLeft > 0) {
        --entry.failuresLeft;
        fault.failure = entry.message;
    }
    return fault;
}

} // namespace quill
