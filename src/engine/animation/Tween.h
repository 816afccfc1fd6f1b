#pragma once

#include "engine/scene/Node.h"
#include "engine/tasks/Task.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

namespace quill {

class Log;

/// The owner of a tween, a node or a component: once it is destroyed the tween is killed on its next step.
class TweenGuard {
public:
    /// No owner: the tween runs to its end.
    TweenGuard() = default;
    TweenGuard(NodeRef node) : _alive([node] { return static_cast<bool>(node); }) {}
    template <class T>
    TweenGuard(ComponentRef<T> component) : _alive([component] { return static_cast<bool>(component); }) {}

    bool IsAlive() const { return !_alive || _alive(); }

private:
    std::function<bool()> _alive;
};

namespace detail {

enum class TweenPhase : std::uint8_t { Running, Completed, Killed, Failed };

/// A tween's progress and what it drives, shared by the runner and every handle to it.
struct TweenState {
    /// Writes the tween's value at a progress in [0, 1].
    using Body = std::function<void(float progress)>;

    TweenState() = default;
    TweenState(const TweenState&) = delete;
    TweenState& operator=(const TweenState&) = delete;
    ~TweenState();

    bool IsRunning() const { return phase == TweenPhase::Running; }
    void Step(float scaledDeltaSeconds, float unscaledDeltaSeconds);
    /// Jumps to the end (when the owner still lives) and stops; a failure of the body reaches the caller.
    void Complete();
    void End(TweenPhase how);
    void RethrowIfFailed();

    TweenGuard guard;
    std::function<Body()> begin; // reads the start values when the tween starts and makes its body
    Body body;
    double duration = 0.0;
    double delay = 0.0;
    double elapsed = 0.0;
    bool unscaled = false;
    TweenPhase phase = TweenPhase::Running;
    int bodyDepth = 0; // the body is running and must not be dropped under itself
    std::exception_ptr error;
    bool failureObserved = false;
    Log* log = nullptr;

private:
    void Run(float progress);
};

} // namespace detail

/// A handle to a started tween: it can be killed, asked about and awaited. Dropping it leaves the
/// tween running. Awaiting resumes once the tween has completed or been killed (a kill is no failure).
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenState> state) : _state(std::move(state)) {}

    /// Stops the tween where it stands; with `complete`, first sets its end value.
    void Kill(bool complete = false);
    bool IsActive() const { return _state && _state->IsRunning(); }
    bool IsComplete() const { return _state && _state->phase == detail::TweenPhase::Completed; }

    /// Waits before starting; the start values are read when the wait is over.
    Tween& SetDelay(float seconds);
    /// Runs on real time, which goes on while the game time is paused or scaled.
    Tween& SetUnscaled(bool unscaled = true);

    struct Awaiter {
        std::shared_ptr<detail::TweenState> state;

        bool await_ready() const noexcept { return !state || !state->IsRunning(); }
        template <class P>
        void await_suspend(std::coroutine_handle<P> awaiting) {
            awaiting.promise().scheduler->AddWait(awaiting.promise(), awaiting, [watched = state] {
                return watched->IsRunning() ? Scheduler::WaitResult::Pending : Scheduler::WaitResult::Ready;
            });
        }
        /// Rethrows what the tween's body threw.
        void await_resume() const {
            if (state) {
                state->RethrowIfFailed();
            }
        }
    };
    Awaiter Wait() const { return Awaiter{_state}; }
    Awaiter operator co_await() const { return Wait(); }

private:
    std::shared_ptr<detail::TweenState> _state;
};

} // namespace quill
