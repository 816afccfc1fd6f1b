#pragma once

namespace quillmoor {

/// Marks a group of values that may change after release. Each public property is one remote value,
/// keyed "<class>_<property>", and the value the object is made with is its default.
class IRemoteSettings {
public:
    virtual ~IRemoteSettings() = default;
};

} // namespace quillmoor
