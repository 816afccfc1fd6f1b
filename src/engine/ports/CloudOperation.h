#pragma once

#include "engine/tasks/Waits.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>

namespace quill {

/// A backend call's failure, with the backend's message.
class CloudError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace detail {
template <class T>
struct CloudOperationState {
    std::mutex mutex;
    std::atomic<bool> done{false};
    std::optional<T> value;
    std::optional<std::string> error;
};
template <>
struct CloudOperationState<void> {
    std::mutex mutex;
    std::atomic<bool> done{false};
    std::optional<std::string> error;
};
} // namespace detail

/// The result of a backend call that completes later, possibly on another thread. The frame loop
/// awaits it by polling once per frame; nothing blocks.
template <class T = void>
class CloudOperation {
public:
    CloudOperation() : _state(std::make_shared<detail::CloudOperationState<T>>()) {}

    bool IsDone() const { return _state->done.load(std::memory_order_acquire); }
    bool Failed() const {
        std::lock_guard lock{_state->mutex};
        return IsDone() && _state->error.has_value();
    }

    /// Completes the call; the backend's side, from any thread.
    template <class U = T>
        requires(!std::is_void_v<U>)
    void Succeed(U value) const {
        {
            std::lock_guard lock{_state->mutex};
            _state->value.emplace(std::move(value));
        }
        _state->done.store(true, std::memory_order_release);
    }
    void Succeed() const
        requires std::is_void_v<T>
    {
        _state->done.store(true, std::memory_order_release);
    }
    void Fail(std::string message) const {
        {
            std::lock_guard lock{_state->mutex};
            _state->error = std::move(message);
        }
        _state->done.store(true, std::memory_order_release);
    }

    /// The value, or the failure as a `CloudError`; only once done.
    T Get() const {
        std::lock_guard lock{_state->mutex};
        if (_state->error) {
            throw CloudError(*_state->error);
        }
        if constexpr (!std::is_void_v<T>) {
            return *_state->value;
        }
    }

    /// Waits, checking once per frame, and gives the value or throws its failure.
    Task<T> Wait() const { return WaitFor(*this); }

private:
    static Task<T> WaitFor(CloudOperation operation) {
        co_await WaitUntil([operation] { return operation.IsDone(); });
        co_return operation.Get();
    }

    std::shared_ptr<detail::CloudOperationState<T>> _state;
};

} // namespace quill
