/*
 * Runs a state machine whose states play clips. Each update advances the clocks, takes at most one
 * transition and then writes the resulting pose. Parameters of every kind are kept as integers in
 * the controller's order, so an index found by name serves both the controller's list and
 * `_values`. States change through `Enter`, which binds the new clip to the node and either keeps
 * the old state for a fade or drops it. `Configure` only selects the default state; `Awake` or the
 * first `Update` after it enters that state.
 */
#include "engine/animation/Animator.h"

#include "engine/core/Time.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace quill {

namespace {

using ParameterKind = AnimatorController::ParameterKind;

// Tells which values a fade may blend. A property added to the enum counts as blendable unless it
// is excluded here.
bool IsTransform(ClipProperty property) {
    return property != ClipProperty::Active && property != ClipProperty::Component;
}

float LengthOf(const AnimatorController::State& state) {
    return state.clip ? state.clip->Length() : 0.0f;
}

} // namespace

void Animator::Configure(const Props& props) {
    _controller = AnimatorController::Load(GetWorld().Content(), props.controller);
    _values.clear();
    for (const AnimatorController::Parameter& parameter : _controller->Parameters()) {
        _values.push_back(parameter.initial);
    }
    // The targets stay empty until `Enter` binds the clip, so `_entered` must be cleared along
    // with them.
    _current = Playing{_controller->DefaultState(), {}, 0.0};
    _previous.reset();
    _entered = false;
}

std::string Animator::Owner() const {
    return _controller
               ? fmt::format("Animator on {} (animators/{})", NodePath(GetNode()), _controller->Name())
               : fmt::format("Animator on {}", NodePath(GetNode()));
}

void Animator::Awake() {
    _time = &GetWorld().EngineContainer().Resolve<Time>();
    // A state already entered through `Play` is left running instead of being replaced by the
    // default one.
    if (_controller && !_entered) {
        Enter(_current.state, 0.0f);
        ApplyPose();
    }
}

// Logs and returns nothing when the controller, the name or the kind does not fit. Setters then
// change nothing, and getters give 0 or false.
std::optional<std::size_t> Animator::Lookup(std::string_view name, ParameterKind kind) const {
    if (!_controller) {
        GetWorld().GetLog().Error("{} has no controller, so no parameter \"{}\"", Owner(), name);
        return std::nullopt;
    }
    const auto found = _controller->FindParameter(name);
    if (!found) {
        GetWorld().GetLog().Error("{} has no parameter \"{}\"", Owner(), name);
        return std::nullopt;
    }
    const ParameterKind actual = _controller->Parameters()[*found].kind;
    if (actual != kind) {
        GetWorld().GetLog().Error("{}: \"{}\" is of kind {}, not {}", Owner(), name,
                                  ParameterKindName(actual), ParameterKindName(kind));
        return std::nullopt;
    }
    return found;
}

void Animator::SetTrigger(std::string_view name) {
    if (const auto index = Lookup(name, ParameterKind::Trigger)) {
        _values[*index] = 1;
    }
}

void Animator::ResetTrigger(std::string_view name) {
    if (const auto index = Lookup(name, ParameterKind::Trigger)) {
        _values[*index] = 0;
    }
}

void Animator::SetInteger(std::string_view name, int value) {
    if (const auto index = Lookup(name, ParameterKind::Int)) {
        _values[*index] = value;
    }
}

void Animator::SetBool(std::string_view name, bool value) {
    if (const auto index = Lookup(name, ParameterKind::Bool)) {
        _values[*index] = value ? 1 : 0;
    }
}

int Animator::GetInteger(std::string_view name) const {
    const auto index = Lookup(name, ParameterKind::Int);
    return index ? _values[*index] : 0;
}

bool Animator::GetBool(std::string_view name) const {
    const auto index = Lookup(name, ParameterKind::Bool);
    return index && _values[*index] != 0;
}

void Animator::Play(std::string_view state) {
    const auto found = _controller ? _controller->FindState(state) : std::nullopt;
    if (!found) {
        GetWorld().GetLog().Error("{} has no state \"{}\"", Owner(), state);
        return;
    }
    // Only triggers are cleared; integers and bools keep their values across the jump.
    for (std::size_t i = 0; i < _values.size(); ++i) {
        if (_controller->Parameters()[i].kind == ParameterKind::Trigger) {
            _values[i] = 0;
        }
    }
    Enter(*found, 0.0f);
    ApplyPose();
}

std::string_view Animator::CurrentStateName() const {
    return _controller ? std::string_view{_controller->States()[_current.state].name} : std::string_view{};
}

// Not wrapped for looping clips: 5 seconds into a clip of 2 reads 2.5.
float Animator::CurrentNormalizedTime() const {
    if (!_controller) {
        return 0.0f;
    }
    const float length = LengthOf(_controller->States()[_current.state]);
    return length > 0.0f ? static_cast<float>(_current.time / length) : 1.0f;
}

