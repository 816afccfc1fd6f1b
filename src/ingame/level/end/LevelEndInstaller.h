#pragma once

namespace quill {
class ComponentRegistry;
class Container;
} // namespace quill

namespace quillmoor {

/// Binds the in-game services of winning, losing, the end-level party, in-game analytics, the pause button
/// and the music.
void InstallLevelEnd(quill::Container& container);
/// Registers their scene components under the names content uses.
void RegisterLevelEndComponents(quill::ComponentRegistry& registry);

} // namespace quillmoor
