/*
 * Keeps a list of waits, each pairing a poll function with the coroutine to resume, and works
 * through it in RunWaits. Task code adds a wait when it suspends and withdraws it on cancellation,
 * which only clears the owner, so a null owner marks a dead entry. Coroutine frames and shared
 * objects given up meanwhile are queued and let go by CollectGarbage.
 */
#include "engine/tasks/Scheduler.h"

#include "engine/tasks/Task.h"

#include <algorithm>
#include <stdexcept>

namespace quill {

namespace {
thread_local Scheduler* t_current = nullptr;
}

Scheduler::Scheduler(const Time& time, Log& log) : _time(time), _log(log) {}

Scheduler::~Scheduler() {
    // Destructors run by the collection may ask for Current(), so this scheduler is current while
    // they run.
    const Use use{*this};
    CollectGarbage();
}

Scheduler& Scheduler::Current() {
    if (t_current == nullptr) {
        throw std::logic_error("a task was started with no engine running on this thread");
    }
    return *t_current;
}

Scheduler* Scheduler::TryCurrent() {
    return t_current;
}

Scheduler::Use::Use(Scheduler& scheduler) : _previous(std::exchange(t_current, &scheduler)) {}
Scheduler::Use::~Use() {
    t_current = _previous;
}

void Scheduler::AddWait(detail::PromiseBase& owner, std::coroutine_handle<> handle,
                        std::function<WaitResult()> poll, bool settlesWithOthers) {
    if (owner.state != detail::TaskState::Running) {
        return; // a cancelled task stays suspended until its frame is destroyed
    }
    owner.waiting = true;
    _waits.push_back(Wait{&owner, handle, std::move(poll), settlesWithOthers});
}

void Scheduler::RemoveWaitsOf(const detail::PromiseBase& owner) {
    // Entries are not erased here, because a task can be cancelled in the middle of a pass and the
    // indexes in Pass must stay valid.
    for (Wait& wait : _waits) {
        if (wait.owner == &owner) {
            wait.owner = nullptr;
        }
    }
}

void Scheduler::RunWaits() {
    const std::size_t count = _waits.size();
    bool resumed = Pass(count, false);
    // With wait 0 watching the task of wait 1, the first pass finds 0 pending and resumes 1, which
    // finishes; the second pass then finds 0 ready.
    while (resumed) {
        resumed = Pass(count, true);
    }
    std::erase_if(_waits, [](const Wait& wait) { return wait.owner == nullptr; });
}

bool Scheduler::Pass(std::size_t count, bool onlySettling) {
    bool resumed = false;
    for (std::size_t i = 0; i < count; ++i) {
        if (_waits[i].owner == nullptr || (onlySettling && !_waits[i].settlesWithOthers)) {
            continue;
        }
        const WaitResult result = _waits[i].poll();
        if (result == WaitResult::Pending || _waits[i].owner == nullptr) {
            continue;
        }
        detail::PromiseBase* owner = std::exchange(_waits[i].owner, nullptr);
        const std::coroutine_handle<> handle = _waits[i].handle;
        // Cleared before the resume, since the coroutine may begin another wait, which sets the
        // flag again.
        owner->waiting = false;
        resumed = true;
        if (result == WaitResult::Ready) {
            handle.resume();
        } else {
            owner->Cancel();
        }
    }
    return resumed;
}

std::size_t Scheduler::PendingWaitCount() const {
    return static_cast<std::size_t>(
        std::count_if(_waits.begin(), _waits.end(), [](const Wait& wait) { return wait.owner != nullptr; }));
}

void Scheduler::Bury(std::coroutine_handle<> frame) {
    _buried.push_back(frame);
}

void Scheduler::DeferDestroy(std::shared_ptr<void> object) {
    _deferred.push_back(std::move(object));
}

void Scheduler::CollectGarbage() {
    while (!_buried.empty() || !_deferred.empty()) {
        while (!_buried.empty()) {
            // Swapped out first, since destroying a frame can release a Task it holds and bury
            // another frame.
            std::vector<std::coroutine_handle<>> frames;
            frames.swap(_buried);
            for (const std::coroutine_handle<> frame : frames) {
                frame.destroy();
            }
        }
        std::vector<std::shared_ptr<void>> objects;
        objects.swap(_deferred);
        for (std::shared_ptr<void>& object : objects) {
            object.reset();
        }
    }
}

} // namespace quill