// Triggers and bools are both stored as 1 or 0, so `If` and `IfNot` serve either kind.
bool Animator::Holds(const AnimatorController::Condition& condition) const {
    const int value = _values[condition.parameter];
    switch (condition.mode) {
    case ConditionMode::If:
        return value != 0;
    case ConditionMode::IfNot:
        return value == 0;
    case ConditionMode::Equals:
        return value == condition.value;
    case ConditionMode::NotEqual:
        return value != condition.value;
    case ConditionMode::Greater:
        return value > condition.value;
    case ConditionMode::Less:
        return value < condition.value;
    }
    return false;
}

bool Animator::ReachedExitTime(float exitTime) const {
    const float length = LengthOf(_controller->States()[_current.state]);
    return length <= 0.0f || Progress(_current.time, static_cast<double>(exitTime) * length) >= 1.0f;
}

// The first eligible transition in the controller's order wins. One without conditions depends on
// its exit time alone, and with neither it is eligible at once.
const AnimatorController::Transition* Animator::NextTransition() const {
    const auto eligible = [this](const AnimatorController::Transition& transition) {
        return (!transition.exitTime || ReachedExitTime(*transition.exitTime)) &&
               std::all_of(transition.conditions.begin(), transition.conditions.end(),
                           [this](const auto& condition) { return Holds(condition); });
    };
    // Transitions from any state come first; they never restart the state they lead to.
    for (const auto& transition : _controller->Transitions()) {
        if (!transition.from && transition.to != _current.state && eligible(transition)) {
            return &transition;
        }
    }
    for (const auto& transition : _controller->Transitions()) {
        // An absent `from` never equals a state, so transitions from any state are not considered
        // again here.
        if (transition.from == _current.state && eligible(transition)) {
            return &transition;
        }
    }
    return nullptr;
}

// A fade needs a state that was really entered; otherwise this is a cut. Entering during a fade
// drops the state that was fading out, since only one previous state is kept.
void Animator::Enter(std::size_t state, float fadeSeconds) {
    if (fadeSeconds > 0.0f && _entered) {
        // Must come before `_current` is replaced below, as the old state's targets and time move
        // along with it.
        _previous = std::move(_current);
        _fadeElapsed = 0.0;
        _fadeSeconds = fadeSeconds;
    } else {
        _previous.reset();
    }
    const auto& clip = _controller->States()[state].clip;
    _current = Playing{
        state, clip ? ClipTargets{clip, GetNode(), GetWorld().GetLog(), Owner()} : ClipTargets{}, 0.0};
    _entered = true;
}

void Animator::Update() {
    if (!_controller) {
        return;
    }
    if (!_entered) {
        Enter(_current.state, 0.0f); // configured in code after it woke
    }
    const double delta = _time->DeltaSeconds();
    _current.time += delta * _controller->States()[_current.state].speed;
    // The old state keeps playing at its own speed while it fades; the fade itself runs in game
    // time, whatever the states' speeds.
    if (_previous) {
        _previous->time += delta * _controller->States()[_previous->state].speed;
        _fadeElapsed += delta;
        if (Progress(_fadeElapsed, _fadeSeconds) >= 1.0f) {
            _previous.reset();
        }
    }
    if (const AnimatorController::Transition* transition = NextTransition()) {
        // Uses up only the triggers this transition tests; others stay set for later transitions.
        for (const AnimatorController::Condition& condition : transition->conditions) {
            if (_controller->Parameters()[condition.parameter].kind == ParameterKind::Trigger) {
                _values[condition.parameter] = 0;
            }
        }
        if (transition->duration <= 0.0f) {
            // A cut still shows where the old state got to, so that a clip left at its exit time ends
            // on its last frame wherever the new state does not pose.
            ApplyPose();
        }
        Enter(transition->to, transition->duration);
    }
    // Runs after a transition too, so the new state's first pose is written in the same frame.
    ApplyPose();
}

void Animator::ApplyPose() {
    const auto localTime = [](const Playing& playing) {
        return playing.targets.Clip() ? playing.targets.Clip()->LocalTime(playing.time) : 0.0f;
    };
    Pose pose;
    _current.targets.Sample(localTime(_current), pose);
    if (_previous) {
        // A fade blends the transform from the old state's pose; flags and component values cut over.
        Pose old;
        _previous->targets.Sample(localTime(*_previous), old);
        const float weight = Progress(_fadeElapsed, _fadeSeconds);
        // Goes through the new state's values only: what the old clip alone drives is no longer
        // written once the fade starts.
        for (PropertyValue& entry : pose) {
            if (!IsTransform(entry.target)) {
                continue;
            }
            // Pairs by node and exact property, so a "scale" curve does not blend with a "scale.x"
            // one.
            const auto from = std::find_if(old.begin(), old.end(), [&entry](const PropertyValue& value) {
                return value.node == entry.node && value.target == entry.target;
            });
            if (from != old.end()) {
                // At weight 0.25, a move from 0 to 8 gives 2.
                entry.value = from->value + (entry.value - from->value) * weight;
            }
        }
    }
    // Written through the current targets, because the pose's curve indices refer to that clip.
    _current.targets.Write(pose);
}

} // namespace quill
