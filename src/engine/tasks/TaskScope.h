#pragma once

#include "engine/tasks/Task.h"

#include <vector>

namespace quill {

/// Owns tasks that were started and left to run. Ending the scope cancels them, and their frames
/// (with every guard they hold) are destroyed at the end of the frame.
class TaskScope {
public:
    TaskScope() = default;
    TaskScope(const TaskScope&) = delete;
    TaskScope& operator=(const TaskScope&) = delete;
    ~TaskScope() { Close(); }

    /// Takes ownership of a running task and hands back a way to await it.
    /// A failure that nobody awaits is logged once.
    template <class T>
    TaskHandle<T> Run(Task<T> task) {
        auto* promise = task._promise;
        if (promise == nullptr) {
            return {};
        }
        TaskHandle<T> handle{promise->Share()};
        if (promise->IsRunning()) {
            if (_closed) {
                promise->Cancel();
            } else {
                Adopt(*promise);
            }
        }
        return handle;
    }

    /// Cancels every running task; the scope accepts new work afterwards.
    void Cancel();
    /// Cancels every running task and cancels whatever is handed to it later.
    void Close();

    bool IsClosed() const { return _closed; }
    std::size_t RunningCount() const { return _tasks.size(); }

private:
    friend struct detail::PromiseBase;
    void Adopt(detail::PromiseBase& promise);
    void Finished(detail::PromiseBase& promise);

    std::vector<detail::PromiseBase*> _tasks;
    bool _closed = false;
};

} // namespace quill
