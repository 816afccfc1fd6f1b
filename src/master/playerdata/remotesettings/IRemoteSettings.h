#pragma once

#include "engine/content/DataValue.h"

#include <optional>
#include <string>
#include <string_view>

namespace quillmoor {

/// Marks a group of values that may change after release. Each public property is one remote value,
/// keyed "<class>_<property>", and the value the object is made with is its default.
class IRemoteSettings {
public:
    virtual ~IRemoteSettings() = default;

    /// Why a remote value of the property's type is still unusable, or nothing when it may be applied.
    /// Remote values come from outside the game, so a group checks what its readers would choke on.
    virtual std::optional<std::string> RefuseRemoteValue(std::string_view /*property*/,
                                                         const quill::DataValue& /*value*/) const {
        return std::nullopt;
    }
};

} // namespace quillmoor
