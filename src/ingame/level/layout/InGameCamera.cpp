/*
 * Finds the scene's camera on first use, keeps a reference to it and forwards size and coordinate
 * queries to it.
 */
#include "ingame/level/layout/InGameCamera.h"

#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

namespace quillmoor {

quill::Camera* InGameCamera::Camera() const {
    if (!_resolved) {
        // Set before the search, so a failed one is logged once and not repeated.
        _resolved = true;
        const quill::Scene* scene = GetNode().GetScene();
        // An empty path means this node itself; any other is searched from the scene, not below
        // this node.
        const quill::Node* node = _cameraPath.empty() ? &GetNode()
                                  : scene != nullptr  ? scene->Find(_cameraPath)
                                                      : nullptr;
        _camera = node != nullptr ? node->GetComponent<quill::Camera>() : nullptr;
        if (!_camera) {
            GetWorld().GetLog().Error("InGameCamera on {}: no Camera at \"{}\"", GetNode().Name(),
                                      _cameraPath);
        }
    }
    return _camera.Get();
}

float InGameCamera::OrthographicSize() const {
    const quill::Camera* camera = Camera();
    // Without a camera the size is 0, so callers that divide by it must check.
    return camera != nullptr ? camera->OrthographicSize() : 0.0f;
}

glm::vec3 InGameCamera::ScreenToWorldPoint(glm::vec3 screen) const {
    const quill::Camera* camera = Camera();
    return camera != nullptr ? camera->ScreenToWorldPoint(screen) : glm::vec3{0.0f};
}

} // namespace quillmoor
