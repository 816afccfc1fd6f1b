/*
 * Holds the overlay cameras in registration order and hands them out sorted by depth. Subscribers
 * add their camera on waking and remove it by id on destruction; both changes raise the flag that
 * tells the base camera to restack.
 */
#include "master/shell/cameras/StackCamerasService.h"

#include <algorithm>

namespace quillmoor {

void StackCamerasService::AddCameraToStack(OverlayStackCameraData data) {
    const auto existing =
        std::find_if(_camerasStack.begin(), _camerasStack.end(),
                     [&data](const auto& entry) { return entry.StackCameraId == data.StackCameraId; });
    // Replacing in place keeps the entry's old slot, and so its rank among equal depths.
    if (existing != _camerasStack.end()) {
        *existing = std::move(data);
    } else {
        _camerasStack.push_back(std::move(data));
    }
    ShouldUpdateStackList = true;
}

void StackCamerasService::RemoveCameraFromStack(StackCameraIdType id) {
    std::erase_if(_camerasStack,
                  [id](const OverlayStackCameraData& entry) { return entry.StackCameraId == id; });
    ShouldUpdateStackList = true;
}

std::vector<quill::Camera*> StackCamerasService::GetAllStack() const {
    std::vector<const OverlayStackCameraData*> ordered;
    for (const OverlayStackCameraData& entry : _camerasStack) {
        ordered.push_back(&entry);
    }
    // Equal depths keep the registry's order.
    std::vector<std::size_t> indices(ordered.size());
    for (std::size_t i = 0; i < indices.size(); ++i) {
        indices[i] = i;
    }
    // std::sort is not stable, so the index breaks ties: depths 5, 1, 5 give the order 1, 0, 2.
    std::sort(indices.begin(), indices.end(), [&ordered](std::size_t a, std::size_t b) {
        return ordered[a]->Depth != ordered[b]->Depth ? ordered[a]->Depth < ordered[b]->Depth : a < b;
    });
    std::vector<quill::Camera*> cameras;
    for (const std::size_t index : indices) {
        // An entry whose camera is gone is skipped, so callers may dereference every pointer they
        // get.
        if (quill::Camera* camera = ordered[index]->Camera.Get()) {
            cameras.push_back(camera);
        }
    }
    return cameras;
}

void CameraSubscriber::Awake() {
    // The id and depth are copied here, so Configure must have run before.
    _cameras->AddCameraToStack(
        OverlayStackCameraData{_cameraID, GetNode().GetComponent<quill::Camera>(), _overlayDepth});
}

void CameraSubscriber::OnDestroy() {
    _cameras->RemoveCameraFromStack(_cameraID);
}

} // namespace quillmoor
