#pragma once

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace quill {

namespace detail {
struct PromiseBase;
}

/// Drives every task of one engine: polls their waits once per frame, in the order the waits began,
/// and destroys finished or cancelled frames at the end of the frame, never while one runs.
class Scheduler {
public:
    Scheduler(const Time& time, Log& log);
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    /// The scheduler of the engine running on this thread; tasks created now belong to it.
    static Scheduler& Current();
    static Scheduler* TryCurrent();

    /// Makes a scheduler current on this thread while it lives.
    class Use {
    public:
        explicit Use(Scheduler& scheduler);
        ~Use();
        Use(const Use&) = delete;
        Use& operator=(const Use&) = delete;

    private:
        Scheduler* _previous;
    };

    /// Resumes every task whose wait has come true. Waits that begin during the pass are polled next frame.
    void RunWaits();

    /// Destroys buried coroutine frames and deferred objects until none is left.
    void CollectGarbage();

    /// Keeps an object alive until the end of the frame, so that nothing running still uses it.
    void DeferDestroy(std::shared_ptr<void> object);

    const Time& GetTime() const { return _time; }
    Log& GetLog() { return _log; }

    std::size_t PendingWaitCount() const;

    // Used by the task machinery.
    enum class WaitResult : std::uint8_t { Pending, Ready, Cancel };
    /// `settlesWithOthers`: the wait is for another task, so it is polled again in the same frame when
    /// other waits resume, and a chain of awaited operations ends in the frame its first link does.
    void AddWait(detail::PromiseBase& owner, std::coroutine_handle<> handle, std::function<WaitResult()> poll,
                 bool settlesWithOthers = false);
    void RemoveWaitsOf(const detail::PromiseBase& owner);
    void Bury(std::coroutine_handle<> frame);

private:
    struct Wait {
        detail::PromiseBase* owner;
        std::coroutine_handle<> handle;
        std::function<WaitResult()> poll;
        bool settlesWithOthers;
    };

    /// Polls the first `count` waits, or only those that settle with others; true when any resumed.
    bool Pass(std::size_t count, bool onlySettling);

    const Time& _time;
    Log& _log;
    std::vector<Wait> _waits;
    std::vector<std::coroutine_handle<>> _buried;
    std::vector<std::shared_ptr<void>> _deferred;
};

} // namespace quill
