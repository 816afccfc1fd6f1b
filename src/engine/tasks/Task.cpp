/*
 * Brings a task to its end: Finish when its body completes, Cancel when it is stopped, Release
 * when the last reference goes. Finish and Cancel publish the outcome to the shared result, cut
 * the links between awaiting and awaited task and notify the scope. Frames are buried with the
 * scheduler, not destroyed here, because their code may still be on the stack.
 */
#include "engine/tasks/Task.h"

#include "engine/tasks/TaskScope.h"

namespace quill::detail {

namespace {
std::string FailureText(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}
} // namespace

PromiseBase::PromiseBase() : scheduler(&Scheduler::Current()) {}

SharedResultBase::~SharedResultBase() {
    if (state == TaskState::Failed && !failureObserved && log != nullptr) {
        log->Error("Unobserved task failure: {}", FailureText(error));
    }
}

void SharedResultBase::Rethrow() {
    if (state == TaskState::Failed) {
        failureObserved = true;
        std::rethrow_exception(error);
    }
    if (state == TaskState::Cancelled) {
        throw TaskCancelled{};
    }
}

void PromiseBase::Publish() {
    if (!shared) {
        return;
    }
    shared->state = state;
    if (state == TaskState::Failed) {
        shared->error = error;
        failureObserved = true; // the handles answer for it now
    }
    PublishValue();
}

PromiseBase::~PromiseBase() {
    if (waiting) {
        scheduler->RemoveWaitsOf(*this);
    }
    if (state == TaskState::Failed && !failureObserved) {
        scheduler->GetLog().Error("Unobserved task failure: {}", FailureText(error));
    }
}

std::coroutine_handle<> PromiseBase::Finish() noexcept {
    // A task cancelled while its own code was running keeps that state here.
    if (state == TaskState::Running) {
        state = error ? TaskState::Failed : TaskState::Succeeded;
    }
    Publish();
    // The returned handle is resumed next: the awaiting task, or a no-op that gives control back
    // to whoever resumed this one.
    std::coroutine_handle<> next = std::noop_coroutine();
    if (PromiseBase* owner = std::exchange(parent, nullptr)) {
        owner->awaitedChild = nullptr;
        if (owner->state == TaskState::Running && state != TaskState::Cancelled) {
            next = owner->frame;
        }
    }
    if (scope != nullptr) {
        scope->Finished(*this);
    }
    return next;
}

void PromiseBase::Release() {
    if (--refs == 0) {
        if (state == TaskState::Running) {
            Cancel();
        }
        scheduler->Bury(frame);
    }
}

// Cancellation spreads both ways: if A awaits B and B awaits C, cancelling B cancels C, then A.
// The state is set and each link cut beforehand, so the calls cannot come back round.
void PromiseBase::Cancel() {
    if (state != TaskState::Running) {
        return;
    }
    state = TaskState::Cancelled;
    Publish();
    if (waiting) {
        scheduler->RemoveWaitsOf(*this);
    }
    if (PromiseBase* child = std::exchange(awaitedChild, nullptr)) {
        child->parent = nullptr;
        child->Cancel();
    }
    if (PromiseBase* owner = std::exchange(parent, nullptr)) {
        owner->awaitedChild = nullptr;
        owner->Cancel();
    }
    if (scope != nullptr) {
        scope->Finished(*this);
    }
}

void PromiseBase::RethrowIfFailed() {
    if (state == TaskState::Failed) {
        // Rethrowing hands the failure to the awaiting task, so the destructor no longer logs it.
        failureObserved = true;
        std::rethrow_exception(error);
    }
    if (state == TaskState::Cancelled) {
        throw TaskCancelled{};
    }
}

} // namespace quill::detail
