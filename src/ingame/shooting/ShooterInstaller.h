#pragma once

namespace quill {
class ComponentRegistry;
class Container;
} // namespace quill

namespace quillmoor {

/// Binds the in-game services of the shooter: touch input, the bubble queue, the shot and the aim line.
void InstallShooter(quill::Container& container);
/// Registers their scene components under the names content uses.
void RegisterShooterComponents(quill::ComponentRegistry& registry);

} // namespace quillmoor
