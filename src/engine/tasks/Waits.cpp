/*
 * Awaits the inputs one after another, which adds no delay because tasks start running before they
 * are awaited.
 */
#include "engine/tasks/Waits.h"

namespace quill {

Task<> WhenAll(std::vector<Task<>> tasks) {
    std::exception_ptr first;
    for (Task<>& task : tasks) {
        try {
            co_await std::move(task);
        } catch (const TaskCancelled&) {
            // Leaves at once; tasks still running are cancelled when this frame is destroyed and
            // the vector drops them.
            throw;
        } catch (...) {
            if (!first) {
                first = std::current_exception();
            }
        }
    }
    if (first) {
        std::rethrow_exception(first);
    }
}

Task<> WhenAll(std::vector<TaskHandle<>> handles) {
    std::exception_ptr first;
    for (const TaskHandle<>& handle : handles) {
        try {
            co_await handle;
        } catch (...) {
            if (!first) {
                first = std::current_exception();
            }
        }
    }
    if (first) {
        std::rethrow_exception(first);
    }
}

} // namespace quill
