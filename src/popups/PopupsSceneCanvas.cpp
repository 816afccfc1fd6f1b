/*
 * Finds the canvas once, on waking, and keeps a reference that GetCanvas reads later. An empty
 * path means this component's own node; a path with no scene to search ends in the same logged
 * error as a failed lookup.
 */
#include "popups/PopupsSceneCanvas.h"

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

namespace quillmoor {

void PopupsSceneCanvas::Awake() {
    const quill::Scene* scene = GetNode().GetScene();
    const quill::Node* node = _canvasPath.empty() ? &GetNode()
                              : scene != nullptr  ? scene->Find(_canvasPath)
                                                  : nullptr;
    _canvas = node != nullptr ? node->GetComponent<quill::Canvas>() : nullptr;
    if (!_canvas) {
        GetWorld().GetLog().Error("PopupsSceneCanvas on {}: no Canvas at \"{}\"", quill::NodePath(GetNode()),
                                  _canvasPath);
    }
}

} // namespace quillmoor
