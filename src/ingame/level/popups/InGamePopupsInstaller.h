#pragma once

namespace quill {
class ComponentRegistry;
class Container;
} // namespace quill

namespace quillmoor {

/// Binds the in-game services of the in-game popup listeners and the in-game coins purchase.
void InstallInGamePopupListeners(quill::Container& container);
/// Registers their scene components under the names content uses.
void RegisterInGamePopupsComponents(quill::ComponentRegistry& registry);

} // namespace quillmoor
