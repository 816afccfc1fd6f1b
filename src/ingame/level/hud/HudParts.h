#pragma once

#include "engine/animation/ClipAnimation.h"
#include "engine/injection/Container.h"
#include "engine/scene/World.h"

#include <string>
#include <string_view>

namespace quillmoor {

/// Finds the parts of a HUD view: the component of type `T` on the node at `path` below the view's
/// object ("" for the object itself). A missing part is an authoring error, logged once per lookup.
template <class T>
T* FindHudPart(const quill::Component& view, std::string_view viewName, const std::string& path) {
    const quill::Node* node = path.empty() ? &view.GetNode() : view.GetNode().Find(path);
    T* found = node != nullptr ? node->template GetComponent<T>() : nullptr;
    if (found == nullptr) {
        view.GetWorld().GetLog().Error("{} on {}: no {} at \"{}\"", viewName, view.GetNode().Name(),
                                       quill::TypeName<T>(), path);
    }
    return found;
}

/// Plays a clip on a HUD node when the node has a clip animation and a clip is named; HUD clips only
/// decorate a change, so a node without them changes without one.
inline void PlayHudClip(quill::Node* node, const std::string& clip) {
    if (node == nullptr || clip.empty()) {
        return;
    }
    if (quill::ClipAnimation* animation = node->GetComponent<quill::ClipAnimation>()) {
        animation->Play(clip);
    }
}

} // namespace quillmoor
