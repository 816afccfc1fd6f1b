#pragma once

#include "engine/tasks/Scheduler.h"

#include <cassert>
#include <coroutine>
#include <exception>
#include <optional>
#include <stdexcept>
#include <utility>

namespace quill {

class TaskScope;

/// Thrown when the result of a cancelled task is asked for.
class TaskCancelled : public std::runtime_error {
public:
    TaskCancelled() : std::runtime_error("the task was cancelled") {}
};

namespace detail {

enum class TaskState : std::uint8_t { Running, Succeeded, Failed, Cancelled };

/// The outcome of a task as its handles see it; it outlives the frame, which goes when the task ends.
struct SharedResultBase {
    SharedResultBase() = default;
    SharedResultBase(const SharedResultBase&) = delete;
    SharedResultBase& operator=(const SharedResultBase&) = delete;
    ~SharedResultBase();

    void Rethrow();

    TaskState state = TaskState::Running;
    std::exception_ptr error;
    bool failureObserved = false;
    Log* log = nullptr;
};

template <class T>
struct SharedResult : SharedResultBase {
    std::optional<T> value;
};
template <>
struct SharedResult<void> : SharedResultBase {};

/// What every task frame shares: its state, its owner and the count of handles that keep it.
struct PromiseBase {
    PromiseBase();
    PromiseBase(const PromiseBase&) = delete;
    PromiseBase& operator=(const PromiseBase&) = delete;
    virtual ~PromiseBase();

    std::suspend_never initial_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { error = std::current_exception(); }

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> handle) noexcept {
            return handle.promise().Finish();
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }

    std::coroutine_handle<> Finish() noexcept;
    void Publish();
    virtual void PublishValue() {}
    void AddRef() { ++refs; }
    void Release();
    void Cancel();
    bool IsRunning() const { return state == TaskState::Running; }
    void RethrowIfFailed();

    std::coroutine_handle<> frame;
    Scheduler* scheduler;
    TaskState state = TaskState::Running;
    std::exception_ptr error;
    bool failureObserved = false;
    bool waiting = false;                     // registered with the scheduler
    int refs = 0;                             // Task and TaskHandle objects that refer to this frame
    PromiseBase* parent = nullptr;            // the task awaiting this one, which owns it
    PromiseBase* awaitedChild = nullptr;      // the owned task this one awaits
    TaskScope* scope = nullptr;               // the scope owning this task, when it is a root
    std::shared_ptr<SharedResultBase> shared; // what the task's handles read
};

template <class T>
struct ValueHolder {
    std::optional<T> value;
    template <class U>
    void return_value(U&& result) {
        value.emplace(std::forward<U>(result));
    }
};
template <>
struct ValueHolder<void> {
    void return_void() {}
};

} // namespace detail

template <class T>
class TaskHandle;

/// An asynchronous step on the frame loop. It starts at once and runs to its first real wait.
/// Its owner is whoever awaits it, or the scope it is handed to; dropping a running task cancels it.
template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::PromiseBase, detail::ValueHolder<T> {
        promise_type() { frame = std::coroutine_handle<promise_type>::from_promise(*this); }
        Task get_return_object() { return Task{this}; }

        std::shared_ptr<detail::SharedResult<T>> Share() {
            auto result = std::make_shared<detail::SharedResult<T>>();
            result->log = &scheduler->GetLog();
            shared = result;
            if (!IsRunning()) {
                Publish();
            }
            return result;
        }
        void PublishValue() override {
            if constexpr (!std::is_void_v<T>) {
                if (this->value) {
                    static_cast<detail::SharedResult<T>&>(*shared).value = std::move(this->value);
                }
            }
        }
    };

    Task() = default;
    Task(Task&& other) noexcept : _promise(std::exchange(other._promise, nullptr)) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Reset();
            _promise = std::exchange(other._promise, nullptr);
        }
        return *this;
    }
    ~Task() { Reset(); }

    bool IsValid() const { return _promise != nullptr; }
    bool IsDone() const { return _promise && !_promise->IsRunning(); }
    bool IsRunning() const { return _promise && _promise->IsRunning(); }
    bool IsCancelled() const { return _promise && _promise->state == detail::TaskState::Cancelled; }
    bool IsFailed() const { return _promise && _promise->state == detail::TaskState::Failed; }

    /// Cancels the task and everything it awaits; its frame goes at the end of the frame.
    void Cancel() {
        if (_promise) {
            _promise->Cancel();
        }
    }

    struct Awaiter {
        promise_type* child;
        bool await_ready() const noexcept {
            return child->state == detail::TaskState::Succeeded || child->state == detail::TaskState::Failed;
        }
        template <class P>
        bool await_suspend(std::coroutine_handle<P> awaiting) {
            detail::PromiseBase& self = awaiting.promise();
            if (self.state == detail::TaskState::Cancelled) {
                child->Cancel();
                return true;
            }
            if (child->state == detail::TaskState::Cancelled) {
                self.Cancel();
                return true;
            }
            assert(child->parent == nullptr && "a task is awaited by one owner only");
            child->parent = &self;
            self.awaitedChild = child;
            return true;
        }
        T await_resume() {
            child->RethrowIfFailed();
            if constexpr (!std::is_void_v<T>) {
                return std::move(*child->value);
            }
        }
    };
    Awaiter operator co_await() & { return Awaiter{_promise}; }
    Awaiter operator co_await() && { return Awaiter{_promise}; }

private:
    friend class TaskScope;
    explicit Task(promise_type* promise) : _promise(promise) { _promise->AddRef(); }

    void Reset() {
        if (auto* promise = std::exchange(_promise, nullptr)) {
            if (promise->IsRunning() && promise->scope == nullptr) {
                promise->Cancel();
            }
            promise->Release();
        }
    }

    promise_type* _promise = nullptr;
    template <class>
    friend class TaskHandle;
};

/// A shared, non-owning way to await a task that a scope owns. Any number of tasks may await it;
/// if the task is cancelled, they are cancelled too. It keeps the outcome, never the frame.
template <class T = void>
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::shared_ptr<detail::SharedResult<T>> result) : _result(std::move(result)) {}

    bool IsValid() const { return _result != nullptr; }
    bool IsDone() const { return !_result || _result->state != detail::TaskState::Running; }
    bool IsCancelled() const { return _result && _result->state == detail::TaskState::Cancelled; }
    bool IsFailed() const { return _result && _result->state == detail::TaskState::Failed; }

    struct Awaiter {
        std::shared_ptr<detail::SharedResult<T>> target;
        bool await_ready() const noexcept {
            return !target || target->state == detail::TaskState::Succeeded ||
                   target->state == detail::TaskState::Failed;
        }
        template <class P>
        void await_suspend(std::coroutine_handle<P> awaiting) {
            awaiting.promise().scheduler->AddWait(
                awaiting.promise(), awaiting,
                [watched = target] {
                    switch (watched->state) {
                    case detail::TaskState::Running:
                        return Scheduler::WaitResult::Pending;
                    case detail::TaskState::Cancelled:
                        return Scheduler::WaitResult::Cancel;
                    default:
                        return Scheduler::WaitResult::Ready;
                    }
                },
                true);
        }
        T await_resume() {
            if (!target) {
                if constexpr (std::is_void_v<T>) {
                    return;
                } else {
                    throw TaskCancelled{};
                }
            }
            target->Rethrow();
            if constexpr (!std::is_void_v<T>) {
                return *target->value;
            }
        }
    };
    Awaiter operator co_await() const { return Awaiter{_result}; }

private:
    std::shared_ptr<detail::SharedResult<T>> _result;
};

} // namespace quill
