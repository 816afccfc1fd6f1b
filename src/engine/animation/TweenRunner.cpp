/*
 * Turns calls such as MoveTo or ShakePosition into tween states that Tick advances. Each factory
 * hands Start a begin function, which captures the starting value and returns a body that maps
 * progress t to a setter call. Start puts the state in the shared list and gives the caller a
 * Tween on the same state, so nothing moves until a later Tick. Tick steps the list in start order
 * and then drops the tweens that have ended.
 */
#include "engine/animation/TweenRunner.h"

#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>

namespace quill {

namespace {

constexpr int MIN_SHAKE_POINTS = 2; // one shake out and the way back
constexpr float FULL_TURN_DEGREES = 360.0f;
constexpr float HALF_TURN_DEGREES = 180.0f;
/// Each hop is 4 f (1 - f) of the jump power at its own progress f: 0 at both ends, 1 halfway.
constexpr float HOP_SHAPE = 4.0f;

/// The offsets a shake passes through, the last of them back at the start.
std::vector<glm::vec3> ShakeOffsets(Random& random, float seconds, glm::vec3 strength, int vibrato,
                                    float randomness, bool fadeOut) {
    // With vibrato 10, 0.5 seconds give 5 points, while 0.1 seconds give 1, which is raised to 2.
    // The minimum also keeps the divisor count - 1 of the fade at 1 or more.
    const int count =
        std::max(MIN_SHAKE_POINTS, static_cast<int>(std::lround(static_cast<float>(vibrato) * seconds)));
    const float spread = std::clamp(randomness, 0.0f, HALF_TURN_DEGREES);
    std::vector<glm::vec3> offsets;
    offsets.reserve(static_cast<std::size_t>(count));
    float angle = random.Range(0.0f, FULL_TURN_DEGREES);
    // Fills count - 1 places; the last is kept for the zero offset after the loop.
    for (int i = 0; i + 1 < count; ++i) {
        if (i > 0) {
            // Turns back through the middle, then strays by at most the spread: with 90 the new
            // direction lies 90 to 270 degrees from the last.
            angle += HALF_TURN_DEGREES + random.Range(-spread, spread);
        }
        // With 5 points the four swings are scaled by 1, 0.75, 0.5 and 0.25.
        const float fade = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(count - 1) : 1.0f;
        const float radians = glm::radians(angle);
        // The angle works in the x-y plane; z has its own random draw, so a zero strength.z keeps
        // the shake in that plane.
        offsets.push_back(glm::vec3{std::cos(radians) * strength.x, std::sin(radians) * strength.y,
                                    random.Range(-1.0f, 1.0f) * strength.z} *
                          fade);
    }
    offsets.emplace_back(0.0f);
    return offsets;
}

} // namespace

TweenRunner::TweenRunner(Random& random, Log& log) : _random(random), _log(log) {}

TweenRunner::~TweenRunner() {
    for (const auto& tween : _tweens) {
        // A tween that ended since the last Tick is still in the list and must not be ended again.
        if (tween->IsRunning()) {
            tween->End(detail::TweenPhase::Killed);
        }
    }
}

void TweenRunner::Tick(float scaledDeltaSeconds, float unscaledDeltaSeconds) {
    const std::size_t count = _tweens.size(); // tweens started by a body wait for the next frame
    for (std::size_t i = 0; i < count; ++i) {
        // The copied pointer keeps the state alive while it steps: a body may start a tween, and
        // the push_back can move the list's storage.
        const std::shared_ptr<detail::TweenState> tween = _tweens[i];
        tween->Step(scaledDeltaSeconds, unscaledDeltaSeconds);
    }
    // Erasing waits until the loop is over, so the indices above stay valid; the order of the rest
    // is kept.
    std::erase_if(_tweens, [](const auto& tween) { return !tween->IsRunning(); });
}

// Counts instead of taking the size, since ended tweens stay listed until the next Tick.
std::size_t TweenRunner::ActiveCount() const {
    return static_cast<std::size_t>(
        std::count_if(_tweens.begin(), _tweens.end(), [](const auto& tween) { return tween->IsRunning(); }));
}

Tween TweenRunner::Start(TweenGuard guard, float seconds, std::function<Body()> begin) {
    auto state = std::make_shared<detail::TweenState>();
    state->guard = std::move(guard);
    state->begin = std::move(begin);
    // A negative duration counts as zero.
    state->duration = std::max(seconds, 0.0f);
    state->log = &_log;
    _tweens.push_back(state);
    return Tween{std::move(state)};
}

Tween TweenRunner::MoveTo(NodeRef node, glm::vec3 target, float seconds, Ease ease) {
    return Start(node, seconds, [node, target, ease] {
        // Read inside begin, so a node moved between the call and the first step does not snap
        // back.
        const glm::vec3 from = node->WorldPosition();
        return Body{[node, from, target, ease](float t) {
            node->SetWorldPosition(glm::mix(from, target, Evaluate(ease, t)));
        }};
    });
}

Tween TweenRunner::LocalMoveTo(NodeRef node, glm::vec3 target, float seconds, Ease ease) {
    return Start(node, seconds, [node, target, ease] {
        const glm::vec3 from = node->LocalPosition();
        return Body{[node, from, target, ease](float t) {
            node->SetLocalPosition(glm::mix(from, target, Evaluate(ease, t)));
        }};
    });
}

Tween TweenRunner::JumpTo(NodeRef node, glm::vec3 target, float jumpPower, int jumps, float seconds,
                          Ease ease) {
    // Zero or negative jumps become one hop; with zero the phase would stay 0 and the arc would
    // vanish.
    const int hops = std::max(jumps, 1);
    return Start(node, seconds, [node, target, jumpPower, hops, ease] {
        const glm::vec3 from = node->WorldPosition();
        return Body{[node, from, target, jumpPower, hops, ease](float t) {
            glm::vec3 position = glm::mix(from, target, Evaluate(ease, t));
            // The phase uses plain t, not the eased one, so hops last equally long. With 2 hops
            // and power 2, t = 0.25 gives hop 0.5 and a lift of 2 * 4 * 0.5 * 0.5 = 2; t = 0.5 is
            // a landing.
            const float phase = t * static_cast<float>(hops);
            const float hop = phase - std::floor(phase); // 0 at every landing, the last one included
            position.y += jumpPower * HOP_SHAPE * hop * (1.0f - hop);
            node->SetWorldPosition(position);
        }};
    });
}

Tween TweenRunner::ScaleTo(NodeRef node, glm::vec3 target, float seconds, Ease ease) {
    return Start(node, seconds, [node, target, ease] {
        const glm::vec3 from = node->LocalScale();
        return Body{[node, from, target, ease](float t) {
            node->SetLocalScale(glm::mix(from, target, Evaluate(ease, t)));
        }};
    });
}

Tween TweenRunner::FloatTo(std::function<void(float)> setter, float from, float to, float seconds, Ease ease,
                           TweenGuard owner) {
    // Both ends are given by the caller, so begin has nothing to read and just builds the body.
    return Start(std::move(owner), seconds, [setter = std::move(setter), from, to, ease] {
        return Body{[setter, from, to, ease](float t) { setter(glm::mix(from, to, Evaluate(ease, t))); }};
    });
}

Tween TweenRunner::ShakePosition(NodeRef node, float seconds, glm::vec3 strength, int vibrato,
                                 float randomness, bool fadeOut) {
    Random* random = &_random;
    return Start(node, seconds, [node, random, seconds, strength, vibrato, randomness, fadeOut] {
        const glm::vec3 origin = node->LocalPosition();
        // Drawn once at the beginning, so the amount of randomness used does not depend on the
        // frame rate.
        std::vector<glm::vec3> offsets =
            ShakeOffsets(*random, seconds, strength, vibrato, randomness, fadeOut);
        return Body{[node, origin, offsets = std::move(offsets)](float t) {
            const std::size_t count = offsets.size();
            const float position = t * static_cast<float>(count);
            // With 5 offsets, t = 0.5 gives position 2.5: halfway from offset 1 to offset 2. At t
            // = 1 the position is 5, so the index is held at 4 and within becomes 1, which lands
            // on the closing zero offset.
            const std::size_t index = std::min(static_cast<std::size_t>(position), count - 1);
            const float within = position - static_cast<float>(index);
            const glm::vec3 from = index == 0 ? glm::vec3{0.0f} : offsets[index - 1];
            node->SetLocalPosition(origin + glm::mix(from, offsets[index], within));
        }};
    });
}

} // namespace quill
