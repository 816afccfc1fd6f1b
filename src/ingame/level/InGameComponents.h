#pragma once

namespace quill {
class ComponentRegistry;
}

namespace quillmoor {

/// Registers the level flow's scene components under the names content uses.
void RegisterInGameComponents(quill::ComponentRegistry& registry);

} // namespace quillmoor
