#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/content/ContentStore.h"

#include <boost/describe.hpp>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quill {

/// How a transition's condition tests its parameter: triggers and bools by `If`/`IfNot`, integers
/// against `value`.
enum class ConditionMode { If, IfNot, Equals, NotEqual, Greater, Less };
BOOST_DESCRIBE_ENUM(ConditionMode, If, IfNot, Equals, NotEqual, Greater, Less)

struct AnimatorConditionData {
    std::string parameter;
    ConditionMode mode = ConditionMode::If;
    int value = 0;
};
BOOST_DESCRIBE_STRUCT(AnimatorConditionData, (), (parameter, mode, value))

struct AnimatorStateData {
    std::string name;
    std::string clip; // empty: a state that poses nothing
    float speed = 1.0f;
};
BOOST_DESCRIBE_STRUCT(AnimatorStateData, (), (name, clip, speed))

struct AnimatorTransitionData {
    std::string from; // a state's name, or "Any"
    std::string to;
    std::vector<AnimatorConditionData> conditions;
    std::optional<float> exitTime; // normalised time of `from` from which the transition may fire
    float duration = 0.0f;         // seconds of cross-fade; 0 cuts
};
BOOST_DESCRIBE_STRUCT(AnimatorTransitionData, (), (from, to, conditions, exitTime, duration))

/// An animator as authored, less its `default` state (a word that cannot name a field here).
struct AnimatorControllerData {
    std::vector<std::string> triggers;
    std::map<std::string, int> ints;
    std::map<std::string, bool> bools;
    std::vector<AnimatorStateData> states;
    std::vector<AnimatorTransitionData> transitions;
};
BOOST_DESCRIBE_STRUCT(AnimatorControllerData, (), (triggers, ints, bools, states, transitions))

/// The states, parameters and transitions that animators share, loaded from "animators/<name>.json"
/// with every name checked, so that a running animator meets no unknown state or parameter of its own.
class AnimatorController {
public:
    enum class ParameterKind : std::uint8_t { Trigger, Bool, Int };
    struct Parameter {
        std::string name;
        ParameterKind kind;
        int initial; // bools as 0 or 1; triggers start unset
    };
    struct State {
        std::string name;
        std::shared_ptr<const AnimationClip> clip; // null when it poses nothing
        float speed;
    };
    struct Condition {
        std::size_t parameter;
        ConditionMode mode;
        int value;
    };
    struct Transition {
        std::optional<std::size_t> from; // none: from any state but `to`
        std::size_t to;
        std::vector<Condition> conditions;
        std::optional<float> exitTime;
        float duration;
    };

    /// Reads and checks an animator and its clips once; later calls share it.
    static std::shared_ptr<const AnimatorController> Load(ContentStore& content, std::string_view name);

    const std::string& Name() const { return _name; }
    const std::vector<Parameter>& Parameters() const { return _parameters; }
    const std::vector<State>& States() const { return _states; }
    const std::vector<Transition>& Transitions() const { return _transitions; }
    std::size_t DefaultState() const { return _default; }

    std::optional<std::size_t> FindParameter(std::string_view name) const;
    std::optional<std::size_t> FindState(std::string_view name) const;

private:
    static std::shared_ptr<const AnimatorController> Decode(ContentStore& content, const std::string& file,
                                                            std::string_view name);

    std::string _name;
    std::vector<Parameter> _parameters;
    std::vector<State> _states;
    std::vector<Transition> _transitions;
    std::size_t _default = 0;
};

std::string_view ParameterKindName(AnimatorController::ParameterKind kind);

} // namespace quill
