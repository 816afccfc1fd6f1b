#pragma once

#include "engine/tasks/Task.h"

#include <chrono>
#include <functional>
#include <vector>

namespace quill {

/// Waits the given span of scaled game time; zero or less completes at once.
struct DelayAwaiter {
    Microseconds duration;
    bool realtime = false;

    bool await_ready() const noexcept { return duration <= Microseconds{0}; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> awaiting) {
        Scheduler& scheduler = *awaiting.promise().scheduler;
        const Time& time = scheduler.GetTime();
        const bool real = realtime;
        const Microseconds start = real ? time.RealTime() : time.GameTime();
        const Microseconds span = duration;
        scheduler.AddWait(awaiting.promise(), awaiting, [&time, real, start, span] {
            const Microseconds now = real ? time.RealTime() : time.GameTime();
            return now - start >= span ? Scheduler::WaitResult::Ready : Scheduler::WaitResult::Pending;
        });
    }
    void await_resume() const noexcept {}
};

template <class Rep, class Period>
DelayAwaiter Delay(std::chrono::duration<Rep, Period> duration) {
    return DelayAwaiter{std::chrono::round<Microseconds>(duration)};
}
/// Waits in seconds of scaled game time.
inline DelayAwaiter DelaySeconds(double seconds) {
    return DelayAwaiter{Seconds(seconds)};
}
/// Waits in real time, which runs on while the game time is paused or scaled.
template <class Rep, class Period>
DelayAwaiter DelayRealtime(std::chrono::duration<Rep, Period> duration) {
    return DelayAwaiter{std::chrono::round<Microseconds>(duration), true};
}

/// Waits the given number of frames; zero or less completes at once.
struct FramesAwaiter {
    int frames;

    bool await_ready() const noexcept { return frames <= 0; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> awaiting) {
        Scheduler& scheduler = *awaiting.promise().scheduler;
        const Time& time = scheduler.GetTime();
        const std::int64_t target = time.FrameCount() + frames;
        scheduler.AddWait(awaiting.promise(), awaiting, [&time, target] {
            return time.FrameCount() >= target ? Scheduler::WaitResult::Ready
                                               : Scheduler::WaitResult::Pending;
        });
    }
    void await_resume() const noexcept {}
};

inline FramesAwaiter NextFrame() {
    return FramesAwaiter{1};
}
inline FramesAwaiter DelayFrames(int frames) {
    return FramesAwaiter{frames};
}

/// Polls a condition once per frame and resumes when it holds (`WaitUntil`) or stops holding (`WaitWhile`).
/// A condition that already has its answer completes at once.
struct ConditionAwaiter {
    std::function<bool()> condition;
    bool until;

    bool await_ready() const { return condition() == until; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> awaiting) {
        awaiting.promise().scheduler->AddWait(
            awaiting.promise(), awaiting, [condition = condition, until = until] {
                return condition() == until ? Scheduler::WaitResult::Ready : Scheduler::WaitResult::Pending;
            });
    }
    void await_resume() const noexcept {}
};

inline ConditionAwaiter WaitUntil(std::function<bool()> condition) {
    return {std::move(condition), true};
}
inline ConditionAwaiter WaitWhile(std::function<bool()> condition) {
    return {std::move(condition), false};
}

/// Completes when every task has; the first failure, in the given order, is rethrown after all end.
Task<> WhenAll(std::vector<Task<>> tasks);
Task<> WhenAll(std::vector<TaskHandle<>> handles);

template <class... Tasks>
Task<> WhenAll(Task<> first, Tasks... rest) {
    std::vector<Task<>> tasks;
    tasks.reserve(1 + sizeof...(rest));
    tasks.push_back(std::move(first));
    (tasks.push_back(std::move(rest)), ...);
    return WhenAll(std::move(tasks));
}

/// A task that has already finished.
inline Task<> CompletedTask() {
    co_return;
}

} // namespace quill
