#pragma once

namespace quill {
class ComponentRegistry;
class Container;
} // namespace quill

namespace quillmoor {

/// Binds the in-game services of the power characters' shots, the explosion-candidate marks and the switch
/// hint.
void InstallPowerUpShots(quill::Container& container);
/// Registers their scene components under the names content uses.
void RegisterPowerUpShotsComponents(quill::ComponentRegistry& registry);

} // namespace quillmoor
