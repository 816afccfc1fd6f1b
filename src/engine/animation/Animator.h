#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/scene/Component.h"

#include <boost/describe.hpp>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quill {

class Time;

/// Runs an animator controller on its node: plays the current state's clip in scaled game time and
/// moves between states when a transition's conditions on the parameters hold. A trigger stays set
/// until a transition that tests it fires. Unknown parameters and states are logged errors, not failures.
class Animator final : public Component {
public:
    struct Props {
        std::string controller;
    };
    BOOST_DESCRIBE_CLASS(Props, (), (controller), (), ())

    explicit Animator(Node& node) : Component(node) {}
    void Configure(const Props& props);

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetInteger(std::string_view name, int value);
    void SetBool(std::string_view name, bool value);
    int GetInteger(std::string_view name) const;
    bool GetBool(std::string_view name) const;

    /// Jumps to a state's start, cutting any fade; triggers still set are dropped, so a reused
    /// object starts clean.
    void Play(std::string_view state);

    /// The state being played or faded to; empty without a controller.
    std::string_view CurrentStateName() const;
    bool IsInState(std::string_view state) const { return _controller && CurrentStateName() == state; }
    /// Turns of the current state's clip so far: 0 at its start, 1 at its first end; a state without
    /// a clip (or of no length) reads 1.
    float CurrentNormalizedTime() const;

protected:
    void Awake() override;
    void Update() override;

private:
    struct Playing {
        std::size_t state = 0;
        ClipTargets targets;
        double time = 0.0;
    };

    std::optional<std::size_t> Lookup(std::string_view name, AnimatorController::ParameterKind kind) const;
    bool Holds(const AnimatorController::Condition& condition) const;
    bool ReachedExitTime(float exitTime) const;
    const AnimatorController::Transition* NextTransition() const;
    void Enter(std::size_t state, float fadeSeconds);
    void ApplyPose();
    std::string Owner() const;

    std::shared_ptr<const AnimatorController> _controller;
    std::vector<int> _values; // per parameter: trigger set, bool true, or the integer
    const Time* _time = nullptr;
    Playing _current;
    std::optional<Playing> _previous; // the state being faded out
    double _fadeElapsed = 0.0;
    double _fadeSeconds = 0.0;
    bool _entered = false;
};

} // namespace quill
