/*
 * Turns an animator's JSON record into a read-only graph in which transitions and conditions refer
 * to states and parameters by index instead of by name. Load builds the file path and gives the
 * content store the decoding step to run. Decoding goes through parameters, then states, then
 * transitions, and that order matters: a transition can only be resolved once the names it
 * mentions have been stored. Every failed check is reported through a DataPath that points at the
 * offending field, and the code after such a report relies on it not returning.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/content/Record.h"

#include <algorithm>

namespace quill {

namespace {

// Reserved word for a transition's source. States may not take it as a name, or a transition from
// that state could not be told from one that starts anywhere.
constexpr std::string_view ANY_STATE = "Any";
constexpr std::string_view DEFAULT_FIELD = "default";

// Decides whether a condition's mode makes sense for the kind of parameter it tests. A trigger can
// only be tested for being set, a bool for either value, and an int only by comparison.
bool ModeFits(AnimatorController::ParameterKind kind, ConditionMode mode) {
    switch (kind) {
    case AnimatorController::ParameterKind::Trigger:
        return mode == ConditionMode::If;
    case AnimatorController::ParameterKind::Bool:
        return mode == ConditionMode::If || mode == ConditionMode::IfNot;
    case AnimatorController::ParameterKind::Int:
        // Integers take whatever is left over, so a mode added to ConditionMode is accepted for
        // ints until it is excluded here.
        return mode != ConditionMode::If && mode != ConditionMode::IfNot;
    }
    // Reached only when the kind holds a value outside the enumerators.
    return false;
}

} // namespace

std::string_view ParameterKindName(AnimatorController::ParameterKind kind) {
    switch (kind) {
    case AnimatorController::ParameterKind::Trigger:
        return "trigger";
    case AnimatorController::ParameterKind::Bool:
        return "bool";
    case AnimatorController::ParameterKind::Int:
        return "int";
    }
    return "parameter";
}

// Searches linearly and returns the position in the list. Conditions store that position, so
// parameters must not be reordered or removed once transitions have been resolved.
std::optional<std::size_t> AnimatorController::FindParameter(std::string_view name) const {
    const auto found = std::find_if(_parameters.begin(), _parameters.end(),
                                    [name](const Parameter& parameter) { return parameter.name == name; });
    return found == _parameters.end()
               ? std::nullopt
               : std::optional<std::size_t>{static_cast<std::size_t>(found - _parameters.begin())};
}

// Works as the parameter lookup does. While decoding it sees only the states added so far, which
// is what the duplicate check depends on.
std::optional<std::size_t> AnimatorController::FindState(std::string_view name) const {
    const auto found = std::find_if(_states.begin(), _states.end(),
                                    [name](const State& state) { return state.name == name; });
    return found == _states.end()
               ? std::nullopt
               : std::optional<std::size_t>{static_cast<std::size_t>(found - _states.begin())};
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(ContentStore& content,
                                                                   std::string_view name) {
    const std::string file = fmt::format("animators/{}.json", name);
    // The lambda holds references to the local path and to the arguments, so it is valid only
    // while this call lasts.
    return content.Decoded<AnimatorController>(file, [&] { return Decode(content, file, name); });
}

std::shared_ptr<const AnimatorController>
AnimatorController::Decode(ContentStore& content, const std::string& file, std::string_view name) {
    const DataPath where{file, {}};
    if (!content.Exists(file)) {
        where.Fail(fmt::format("no such animator (asked for \"{}\")", name));
    }
    const DataValue& source = content.Read(file);
    if (!source.IsObject()) {
        where.Expected("an object", source);
    }
    // The state to start in is read apart: its field's name is a keyword, so the record cannot hold it.
    using Traits = DataTraits<AnimatorControllerData>;
    // Collects the fields the record can hold, so that the generic reader below never meets the
    // default field.
    DataValue rest = DataValue::MakeObject();
    // Stays empty only when the field is absent. A field present as an empty string is still
    // looked up and fails, since no state has an empty name.
    std::optional<std::string> defaultState;
    for (const auto& [key, value] : source.AsObject()) {
        if (key == DEFAULT_FIELD) {
            defaultState.emplace();
            ReadData(value, *defaultState, where.Member(key));
            continue;
        }
        bool known = false;
        // mp_for_each visits every member with no early exit, so an earlier match has to be
        // carried along in the flag.
        boost::mp11::mp_for_each<Traits::Members>([&](auto member) { known = known || key == member.name; });
        if (!known) {
            where.Member(key).Fail(fmt::format("is not a field of an animator (its fields: {}, {})",
                                               DEFAULT_FIELD, Traits::FieldNames()));
        }
        rest.Set(key, value);
    }
    AnimatorControllerData data;
    ReadData(rest, data, where);

    auto controller = std::make_shared<AnimatorController>();
    controller->_name = std::string{name};
    const auto addParameter = [&](const std::string& parameter, ParameterKind kind, int initial,
                                  const DataPath& at) {
        // All kinds share one list, so an int named like a trigger is caught here just as a
        // trigger listed twice is.
        if (controller->FindParameter(parameter)) {
            at.Fail(fmt::format(
                "declares \"{}\" again; parameter names are shared by triggers, ints and bools", parameter));
        }
        controller->_parameters.push_back(Parameter{parameter, kind, initial});
    };
    for (std::size_t i = 0; i < data.triggers.size(); ++i) {
        addParameter(data.triggers[i], ParameterKind::Trigger, 0, where.Member("triggers").Item(i));
    }
    // Triggers keep their authored order, but the maps iterate by name. With the trigger "jump"
    // and the ints "speed" and "ammo", the indices are jump 0, ammo 1 and speed 2.
    for (const auto& [parameter, initial] : data.ints) {
        addParameter(parameter, ParameterKind::Int, initial, where.Member("ints").Member(parameter));
    }
    for (const auto& [parameter, initial] : data.bools) {
        addParameter(parameter, ParameterKind::Bool, initial ? 1 : 0,
                     where.Member("bools").Member(parameter));
    }

    if (data.states.empty()) {
        where.Member("states").Fail("is empty; an animator needs at least one state");
    }
    for (std::size_t i = 0; i < data.states.size(); ++i) {
        const AnimatorStateData& state = data.states[i];
        const DataPath at = where.Member("states").Item(i);
        // The lookup covers only earlier entries, so of two states with the same name the second
        // one is reported.
        if (state.name.empty() || state.name == ANY_STATE || controller->FindState(state.name)) {
            at.Member("name").Fail(fmt::format("is \"{}\"; states need distinct names other than \"{}\"",
                                               state.name, ANY_STATE));
        }
        controller->_states.push_back(
            State{state.name, state.clip.empty() ? nullptr : AnimationClip::Load(content, state.clip),
                  state.speed});
    }
    // Without a default field the index stays 0, the first authored state. That is a valid index
    // because an empty state list has already been refused.
    if (defaultState) {
        const auto found = controller->FindState(*defaultState);
        if (!found) {
            where.Member(DEFAULT_FIELD)
                .Fail(fmt::format("names \"{}\", which is not a state", *defaultState));
        }
        controller->_default = *found;
    }

    for (std::size_t i = 0; i < data.transitions.size(); ++i) {
        const AnimatorTransitionData& authored = data.transitions[i];
        const DataPath at = where.Member("transitions").Item(i);
        Transition transition{};
        // For the reserved word the source stays empty, which is how the finished transition says
        // that it has no particular source.
        if (authored.from != ANY_STATE) {
            transition.from = controller->FindState(authored.from);
            if (!transition.from) {
                at.Member("from").Fail(fmt::format("names \"{}\", which is neither a state nor \"{}\"",
                                                   authored.from, ANY_STATE));
            }
        }
        const auto to = controller->FindState(authored.to);
        if (!to) {
            at.Member("to").Fail(fmt::format("names \"{}\", which is not a state", authored.to));
        }
        // Dereferenced without a further test, because the failure above does not come back here.
        transition.to = *to;
        if (authored.conditions.empty() && !authored.exitTime) {
            at.Fail("has neither conditions nor an exitTime, so it would fire at once every time");
        }
        // Only negative values are refused. There is no upper limit, so an exit time of 1.5 is
        // accepted.
        if (authored.exitTime && *authored.exitTime < 0.0f) {
            at.Member("exitTime").Fail("is below 0");
        }
        if (authored.duration < 0.0f) {
            at.Member("duration").Fail("is below 0");
        }
        transition.exitTime = authored.exitTime;
        transition.duration = authored.duration;
        for (std::size_t c = 0; c < authored.conditions.size(); ++c) {
            const AnimatorConditionData& condition = authored.conditions[c];
            const DataPath conditionAt = at.Member("conditions").Item(c);
            const auto parameter = controller->FindParameter(condition.parameter);
            if (!parameter) {
                conditionAt.Member("parameter")
                    .Fail(fmt::format("names \"{}\", which is not a parameter", condition.parameter));
            }
            // The mode can be judged only after the name is resolved, since the kind is known from
            // the parameter and not from the condition.
            const ParameterKind kind = controller->_parameters[*parameter].kind;
            if (!ModeFits(kind, condition.mode)) {
                conditionAt.Member("mode").Fail(fmt::format("is {}, which does not test the {} \"{}\"",
                                                            EnumName(condition.mode), ParameterKindName(kind),
                                                            condition.parameter));
            }
            // The value is copied whatever the mode, although If and IfNot have no use for it.
            transition.conditions.push_back(Condition{*parameter, condition.mode, condition.value});
        }
        // Transitions are stored in the order in which they were authored.
        controller->_transitions.push_back(std::move(transition));
    }
    return controller;
}

} // namespace quill
