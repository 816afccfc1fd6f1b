#pragma once

#include "engine/tasks/TaskScope.h"

#include <memory>
#include <string_view>

namespace quill {

class Node;
class World;

/// Behaviour attached to a node. The world calls the hooks: `Awake` once when the node first becomes
/// active, `OnEnable`/`OnDisable` as it turns on and off, `Start` before its first `Update`,
/// `Update` and `LateUpdate` every frame while active, and `OnDestroy` when it goes.
class Component : public std::enable_shared_from_this<Component> {
public:
    explicit Component(Node& node) : _node(node) {}
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Node& GetNode() const { return _node; }
    World& GetWorld() const;

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on a node active in the hierarchy, and not destroyed.
    bool IsActiveAndEnabled() const;
    bool IsDestroyed() const { return _destroyed; }

    /// Sets a property that clips animate by name ("color.a", "fillAmount" ...); false when it has none.
    virtual bool AnimateProperty(std::string_view property, float value) { return false; }

    /// Work the component started and left running; it ends when the component is destroyed.
    TaskScope& Scope() { return _scope; }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class Node;
    friend class World;

    Node& _node;
    TaskScope _scope;
    bool _enabled = true;
    bool _awake = false;
    bool _started = false;
    bool _onEnableCalled = false;
    bool _destroyed = false;
};

} // namespace quill
