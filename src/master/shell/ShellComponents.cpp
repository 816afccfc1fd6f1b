#include "master/shell/ShellComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "master/shell/cameras/GameCamera.h"

namespace quillmoor {

void RegisterShellComponents(quill::ComponentRegistry& registry) {
    registry.Register<GameCamera, IGameCamera, ICamera>("GameCamera");
    registry.Register<CameraSubscriber>("CameraSubscriber");
    registry.Register<ShakeWithCamera>("ShakeWithCamera");
    registry.Register<ScaleBackground>("ScaleBackground");
}

} // namespace quillmoor
