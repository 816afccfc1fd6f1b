#include "engine/tasks/TaskScope.h"

#include <algorithm>

namespace quill {

void TaskScope::Adopt(detail::PromiseBase& promise) {
    promise.scope = this;
    promise.AddRef();
    _tasks.push_back(&promise);
}

void TaskScope::Finished(detail::PromiseBase& promise) {
    promise.scope = nullptr;
    const auto found = std::find(_tasks.begin(), _tasks.end(), &promise);
    if (found != _tasks.end()) {
        _tasks.erase(found);
        promise.Release();
    }
}

void TaskScope::Cancel() {
    // Cancelled in the order they started; each cancellation may finish others, so take one at a time.
    while (!_tasks.empty()) {
        detail::PromiseBase* promise = _tasks.front();
        _tasks.erase(_tasks.begin());
        promise->scope = nullptr;
        promise->Cancel();
        promise->Release();
    }
}

void TaskScope::Close() {
    _closed = true;
    Cancel();
}

} // namespace quill
