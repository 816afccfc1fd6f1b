#include "master/shell/Game.h"

#include "QoServices/KitComponents.h"
#include "engine/Engine.h"
#include "master/shell/ShellComponents.h"

namespace quillmoor {

void RegisterGame(quill::Engine& engine) {
    quill::World& world = engine.GetWorld();
    RegisterKitComponents(world.Components());
    RegisterShellComponents(world.Components());
}

} // namespace quillmoor
