#include "master/shell/Game.h"

#include "QoServices/KitComponents.h"
#include "engine/Engine.h"
#include "master/playerdata/PlayerDataInstaller.h"
#include "master/shell/MasterSceneInstallers.h"
#include "master/shell/ShellComponents.h"
#include "popups/PopupsComponents.h"
#include "popups/PopupsSceneInstaller.h"
#include "tutorials/TutorialComponents.h"

namespace quillmoor {

void RegisterGame(quill::Engine& engine) {
    quill::World& world = engine.GetWorld();
    RegisterKitComponents(world.Components());
    RegisterShellComponents(world.Components());
    RegisterPlayerDataComponents(world.Components());
    RegisterPopupsComponents(world.Components());
    RegisterTutorialComponents(world.Components());
    RegisterMasterSceneInstallers(world);
    world.RegisterInstaller("PopupsSceneInstaller", InstallPopupsScene);
}

} // namespace quillmoor
