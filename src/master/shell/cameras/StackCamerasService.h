#pragma once

#include "engine/injection/Container.h"
#include "engine/render/Camera.h"

#include <boost/describe.hpp>
#include <vector>

namespace quillmoor {

/// One value per overlay camera of the game.
enum class StackCameraIdType : int {
    NONE = 0,
    MASTER_SCENE_UI = 1,
    IN_GAME_SCENE_UI = 2,
    MAIN_SCREEN_SCENE_UI = 3,
    POPUP_SCENE = 4,
    MASTER_SCENE_EFFECTS = 5,
    MASTER_SCENE_TOP_CAMERA = 6,
    IN_GAME_SCENE_TOP_UI = 7,
};
BOOST_DESCRIBE_ENUM(StackCameraIdType, NONE, MASTER_SCENE_UI, IN_GAME_SCENE_UI, MAIN_SCREEN_SCENE_UI,
                    POPUP_SCENE, MASTER_SCENE_EFFECTS, MASTER_SCENE_TOP_CAMERA, IN_GAME_SCENE_TOP_UI)

/// An overlay camera as registered: lower depths draw first.
struct OverlayStackCameraData {
    StackCameraIdType StackCameraId = StackCameraIdType::NONE;
    quill::ComponentRef<quill::Camera> Camera;
    int Depth = 0;
};

/// The registry of every scene's overlay cameras for the whole run; the base camera restacks from it
/// on the frame after it changes.
class StackCamerasService {
public:
    explicit StackCamerasService(quill::Injector&) {}

    /// Stores the camera under its id, replacing an earlier camera of that id.
    void AddCameraToStack(OverlayStackCameraData data);
    void RemoveCameraFromStack(StackCameraIdType id);
    /// The registered cameras by depth, equal depths in registration order.
    std::vector<quill::Camera*> GetAllStack() const;

    bool ShouldUpdateStackList = false;

private:
    std::vector<OverlayStackCameraData> _camerasStack;
};

/// Registers its own camera with the registry while it lives.
class CameraSubscriber : public quill::Component {
public:
    struct Props {
        StackCameraIdType cameraId = StackCameraIdType::NONE;
        int overlayDepth = 0;
    };
    BOOST_DESCRIBE_CLASS(Props, (), (cameraId, overlayDepth), (), ())

    CameraSubscriber(quill::Node& node, quill::Injector& in) : Component(node), _cameras(in) {}
    void Configure(const Props& props) {
        _cameraID = props.cameraId;
        _overlayDepth = props.overlayDepth;
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    quill::Injected<StackCamerasService> _cameras;
    StackCameraIdType _cameraID = StackCameraIdType::NONE;
    int _overlayDepth = 0;
};

} // namespace quillmoor
