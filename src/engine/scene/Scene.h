#pragma once

#include "engine/injection/Container.h"
#include "engine/scene/Node.h"

#include <memory>
#include <string>
#include <vector>

namespace quill {

/// A loaded scene: its root nodes and the container of its services.
class Scene {
public:
    Scene(std::string name, std::unique_ptr<Container> container)
        : _name(std::move(name)), _container(std::move(container)) {}

    const std::string& Name() const { return _name; }
    Container& GetContainer() const { return *_container; }
    const std::vector<std::shared_ptr<Node>>& Roots() const { return _roots; }
    bool IsUnloading() const { return _unloading; }

    /// A node by path from a root: "Canvas/UpperBars/Coins".
    Node* Find(std::string_view path) const;
    /// The first component of type `T` on any node, active or not, in tree order.
    template <class T>
    T* FindComponent() const {
        for (const auto& root : _roots) {
            if (T* found = root->GetComponentInChildren<T>(true)) {
                return found;
            }
        }
        return nullptr;
    }

private:
    friend class World;
    friend class Node;

    std::string _name;
    std::unique_ptr<Container> _container;
    std::vector<std::shared_ptr<Node>> _roots;
    bool _unloading = false;
};

} // namespace quill
