#pragma once

#include "engine/content/Record.h"
#include "master/playerdata/analytics/AnalyticsEventBase.h"

#include <boost/describe.hpp>
#include <boost/mp11.hpp>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <fmt/format.h>

namespace quillmoor {

/// An event's parameters, in order: name and text value.
using AnalyticsParameterList = std::vector<std::pair<std::string, std::string>>;

namespace analytics_detail {

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

template <class T>
concept HasToString = requires(const T& value) {
    { value.ToString() } -> std::convertible_to<std::string>;
};

/// A value as analytics writes it, the same on every device: integers in decimal, booleans "True" or
/// "False", enumerations by name, numbers in their shortest form with a point; nothing for null.
template <class T>
std::optional<std::string> TextForm(const T& value) {
    if constexpr (std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (std::is_same_v<T, bool>) {
        return std::string{value ? "True" : "False"};
    } else if constexpr (std::is_integral_v<T>) {
        return std::to_string(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        return fmt::format("{}", value);
    } else if constexpr (std::is_enum_v<T>) {
        return quill::EnumName(value);
    } else if constexpr (HasToString<T>) {
        return value.ToString();
    } else {
        static_assert(HasToString<T>, "an analytics parameter needs a text form");
    }
}

template <class T>
std::optional<std::string> TextForm(const std::optional<T>& value) {
    return value ? TextForm(*value) : std::nullopt;
}

template <class T>
void Append(AnalyticsParameterList& parameters, const std::string& name, const T& value) {
    if constexpr (IsVector<T>::value) {
        // A list gives one parameter per element: Elements_0, Elements_1 ...
        for (std::size_t i = 0; i < value.size(); ++i) {
            Append(parameters, fmt::format("{}_{}", name, i), value[i]);
        }
    } else {
        parameters.emplace_back(name, TextForm(value).value_or(std::string{}));
    }
}

} // namespace analytics_detail

/// "EventId" and then every described public property of the event's class, inherited ones included.
/// A null value is sent as empty text.
template <class TEvent>
AnalyticsParameterList ParametersOf(const TEvent& event) {
    static_assert(std::is_base_of_v<AnalyticsEventBase, TEvent>,
                  "analytics events derive AnalyticsEventBase");
    AnalyticsParameterList parameters;
    parameters.emplace_back("EventId", event.EventId());
    using Properties = boost::describe::describe_members<TEvent, boost::describe::mod_public |
                                                                     boost::describe::mod_inherited>;
    boost::mp11::mp_for_each<Properties>(
        [&](auto property) { analytics_detail::Append(parameters, property.name, event.*property.pointer); });
    return parameters;
}

} // namespace quillmoor
