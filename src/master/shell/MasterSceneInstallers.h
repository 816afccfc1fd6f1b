#pragma once

namespace quill {
class World;
}

namespace quillmoor {

/// Registers the master scene's three installers under their scene-file names: "MasterSceneInstaller"
/// (services, commands, the user state, input locks and remote settings), "MasterSceneSettingsInstaller"
/// (the authored records) and "AppInitiatorInstaller" (start-up).
void RegisterMasterSceneInstallers(quill::World& world);

} // namespace quillmoor
