#pragma once

namespace quill {
class ComponentRegistry;
class Container;
} // namespace quill

namespace quillmoor {

/// Binds the in-game services of the power bar, its reward and the power character's avatar.
void InstallPowerBar(quill::Container& container);
/// Registers their scene components under the names content uses.
void RegisterPowerBarComponents(quill::ComponentRegistry& registry);

} // namespace quillmoor
