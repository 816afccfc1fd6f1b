#pragma once

#include "engine/scene/Node.h"

namespace QoCore {

/// Whether an optional scene reference is there: nothing, or an object that has been destroyed, is null.
struct MonoUtils {
    static bool IsNull(const quill::Node* node) { return node == nullptr || node->IsDestroyed(); }
    static bool IsNull(const quill::NodeRef& node) { return !node; }
    static bool IsNull(const quill::Component* component) {
        return component == nullptr || component->IsDestroyed() || component->GetNode().IsDestroyed();
    }
    template <class T>
    static bool IsNull(const quill::ComponentRef<T>& component) {
        return !component;
    }

    template <class T>
    static bool HasContent(const T& reference) {
        return !IsNull(reference);
    }
};

} // namespace QoCore
