/*
 * Advances tweens and settles how they end: completed, killed or failed. Step moves the clock and
 * runs the body, while a handle's Kill ends the tween early, directly or through Complete. Both
 * may happen while the body is running, so End records the phase at once but releases the closures
 * only when no body is active.
 */
#include "engine/animation/Tween.h"

#include "engine/animation/Easing.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace quill {

namespace detail {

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

// A failure nobody awaited is logged when the last holder lets go, as it would otherwise vanish.
TweenState::~TweenState() {
    if (phase == TweenPhase::Failed && !failureObserved && log != nullptr) {
        log->Error("Unobserved tween failure: {}", FailureText(error));
    }
}

void TweenState::Run(float progress) {
    // Counts nested runs. If the tween ended during the body, the outermost exit releases the
    // closures, also when an exception unwinds.
    struct Depth {
        TweenState& state;
        explicit Depth(TweenState& s) : state(s) { ++state.bodyDepth; }
        Depth(const Depth&) = delete;
        Depth& operator=(const Depth&) = delete;
        ~Depth() {
            if (--state.bodyDepth == 0 && !state.IsRunning()) {
                state.End(state.phase);
            }
        }
    } depth{*this};
    if (!body) {
        // Made on the first run, so start values are read after any delay, or when Complete is
        // called during it.
        body = begin();
    }
    body(progress);
}

void TweenState::End(TweenPhase how) {
    phase = how;
    if (bodyDepth == 0) {
        // What the closures hold (a setter and whatever it captured) goes with the tween's end.
        guard = {};
        begin = {};
        body = {};
    }
}

void TweenState::Step(float scaledDeltaSeconds, float unscaledDeltaSeconds) {
    if (!IsRunning()) {
        return;
    }
    // Asked before anything runs, so the closures do not touch a destroyed owner.
    if (!guard.IsAlive()) {
        End(TweenPhase::Killed);
        return;
    }
    double delta = unscaled ? unscaledDeltaSeconds : scaledDeltaSeconds;
    if (delay > 0.0) {
        if (Progress(delta, delay) < 1.0f) {
            delay -= delta;
            return;
        }
        // Time beyond the delay goes to the tween: a delta of 0.25 with 0.1 left to wait advances
        // it by 0.15.
        delta = std::max(delta - delay, 0.0);
        delay = 0.0;
    }
    try {
        elapsed += delta;
        const float progress = Progress(elapsed, duration);
        if (progress >= 1.0f) {
            phase = TweenPhase::Completed; // set first, so that the body's own kill of it does nothing
            Run(1.0f);
            End(TweenPhase::Completed);
        } else {
            Run(progress);
        }
    } catch (...) {
        error = std::current_exception();
        End(TweenPhase::Failed);
    }
}

void TweenState::Complete() {
    if (!IsRunning()) {
        return;
    }
    if (!guard.IsAlive()) {
        End(TweenPhase::Killed);
        return;
    }
    phase = TweenPhase::Completed;
    try {
        Run(1.0f);
    } catch (...) {
        // The caller receives the exception, so the tween counts as killed: awaiters do not
        // rethrow it and the destructor does not log it.
        End(TweenPhase::Killed);
        throw;
    }
    End(TweenPhase::Completed);
}

void TweenState::RethrowIfFailed() {
    if (phase == TweenPhase::Failed) {
        failureObserved = true;
        std::rethrow_exception(error);
    }
}

} // namespace detail

void Tween::Kill(bool complete) {
    if (!IsActive()) {
        return;
    }
    if (complete) {
        _state->Complete();
    } else {
        _state->End(detail::TweenPhase::Killed);
    }
}

Tween& Tween::SetDelay(float seconds) {
    if (IsActive()) {
        // Replaces whatever wait was left, and negative values become 0.
        _state->delay = std::max(seconds, 0.0f);
    }
    return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
    if (IsActive()) {
        _state->unscaled = unscaled;
    }
    return *this;
}

} // namespace quill
