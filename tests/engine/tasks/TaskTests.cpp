/*
 * Exercises coroutine tasks, scopes and waits on a hand-driven clock, with no world or components
 * involved. A task runs at once up to its first real wait; after that, each Frame advances time,
 * resumes the waits that are due and then destroys what was cancelled. Many tests hold a Guard
 * inside a coroutine, so a counter tells whether its frame still exists, and pass a flag that
 * would reveal an unwanted resumption. Cancelling and destroying are separate moments: the counter
 * drops in the clean-up at the end of a frame.
 */
#include "engine/tasks/TaskScope.h"
#include "engine/tasks/Waits.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace quill {
namespace {

/// A frame loop reduced to what tasks need: time, the wait pass and the end-of-frame cleanup.
class TaskTest : public ::testing::Test {
protected:
    TaskTest() { log.SetEcho(false); }

    // Garbage is collected last, so a task cancelled by another task during the wait pass is
    // destroyed in the same frame, after the resumed code has suspended again.
    void Frame(Microseconds delta = Milliseconds{10}) {
        time.Advance(delta);
        scheduler.RunWaits();
        scheduler.CollectGarbage();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Frame();
        }
    }

    Log log;
    Time time;
    Scheduler scheduler{time, log};
    // Declared after the scheduler, so it is destroyed before the object it refers to.
    Scheduler::Use use{scheduler};
};

// Counts how many of its kind are alive. Copying is deleted because a copy would lower the counter
// without having raised it.
struct Guard {
    int* held;
    explicit Guard(int& counter) : held(&counter) { ++*held; }
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;
    ~Guard() { --*held; }
};

// The name is taken by value because the coroutine needs it after the caller's temporary is gone;
// the trace is a pointer and must outlive the task.
Task<> Record(std::vector<std::string>* trace, std::string name, Milliseconds wait) {
    trace->push_back(name + ":start");
    co_await Delay(wait);
    trace->push_back(name + ":end");
}

TEST_F(TaskTest, StartsAtOnceAndResumesWaitsInTheOrderTheyBegan) {
    std::vector<std::string> trace;
    TaskScope scope;
    scope.Run(Record(&trace, "a", Milliseconds{20}));
    scope.Run(Record(&trace, "b", Milliseconds{10}));
    scope.Run(Record(&trace, "c", Milliseconds{20}));
    EXPECT_EQ(trace, (std::vector<std::string>{"a:start", "b:start", "c:start"}));
    Frame();
    EXPECT_EQ(trace.back(), "b:end");
    Frame();
    // With 10 ms frames, b is due in the first. a and c are both due in the second and resume in
    // the order they were started.
    EXPECT_EQ(trace, (std::vector<std::string>{"a:start", "b:start", "c:start", "b:end", "a:end", "c:end"}));
    EXPECT_EQ(scope.RunningCount(), 0u);
}

Task<int> Twice(int value) {
    co_await NextFrame();
    co_return value * 2;
}

// The two awaits run one after the other, each costing a frame, so the sum takes two frames.
Task<int> SumOfTwice(int a, int b) {
    co_return co_await Twice(a) + co_await Twice(b);
}

TEST_F(TaskTest, AwaitedResultsFlowBackAndZeroWaitsDoNotSuspend) {
    TaskScope scope;
    auto handle = scope.Run(SumOfTwice(2, 3));
    Frame();
    EXPECT_FALSE(handle.IsDone());
    Frame();
    EXPECT_TRUE(handle.IsDone());

    bool reached = false;
    // The flag is a parameter and not a capture: parameters are copied into the coroutine's frame,
    // while captures live in the lambda object.
    auto immediate = [](bool* flag) -> Task<> {
        co_await Delay(Milliseconds{0});
        co_await DelayFrames(0);
        *flag = true;
    };
    scope.Run(immediate(&reached));
    // True straight after Run, with no frame in between, so neither zero wait suspended.
    EXPECT_TRUE(reached);
}

TEST_F(TaskTest, DelaysCountScaledGameTimeAndFramesCountFrames) {
    TaskScope scope;
    bool delayed = false;
    bool framed = false;
    auto delay = [](bool* flag) -> Task<> {
        co_await Delay(Milliseconds{100});
        *flag = true;
    };
    auto frames = [](bool* flag) -> Task<> {
        co_await DelayFrames(3);
        *flag = true;
    };
    // At half speed a 10 ms frame gives 5 ms of game time. Three frames make 15 ms, enough for the
    // three-frame wait but not for 100 ms; the long frame brings 40 ms, eleven more reach 95 ms,
    // and the last one reaches 100 ms.
    time.SetTimeScale(0.5f);
    scope.Run(delay(&delayed));
    scope.Run(frames(&framed));
    Frames(3);
    EXPECT_TRUE(framed);
    EXPECT_FALSE(delayed);
    Frame(Milliseconds{500}); // capped at 50 ms real, so 15 + 25 ms of game time
    EXPECT_FALSE(delayed);
    Frames(11);
    EXPECT_FALSE(delayed) << "95 ms of game time";
    Frame();
    EXPECT_TRUE(delayed);
}

// The condition is never true, so this task can end only by being cancelled, and the flag stays
// false unless something resumes it wrongly.
Task<> HoldThenWait(int* held, bool* resumed) {
    const Guard guard{*held};
    co_await WaitUntil([] { return false; });
    *resumed = true;
}

// Holds a second Guard around an awaited task, so a count of 2 means that both nested frames
// exist.
Task<> Outer(int* held, bool* resumed) {
    const Guard guard{*held};
    co_await HoldThenWait(held, resumed);
    *resumed = true;
}

