#pragma once

namespace quill {
class Container;
class World;
} // namespace quill

namespace quillmoor {

/// Registers the master scene's three installers under their scene-file names: "MasterSceneInstaller"
/// (services, commands, the user state, input locks and remote settings), "MasterSceneSettingsInstaller"
/// (the authored records) and "AppInitiatorInstaller" (start-up).
void RegisterMasterSceneInstallers(quill::World& world);

/// One factory per command the master scene uses: the rewards, the notification permission request
/// and the daily reminder.
void MasterSceneCommandsInstaller(quill::Container& container);

} // namespace quillmoor
