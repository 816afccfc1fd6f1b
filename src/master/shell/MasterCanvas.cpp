/*
 * Finds the canvas that MasterCanvas hands out when its object wakes, unless SetCanvas has
 * supplied one already.
 */
#include "master/shell/MasterCanvas.h"

#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

namespace quillmoor {

void MasterCanvas::Awake() {
    if (_canvas) {
        return; // set before the object woke
    }
    const quill::Scene* scene = GetNode().GetScene();
    // A path given while the node has no scene yields null, which ends in the same error as a
    // wrong path.
    const quill::Node* node = _canvasPath.empty() ? &GetNode()
                              : scene != nullptr  ? scene->Find(_canvasPath)
                                                  : nullptr;
    _canvas = node != nullptr ? node->GetComponent<quill::Canvas>() : nullptr;
    if (!_canvas) {
        GetWorld().GetLog().Error("MasterCanvas on {}: no Canvas at \"{}\"", GetNode().Name(), _canvasPath);
    }
}

} // namespace quillmoor
