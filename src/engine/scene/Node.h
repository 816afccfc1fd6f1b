#pragma once

#include "engine/scene/Component.h"

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace quill {

class Scene;
class World;

/// An object in a scene: a name, a 2D transform with depth, a parent and children, an active flag,
/// a render layer and components. Destroying a node removes it at once; its memory goes at the end of the
/// frame.
class Node : public std::enable_shared_from_this<Node> {
public:
    Node(World& world, std::string name);
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    World& GetWorld() const { return _world; }
    Scene* GetScene() const { return _scene; }
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    // Transform
    glm::vec3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(glm::vec3 position) { _localPosition = position; }
    /// Rotation about the view axis, in degrees, counter-clockwise.
    float LocalRotation() const { return _localRotation; }
    void SetLocalRotation(float degrees) { _localRotation = degrees; }
    glm::vec3 LocalScale() const { return _localScale; }
    void SetLocalScale(glm::vec3 scale) { _localScale = scale; }

    glm::mat4 LocalMatrix() const;
    glm::mat4 WorldMatrix() const;
    glm::vec3 WorldPosition() const;
    void SetWorldPosition(glm::vec3 position);
    glm::vec3 WorldScale() const;
    glm::vec3 TransformPoint(glm::vec3 local) const;
    glm::vec3 InverseTransformPoint(glm::vec3 world) const;

    // Hierarchy
    Node* Parent() const { return _parent; }
    const std::vector<std::shared_ptr<Node>>& Children() const { return _children; }
    std::size_t ChildCount() const { return _children.size(); }
    Node* Child(std::size_t index) const {
        return index < _children.size() ? _children[index].get() : nullptr;
    }
    /// Moves the node under another parent (or to its scene's roots); keeps the world position when asked.
    void SetParent(Node* parent, bool keepWorldPosition = false);
    /// Finds a descendant by a path of names, "Frame/Title/Label".
    Node* Find(std::string_view path) const;
    std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsLastSibling();

    // Activation
    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);
    bool IsDestroyed() const { return _destroyed; }

    /// The render layer, 0..31; a camera draws the layers in its culling mask.
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }
    void SetLayerRecursively(int layer);

    // Components
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_shared<T>(*this, std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }
    /// Adds a component made for this node; it wakes at once when the node is active.
    void Attach(std::shared_ptr<Component> component);

    template <class T>
    T* GetComponent() const {
        // Views ask their nodes for the same types every frame; a cast that walks the type hierarchy is
        // done once per type until the node's components change.
        const std::type_info* type = &typeid(T);
        for (const Lookup& lookup : _lookups) {
            if (lookup.type == type) {
                return static_cast<T*>(lookup.found);
            }
        }
        T* found = nullptr;
        for (const auto& component : _components) {
            if (auto* typed = dynamic_cast<T*>(component.get()); typed && !component->IsDestroyed()) {
                found = typed;
                break;
            }
        }
        _lookups.push_back({type, const_cast<std::remove_cv_t<T>*>(found)});
        return found;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (auto* found = GetComponent<T>()) {
            return found;
        }
        for (const auto& child : _children) {
            if (includeInactive || child->IsActiveSelf()) {
                if (auto* found = child->GetComponentInChildren<T>(includeInactive)) {
                    return found;
                }
            }
        }
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& found, bool includeInactive = false) const {
        for (const auto& component : _components) {
            if (auto* typed = dynamic_cast<T*>(component.get()); typed && !component->IsDestroyed()) {
                found.push_back(typed);
            }
        }
        for (const auto& child : _children) {
            if (includeInactive || child->IsActiveSelf()) {
                child->GetComponentsInChildren(found, includeInactive);
            }
        }
    }
    const std::vector<std::shared_ptr<Component>>& Components() const { return _components; }

private:
    friend class World;
    friend class Scene;
    friend class Component;

    void DetachFromParent();
    /// Forgets the answers of `GetComponent`, for when a component comes or goes.
    void ComponentsChanged() { _lookups.clear(); }
    void SetSceneRecursively(Scene* scene);
    void PropagateActivation(bool nowActive);
    /// Brings the kept hierarchy flag of this node and its descendants up to date with the flags above.
    void RefreshActiveInHierarchy();

    World& _world;
    Scene* _scene = nullptr;
    std::string _name;
    glm::vec3 _localPosition{0.0f};
    float _localRotation = 0.0f;
    glm::vec3 _localScale{1.0f};
    Node* _parent = nullptr;
    std::vector<std::shared_ptr<Node>> _children;
    std::vector<std::shared_ptr<Component>> _components;
    struct Lookup {
        const std::type_info* type;
        void* found; // a T* for `type`, or null when the node has none
    };
    mutable std::vector<Lookup> _lookups;
    int _layer = 0;
    bool _activeSelf = true;
    // Active, not destroyed, and so is every ancestor; kept up to date on every change, as it is asked
    // for many times a frame.
    bool _activeInHierarchy = true;
    bool _destroyed = false;
};

/// A weak handle to a node that reads as null once the node is destroyed, for references across scenes.
class NodeRef {
public:
    NodeRef() = default;
    NodeRef(Node* node) : _node(node ? node->weak_from_this() : std::weak_ptr<Node>{}), _raw(node) {}
    NodeRef(Node& node) : _node(node.weak_from_this()), _raw(&node) {}

    // The frame loop has one thread, so a node whose memory is still owned stays put while it is read.
    Node* Get() const { return _raw != nullptr && !_node.expired() && !_raw->IsDestroyed() ? _raw : nullptr; }
    Node* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    std::weak_ptr<Node> _node;
    Node* _raw = nullptr;
};

/// A weak handle to a component that reads as null once it or its node is destroyed.
template <class T>
class ComponentRef {
public:
    ComponentRef() = default;
    ComponentRef(T* component) {
        if (component != nullptr) {
            _component = std::shared_ptr<T>(component->shared_from_this(), component);
            _raw = component;
        }
    }
    ComponentRef(T& component) : ComponentRef(&component) {}

    T* Get() const {
        if (_raw == nullptr || _component.expired() || _raw->IsDestroyed() || _raw->GetNode().IsDestroyed()) {
            return nullptr;
        }
        return _raw;
    }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    std::weak_ptr<T> _component;
    T* _raw = nullptr;
};

} // namespace quill
