#pragma once

#include "engine/animation/Easing.h"
#include "engine/animation/Tween.h"

#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

namespace quill {

class Log;
class Random;

/// The ease of tweens that name none.
inline constexpr Ease DEFAULT_TWEEN_EASE = Ease::OutQuad;
/// Shakes per second of a shake that names none.
inline constexpr int DEFAULT_SHAKE_VIBRATO = 10;
/// How far, in degrees, each shake may turn from straight back; 0 shakes back and forth on one line.
inline constexpr float DEFAULT_SHAKE_RANDOMNESS = 90.0f;

/// Starts and steps every tween of one engine, once per frame, in the order they were started.
/// Tweens of a node read its start values when they start (their first step) and are killed when
/// the node is destroyed. Shakes draw on the engine's randomness, so a seeded run repeats them.
class TweenRunner {
public:
    TweenRunner(Random& random, Log& log);
    /// Kills the tweens left, so that whoever awaits them resumes.
    ~TweenRunner();
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;

    /// Steps every tween started before this call; called once per frame in the update phase.
    void Tick(float scaledDeltaSeconds, float unscaledDeltaSeconds);
    std::size_t ActiveCount() const;

    /// Moves the node's world position to `target`.
    Tween MoveTo(NodeRef node, glm::vec3 target, float seconds, Ease ease = DEFAULT_TWEEN_EASE);
    Tween LocalMoveTo(NodeRef node, glm::vec3 target, float seconds, Ease ease = DEFAULT_TWEEN_EASE);
    /// Moves the node's world position to `target` with eased progress while it hops `jumps` times,
    /// each hop a parabola `jumpPower` high above the straight line; it ends exactly at `target`.
    Tween JumpTo(NodeRef node, glm::vec3 target, float jumpPower, int jumps, float seconds,
                 Ease ease = DEFAULT_TWEEN_EASE);
    Tween ScaleTo(NodeRef node, glm::vec3 target, float seconds, Ease ease = DEFAULT_TWEEN_EASE);
    /// Calls `setter` with a value going from `from` to `to`; a destroyed `owner` stops it.
    Tween FloatTo(std::function<void(float)> setter, float from, float to, float seconds,
                  Ease ease = DEFAULT_TWEEN_EASE, TweenGuard owner = {});
    /// Shakes the node's local position `vibrato` times per second, each shake up to `strength` away
    /// on each axis and turned from the last by up to `randomness` degrees, shrinking towards the
    /// end when `fadeOut`; it ends back at the start position.
    Tween ShakePosition(NodeRef node, float seconds, glm::vec3 strength, int vibrato = DEFAULT_SHAKE_VIBRATO,
                        float randomness = DEFAULT_SHAKE_RANDOMNESS, bool fadeOut = true);

private:
    using Body = detail::TweenState::Body;
    Tween Start(TweenGuard guard, float seconds, std::function<Body()> begin);

    Random& _random;
    Log& _log;
    std::vector<std::shared_ptr<detail::TweenState>> _tweens;
};

} // namespace quill
