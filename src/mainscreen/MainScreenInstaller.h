#pragma once

namespace quill {
class ComponentRegistry;
class World;
} // namespace quill

namespace quillmoor {

/// Registers the main screen's scene components under the names its content uses.
void RegisterMainScreenComponents(quill::ComponentRegistry& registry);
/// Registers the main screen's installer ("MainScreenInstaller"): its services, scene objects and commands.
void RegisterMainScreenInstallers(quill::World& world);

} // namespace quillmoor
