/*
 * Turns a component on and off, keeping OnEnable and OnDisable strictly paired through
 * `_onEnableCalled`.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Node.h"
#include "engine/scene/World.h"

namespace quill {

World& Component::GetWorld() const {
    return _node.GetWorld();
}

bool Component::IsActiveAndEnabled() const {
    return _enabled && !_destroyed && _node.IsActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled || _destroyed) {
        return;
    }
    _enabled = enabled;
    GetWorld().HierarchyChanged();
    if (!_awake || !_node.IsActiveInHierarchy()) {
        return;
    }
    if (enabled && !_onEnableCalled) {
        // The flag changes before the hook runs, so a hook that calls SetEnabled itself still gets
        // the matching opposite call.
        _onEnableCalled = true;
        OnEnable();
    } else if (!enabled && _onEnableCalled) {
        _onEnableCalled = false;
        OnDisable();
    }
}

} // namespace quill
