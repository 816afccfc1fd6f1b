/*
 * Keeps the node tree: a parent's child list, or the scene's root list, shares ownership of a
 * node, while the link up to the parent is a plain pointer. World transforms are worked out by
 * walking up the parents on each call, but the active state is cached per node and pushed down
 * when it changes. Changes to the tree or to activity first update links and cached flags, then
 * notify the world, and run activation last, so hooks see a finished tree.
 */
#include "engine/scene/Node.h"

#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <stdexcept>

namespace quill {

Node::Node(World& world, std::string name) : _world(world), _name(std::move(name)) {}

Node::~Node() = default;

glm::mat4 Node::LocalMatrix() const {
    // Points are scaled first, then turned about z, then moved. With scale 2, rotation 90 and
    // position (5, 0, 0), the point (1, 0, 0) becomes (2, 0, 0), then (0, 2, 0), then (5, 2, 0).
    glm::mat4 matrix = glm::translate(glm::mat4{1.0f}, _localPosition);
    if (_localRotation != 0.0f) {
        matrix = glm::rotate(matrix, glm::radians(_localRotation), glm::vec3{0.0f, 0.0f, 1.0f});
    }
    return glm::scale(matrix, _localScale);
}

glm::mat4 Node::WorldMatrix() const {
    return _parent != nullptr ? _parent->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

glm::vec3 Node::WorldPosition() const {
    return _parent != nullptr ? _parent->TransformPoint(_localPosition) : _localPosition;
}

void Node::SetWorldPosition(glm::vec3 position) {
    _localPosition = _parent != nullptr ? _parent->InverseTransformPoint(position) : position;
}

glm::vec3 Node::WorldScale() const {
    // A plain product per axis that ignores rotation, so it is exact only while no rotation mixes
    // unequal scales.
    return _parent != nullptr ? _parent->WorldScale() * _localScale : _localScale;
}

glm::vec3 Node::TransformPoint(glm::vec3 local) const {
    return glm::vec3{WorldMatrix() * glm::vec4{local, 1.0f}};
}

glm::vec3 Node::InverseTransformPoint(glm::vec3 world) const {
    // Needs non-zero scales from this node up to its root, as a flattened axis has no inverse.
    return glm::vec3{glm::inverse(WorldMatrix()) * glm::vec4{world, 1.0f}};
}

void Node::RefreshActiveInHierarchy() {
    // Reads the parent's cached flag, so a parent must be refreshed before its children.
    const bool active = _activeSelf && !_destroyed && (_parent == nullptr || _parent->_activeInHierarchy);
    if (active == _activeInHierarchy) {
        return; // the descendants already agree with it
    }
    _activeInHierarchy = active;
    for (const auto& child : _children) {
        child->RefreshActiveInHierarchy();
    }
}

void Node::SetActive(bool active) {
    if (_activeSelf == active || _destroyed) {
        return;
    }
    const bool wasActive = IsActiveInHierarchy();
    _activeSelf = active;
    RefreshActiveInHierarchy();
    _world.HierarchyChanged();
    const bool nowActive = IsActiveInHierarchy();
    // Under an inactive parent only `_activeSelf` changes, and no activation runs.
    if (wasActive != nowActive) {
        PropagateActivation(nowActive);
    }
}

void Node::PropagateActivation(bool nowActive) {
    if (nowActive) {
        _world.Activate(*this);
    } else {
        _world.Deactivate(*this);
    }
}

void Node::SetLayerRecursively(int layer) {
    _layer = layer;
    for (const auto& child : _children) {
        child->SetLayerRecursively(layer);
    }
}

void Node::Attach(std::shared_ptr<Component> component) {
    // Taken before the move below empties `component`.
    Component& attached = *component;
    _components.push_back(std::move(component));
    ComponentsChanged();
    _world.HierarchyChanged();
    if (!_world.IsWakeSuppressed() && IsActiveInHierarchy()) {
        _world.WakeComponent(attached);
    }
}

void Node::DetachFromParent() {
    std::vector<std::shared_ptr<Node>>& siblings = _parent != nullptr ? _parent->_children : _scene->_roots;
    const auto found = std::find_if(siblings.begin(), siblings.end(),
                                    [this](const std::shared_ptr<Node>& node) { return node.get() == this; });
    if (found != siblings.end()) {
        siblings.erase(found);
    }
    _parent = nullptr;
    // Without a parent the node counts as a root, so its cached flag may briefly turn on. No hooks
    // run here; SetParent compares only the states before and after the whole move.
    RefreshActiveInHierarchy();
    _world.HierarchyChanged();
}

void Node::SetSceneRecursively(Scene* scene) {
    _scene = scene;
    for (const auto& child : _children) {
        child->SetSceneRecursively(scene);
    }
}

void Node::SetParent(Node* parent, bool keepWorldPosition) {
    if (parent == _parent || _destroyed) {
        return;
    }
    // The walk starts at `parent` itself, so a node is also refused as its own parent. It runs
    // before anything changes, so a throw leaves the tree as it was.
    for (const Node* ancestor = parent; ancestor != nullptr; ancestor = ancestor->_parent) {
        if (ancestor == this) {
            throw std::logic_error("a node cannot become its own descendant");
        }
    }
    // Must be read while the old parent is still linked.
    const glm::vec3 worldPosition = WorldPosition();
    const bool wasActive = IsActiveInHierarchy();
    // Keeps the node alive while it is in neither list, since the erased entry may be its last
    // owner.
    std::shared_ptr<Node> self = shared_from_this();
    DetachFromParent();
    if (parent != nullptr) {
        _parent = parent;
        parent->_children.push_back(self);
        SetSceneRecursively(parent->_scene);
    } else {
        _scene->_roots.push_back(self);
    }
    RefreshActiveInHierarchy();
    _world.HierarchyChanged();
    if (keepWorldPosition) {
        // Only the position is kept; local rotation and scale now apply under the new parent.
        SetWorldPosition(worldPosition);
    }
    const bool nowActive = IsActiveInHierarchy();
    if (wasActive != nowActive) {
        PropagateActivation(nowActive);
    }
}

Node* Node::Find(std::string_view path) const {
    // Each pass goes one level down: "a/b" finds the child "a", then "b" among its children. An
    // empty path gives this node. The first live child with the name wins and there is no going
    // back, so a second "a" is not tried when the first has no "b".
    const Node* node = this;
    while (!path.empty() && node != nullptr) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Node* next = nullptr;
        for (const auto& child : node->_children) {
            if (child->_name == name && !child->_destroyed) {
                next = child.get();
                break;
            }
        }
        node = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Node*>(node);
}

std::size_t Node::SiblingIndex() const {
    const auto& siblings = _parent != nullptr ? _parent->_children : _scene->_roots;
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) {
            return i;
        }
    }
    return 0;
}

void Node::SetSiblingIndex(std::size_t index) {
    auto& siblings = _parent != nullptr ? _parent->_children : _scene->_roots;
    const std::size_t current = SiblingIndex();
    std::shared_ptr<Node> self = siblings[current];
    siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(current));
    // The index counts places after the node is taken out: in A, B, C, moving A to 1 gives B, A,
    // C. Larger values are cut to the end, which SetAsLastSibling relies on.
    index = std::min(index, siblings.size());
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
    _world.HierarchyChanged();
}

void Node::SetAsLastSibling() {
    SetSiblingIndex(SIZE_MAX);
}

} // namespace quill
