#include "master/shell/ShellComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "master/shell/MasterCanvas.h"
#include "master/shell/cameras/GameCamera.h"
#include "master/shell/input/HapticFeedbackButton.h"

namespace quillmoor {

void RegisterShellComponents(quill::ComponentRegistry& registry) {
    registry.Register<GameCamera, IGameCamera, ICamera>("GameCamera");
    registry.Register<CameraSubscriber>("CameraSubscriber");
    registry.Register<ShakeWithCamera>("ShakeWithCamera");
    registry.Register<ScaleBackground>("ScaleBackground");
    registry.Register<HapticFeedbackButton>("HapticFeedbackButton");
    registry.Register<MasterCanvas, IMasterCanvas>("MasterCanvas");
}

} // namespace quillmoor
