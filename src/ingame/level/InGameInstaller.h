#pragma once

namespace quill {
class World;
}

namespace quillmoor {

/// Registers the in-game scene's installers: its services, scene objects and commands
/// ("InGameInstaller") and the settings records the designers set ("InGameSettingsInstaller").
void RegisterInGameInstallers(quill::World& world);

} // namespace quillmoor