TEST_F(TaskTest, EndingAScopeDestroysEveryFrameAndItsGuardsAtTheEndOfTheFrame) {
    int held = 0;
    bool resumed = false;
    {
        TaskScope scope;
        scope.Run(Outer(&held, &resumed));
        Frames(2);
        EXPECT_EQ(held, 2);
    }
    EXPECT_EQ(held, 2) << "frames are not destroyed while the frame runs";
    Frame();
    EXPECT_EQ(held, 0);
    EXPECT_FALSE(resumed);
    EXPECT_EQ(scheduler.PendingWaitCount(), 0u);
}

Task<> AwaitHandle(TaskHandle<> handle, bool* resumed) {
    co_await handle;
    *resumed = true;
}

TEST_F(TaskTest, AWaiterOfACancelledOperationIsCancelledToo) {
    int held = 0;
    bool operationResumed = false;
    bool waiterResumed = false;
    TaskScope service;
    TaskScope caller;
    auto operation = service.Run(HoldThenWait(&held, &operationResumed));
    caller.Run(AwaitHandle(operation, &waiterResumed));
    Frame();
    EXPECT_EQ(caller.RunningCount(), 1u);
    service.Cancel();
    // Only the service was cancelled, yet one frame is enough to clear the caller's task as well.
    Frame();
    EXPECT_EQ(caller.RunningCount(), 0u) << "nothing waits for ever on the dead";
    EXPECT_FALSE(waiterResumed);
    EXPECT_EQ(held, 0);
}

TEST_F(TaskTest, AnOperationFinishesWhenItsCallerIsGone) {
    TaskScope service;
    bool finished = false;
    {
        TaskScope caller;
        auto mark = [](bool* flag) -> Task<> {
            co_await DelaySeconds(0.03);
            *flag = true;
        };
        auto done = service.Run(mark(&finished));
        // The null flag is never written through, because the caller's scope ends before the
        // operation does and its waiter is not resumed.
        caller.Run(AwaitHandle(done, nullptr));
    }
    // Four frames make 40 ms, which covers the 30 ms delay with one frame to spare.
    Frames(4);
    EXPECT_TRUE(finished);
}

Task<> Fail() {
    // Waiting first makes the exception leave a resumed coroutine, not the initial call that
    // started it.
    co_await NextFrame();
    throw std::runtime_error("boom");
}

Task<> CatchFailure(std::string* caught) {
    try {
        co_await Fail();
    } catch (const std::runtime_error& e) {
        *caught = e.what();
    }
}

TEST_F(TaskTest, FailuresReachTheAwaiterOrAreLoggedOnceWhenNobodyAwaits) {
    std::vector<std::string> errors;
    const Subscription subscription = log.OnLogReceived.connect([&](LogLevel level, const std::string& text) {
        if (level == LogLevel::Error) {
            errors.push_back(text);
        }
    });
    TaskScope scope;
    std::string caught;
    scope.Run(CatchFailure(&caught));
    // Nobody awaits this one, so it accounts for the single logged error; the failure caught above
    // adds none.
    scope.Run(Fail());
    Frames(3);
    EXPECT_EQ(caught, "boom");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("boom"), std::string::npos);
}

TEST_F(TaskTest, WhenAllWaitsForEveryTaskAndCancelsThemWithIt) {
    std::vector<std::string> trace;
    TaskScope scope;
    auto all =
        scope.Run(WhenAll(Record(&trace, "a", Milliseconds{30}), Record(&trace, "b", Milliseconds{10})));
    // After 20 ms b has ended but a needs 30 ms, so the combined task is still running.
    Frames(2);
    EXPECT_FALSE(all.IsDone());
    Frames(1);
    EXPECT_TRUE(all.IsDone());

    int held = 0;
    bool resumed = false;
    // Both inner tasks start at once and hold a Guard each. Cancelling the scope must reach the
    // two of them through the combined task.
    scope.Run(WhenAll(HoldThenWait(&held, &resumed), HoldThenWait(&held, &resumed)));
    EXPECT_EQ(held, 2);
    scope.Cancel();
    Frame();
    EXPECT_EQ(held, 0);
}

TEST_F(TaskTest, DroppingARunningTaskCancelsIt) {
    int held = 0;
    bool resumed = false;
    {
        // No scope is involved: the task object itself owns the running coroutine, and leaving the
        // block ends it.
        Task<> task = HoldThenWait(&held, &resumed);
        EXPECT_TRUE(task.IsRunning());
    }
    Frame();
    EXPECT_EQ(held, 0);
    EXPECT_EQ(scheduler.PendingWaitCount(), 0u);
}

Task<> CancelOwnScope(TaskScope* scope, bool* afterCancel, bool* resumed) {
    co_await NextFrame();
    // The coroutine is cancelled while it is executing, so its frame cannot be destroyed yet. It
    // carries on to the next co_await, suspends there, and is left for the clean-up at the end of
    // the frame.
    scope->Cancel();
    *afterCancel = true;
    co_await NextFrame();
    *resumed = true;
}

TEST_F(TaskTest, ATaskThatEndsItsOwnScopeRunsOnToItsNextWaitAndIsNeverResumed) {
    TaskScope scope;
    bool afterCancel = false;
    bool resumed = false;
    scope.Run(CancelOwnScope(&scope, &afterCancel, &resumed));
    Frame();
    EXPECT_TRUE(afterCancel);
    Frames(2);
    EXPECT_FALSE(resumed);
}

} // namespace
} // namespace quill
