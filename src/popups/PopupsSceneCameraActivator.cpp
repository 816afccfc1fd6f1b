/*
 * Turns the popups camera's node on and off from the popups service's open and close events. Awake
 * finds the node and subscribes, the two handlers switch it, and OnDestroy ends the subscriptions,
 * whose callbacks hold a raw pointer to this component.
 */
#include "popups/PopupsSceneCameraActivator.h"

#include "engine/animation/AnimationClip.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

namespace quillmoor {

void PopupsSceneCameraActivator::Awake() {
    const quill::Scene* scene = GetNode().GetScene();
    quill::Node* node = scene != nullptr && !_cameraPath.empty() ? scene->Find(_cameraPath) : nullptr;
    if (node == nullptr || node->GetComponent<quill::Camera>() == nullptr) {
        GetWorld().GetLog().Error("PopupsSceneCameraActivator on {}: no Camera at \"{}\"",
                                  quill::NodePath(GetNode()), _cameraPath);
    }
    // When the path finds nothing this stays null, and both handlers then do nothing.
    _camera = node;
    _onPopupOpen = _popupsService->OnPopupOpen().connect([this](PopupType type) { OnPopupOpen(type); });
    _onPopupClosed = _popupsService->OnPopupClosed().connect([this](PopupType type) { OnPopupClosed(type); });
}

void PopupsSceneCameraActivator::OnDestroy() {
    _onPopupOpen.disconnect();
    _onPopupClosed.disconnect();
}

void PopupsSceneCameraActivator::OnPopupOpen(PopupType) {
    if (quill::Node* camera = _camera.Get(); camera != nullptr && !camera->IsActiveSelf()) {
        camera->SetActive(true);
    }
}

void PopupsSceneCameraActivator::OnPopupClosed(PopupType) {
    // With two popups open, closing one leaves the camera on for the other. This relies on the
    // service no longer counting the closed popup when it raises the event.
    if (_popupsService->IsAnyPopupOpen()) {
        return;
    }
    if (quill::Node* camera = _camera.Get()) {
        camera->SetActive(false);
    }
}

} // namespace quillmoor
