/*
 * Drives tweens frame by frame and checks what they write, when they end and what becomes of the
 * coroutines awaiting them. A test starts a tween through the runner, hands it to an awaiting task
 * in a TaskScope and steps frames of 0.01 s, so a tween of 0.1 s takes ten. However a tween ends,
 * by arriving, being killed, losing its node or throwing, its awaiter must resume and no wait may
 * stay behind in the scheduler. ShakePath alone ticks a runner of its own.
 */
#include "AnimationWorld.h"
#include "engine/animation/TweenRunner.h"
#include "engine/tasks/Waits.h"

#include <stdexcept>

#include <gtest/gtest.h>

namespace quill {
namespace {

// Counts only a normal resumption: an exception out of the await would skip the increment. The
// tween is taken by value, so the coroutine keeps its own handle, while the counter has to outlive
// the task.
Task<> AwaitTween(Tween tween, int* resumed) {
    co_await tween;
    ++*resumed;
}

// Turns a failure of the tween into text the test can compare. The string stays empty if the tween
// ends without throwing.
Task<> AwaitTweenCatching(Tween tween, std::string* caught) {
    try {
        co_await tween.Wait();
    } catch (const std::exception& error) {
        *caught = error.what();
    }
}

class TweenTest : public testkit::AnimationWorld {
protected:
    // As a member of the derived fixture it is destroyed before the base, so tasks still waiting
    // are let go while the base's members exist.
    TaskScope scope;
};

TEST_F(TweenTest, AMoveArrivesExactlyAtItsTargetWhenItsTimeIsUp) {
    Node& piece = Root("Piece");
    Node& board = Root("Board");
    board.SetLocalPosition({10.0f, 0.0f, 0.0f});
    // The parent sits at x = 10, so local and world positions of the cell differ and a mix-up of
    // the two would show.
    Node& cell = world->CreateNode("Cell", &board);
    const glm::vec3 target{3.0f, -2.0f, 0.0f};
    Tween move = tweens.MoveTo(piece, target, 0.1f);
    Tween local = tweens.LocalMoveTo(cell, {1.0f, 1.0f, 0.0f}, 0.1f, Ease::Linear);
    int resumed = 0;
    scope.Run(AwaitTween(move, &resumed));

    Frames(5);
    EXPECT_GT(piece.WorldPosition().x, 0.5f * target.x) << "eased out: past half way at half time";
    EXPECT_NEAR(cell.LocalPosition().x, 0.5f, 1e-4f);
    // Nine of ten frames: the tween has to be still running and its awaiter still waiting.
    Frames(4);
    EXPECT_TRUE(move.IsActive());
    EXPECT_NE(piece.WorldPosition(), target);
    EXPECT_EQ(resumed, 0);
    Frame();
    // Compared exactly, so the last step has to write the target itself and not a value that went
    // through rounding.
    EXPECT_EQ(piece.WorldPosition(), target);
    EXPECT_EQ(cell.LocalPosition(), glm::vec3(1.0f, 1.0f, 0.0f));
    EXPECT_TRUE(move.IsComplete());
    EXPECT_FALSE(move.IsActive());
    EXPECT_EQ(resumed, 1) << "resumed in the frame the tween ended";
    EXPECT_EQ(tweens.ActiveCount(), 0u);
    EXPECT_EQ(scheduler.PendingWaitCount(), 0u);

    // From here on the name hides the fixture's world. World x = 12 under a parent at 10 must give
    // local x = 2.
    Tween world = tweens.MoveTo(cell, {12.0f, 3.0f, 0.0f}, 0.05f);
    Frames(5);
    EXPECT_NEAR(cell.WorldPosition().x, 12.0f, 1e-5f) << "a move is in world space";
    EXPECT_NEAR(cell.LocalPosition().x, 2.0f, 1e-5f);
}

TEST_F(TweenTest, AJumpHopsAboveTheStraightLineAndLandsOnTheTarget) {
    struct Case {
        int jumps;
        float heightHalfWay;
    };
    // At half time a single jump is at its peak of 1.5, while the first of two jumps has just
    // landed, so its height is 0.
    for (const Case c : {Case{1, 1.5f}, Case{2, 0.0f}}) {
        Node& piece = Root("Piece");
        piece.SetWorldPosition({0.0f, 0.0f, 0.0f});
        const glm::vec3 target{4.0f, 0.0f, 0.0f};
        Tween jump = tweens.JumpTo(piece, target, 1.5f, c.jumps, 0.2f, Ease::Linear);
        Frames(10);
        EXPECT_NEAR(piece.WorldPosition().x, 2.0f, 1e-4f);
        EXPECT_NEAR(piece.WorldPosition().y, c.heightHalfWay, 1e-3f) << c.jumps << " jumps";
        // 0.14 s of 0.2 s is 0.7 of the way: the single jump is coming down, and the second of two
        // is 0.4 into its own arc.
        Frames(4);
        EXPECT_GT(piece.WorldPosition().y, 0.1f) << "in the air again";
        Frames(6);
        EXPECT_EQ(piece.WorldPosition(), target);
        EXPECT_TRUE(jump.IsComplete());
    }
}

TEST_F(TweenTest, KillingResumesTheAwaiterWithoutErrorAndCanCompleteFirst) {
    Node& piece = Root("Piece");
    Tween stopped = tweens.MoveTo(piece, {4.0f, 0.0f, 0.0f}, 0.1f, Ease::Linear);
    int resumed = 0;
    scope.Run(AwaitTween(stopped, &resumed));
    Frames(5);
    // Without an argument the node stays where it is, and the tween ends without counting as
    // complete.
    stopped.Kill();
    const glm::vec3 whereKilled = piece.LocalPosition();
    Frame();
    EXPECT_EQ(resumed, 1);
    EXPECT_FALSE(stopped.IsActive());
    EXPECT_FALSE(stopped.IsComplete());
    EXPECT_EQ(piece.LocalPosition(), whereKilled);
    Frames(10);
    EXPECT_EQ(piece.LocalPosition(), whereKilled) << "a killed tween writes no more";

    Tween finished = tweens.ScaleTo(piece, glm::vec3{0.0f}, 1.0f);
    scope.Run(AwaitTween(finished, &resumed));
    // No frame passes between start and kill, so the end value must be written by the call itself.
    // The awaiter is checked only after the next frame.
    finished.Kill(true);
    EXPECT_EQ(piece.LocalScale(), glm::vec3{0.0f})
        << "completing before the first step still ends at the end";
    EXPECT_TRUE(finished.IsComplete());
    Frame();
    EXPECT_EQ(resumed, 2);
    EXPECT_EQ(scheduler.PendingWaitCount(), 0u);
    // Being killed is not a failure, so nothing may be logged for it.
    EXPECT_TRUE(Lines(LogLevel::Error).empty());
}

TEST_F(TweenTest, ATweenOfADestroyedNodeStopsAndItsAwaiterResumes) {
    Node& piece = Root("Piece");
    Tween move = tweens.MoveTo(piece, {4.0f, 0.0f, 0.0f}, 1.0f);
    int resumed = 0;
    scope.Run(AwaitTween(move, &resumed));
    Frames(3);
    world->Destroy(piece);
    Frame();
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(move.IsComplete());
    EXPECT_EQ(resumed, 1);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
    EXPECT_EQ(scheduler.PendingWaitCount(), 0u);
}

/// Starts tweens of its own node from its own scope and counts the values it is given.
class Mover : public Component {
public:
    Mover(Node& node, TweenRunner& tweens, int& steps) : Component(node), _tweens(tweens), _steps(steps) {}

protected:
    // The two tweens end by different routes: the move is tied to the node and awaited in the
    // component's own scope, the float is tied to the component by the reference passed last. The
    // callback captures the address of the test's counter instead of the component, so a call that
    // came too late would still be counted.
    void Start() override {
        Scope().Run(AwaitTween(_tweens.MoveTo(GetNode(), {5.0f, 0.0f, 0.0f}, 1.0f), &_resumed));
        _tweens.FloatTo([steps = &_steps](float) { ++*steps; }, 0.0f, 1.0f, 1.0f, Ease::Linear,
                        ComponentRef<Mover>{this});
    }

private:
    TweenRunner& _tweens;
    int& _steps;
    int _resumed = 0;
};

TEST_F(TweenTest, UnloadingAWorldMidTweenLeavesNoWaitsAndNoWrites) {
    int steps = 0;
    Node& piece = Root("Piece");
    piece.AddComponent<Mover>(tweens, steps);
    Frames(3);
    EXPECT_GT(steps, 0);
    // Only the move is awaited; the float tween runs without a waiter.
    EXPECT_EQ(scheduler.PendingWaitCount(), 1u);
    world->UnloadScene(*scene);
    // Read after the unload, so any later call of the callback makes the two counts differ.
    const int stepsAtUnload = steps;
    Frames(2);
    EXPECT_EQ(steps, stepsAtUnload) << "the owner's end stopped the float tween";
    EXPECT_EQ(tweens.ActiveCount(), 0u);
    EXPECT_EQ(scheduler.PendingWaitCount(), 0u);
}

TEST_F(TweenTest, FloatsWaitTheirDelayAndRunOnRealTimeWhenAsked) {
    std::vector<float> delayed;
    tweens.FloatTo([&](float v) { delayed.push_back(v); }, 10.0f, 20.0f, 0.1f, Ease::Linear).SetDelay(0.05f);
    // The delay of 0.05 s takes five frames. The fifth writes the start value, and ten more carry
    // it to the end, which makes eleven values.
    Frames(4);
    EXPECT_TRUE(delayed.empty());
    Frame();
    EXPECT_EQ(delayed, std::vector<float>{10.0f}) << "it starts from its start value once the delay is over";
    Frames(10);
    EXPECT_EQ(delayed.back(), 20.0f);
    EXPECT_EQ(delayed.size(), 11u);

    // With a time scale of zero the ordinary tween stands still, while the unscaled one finishes
    // in its ten frames.
    time.SetTimeScale(0.0f);
    float scaled = 0.0f;
    float unscaled = 0.0f;
    Tween paused = tweens.FloatTo([&](float v) { scaled = v; }, 0.0f, 1.0f, 0.1f);
    Tween real = tweens.FloatTo([&](float v) { unscaled = v; }, 0.0f, 1.0f, 0.1f).SetUnscaled();
    Frames(10);
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_TRUE(paused.IsActive());
    EXPECT_EQ(unscaled, 1.0f);
    EXPECT_TRUE(real.IsComplete());
}

TEST_F(TweenTest, AFailingTweenFailsItsAwaiterAndIsLoggedWhenNobodyAwaitsIt) {
    const auto throwing = [](float v) {
        if (v > 0.5f) {
            throw std::runtime_error("the renderer is gone");
        }
    };
    std::string caught;
    // Both tweens throw once the value passes half way. The awaited one hands its exception to the
    // coroutine and is not logged, so the log holds a single line, from the tween started next
    // without an awaiter.
    scope.Run(AwaitTweenCatching(tweens.FloatTo(throwing, 0.0f, 1.0f, 0.1f, Ease::Linear), &caught));
    tweens.FloatTo(throwing, 0.0f, 1.0f, 0.1f, Ease::Linear);
    Frames(10);
    EXPECT_EQ(caught, "the renderer is gone");
    EXPECT_EQ(Lines(LogLevel::Error),
              std::vector<std::string>{"Unobserved tween failure: the renderer is gone"});
}

// Returns the node's position after each step of one shake. The random source and the runner are
// made here from the seed, so nothing drawn elsewhere in the fixture can change the path.
std::vector<glm::vec3> ShakePath(std::uint64_t seed, Node& node) {
    Log quiet;
    quiet.SetEcho(false);
    Random random{seed};
    TweenRunner runner{random, quiet};
    Tween shake = runner.ShakePosition(node, 0.3f, glm::vec3{1.0f, 0.5f, 0.0f}, 10, 90.0f, true);
    std::vector<glm::vec3> path;
    while (shake.IsActive()) {
        runner.Tick(0.01f, 0.01f);
        path.push_back(node.LocalPosition());
    }
    return path;
}

TEST_F(TweenTest, AShakeReturnsToItsStartAndRepeatsForTheSameSeed) {
    Node& camera = Root("Camera");
    const glm::vec3 start{1.0f, 2.0f, -10.0f};
    camera.SetLocalPosition(start);
    const std::vector<glm::vec3> first = ShakePath(SEED, camera);
    // 0.3 s in steps of 0.01 s.
    ASSERT_EQ(first.size(), 30u);
    // The exact return also matters to the comparisons below: each later shake starts from the
    // same position, so paths can differ only through the seed.
    EXPECT_EQ(first.back(), start);
    float farthest = 0.0f;
    for (const glm::vec3& position : first) {
        EXPECT_LE(std::abs(position.x - start.x), 1.0f + 1e-5f);
        EXPECT_LE(std::abs(position.y - start.y), 0.5f + 1e-5f);
        // The strength along z is 0, so that axis must not change by even a rounding error.
        EXPECT_EQ(position.z, start.z);
        farthest = std::max(farthest, glm::length(position - start));
    }
    EXPECT_GT(farthest, 0.3f) << "it did shake";
    EXPECT_EQ(ShakePath(SEED, camera), first);
    EXPECT_NE(ShakePath(SEED + 1, camera), first);
}

} // namespace
} // namespace quill
