#pragma once

namespace quill {
class ComponentRegistry;
}

namespace quillmoor {

/// Registers the app shell's scene components under their content names.
void RegisterShellComponents(quill::ComponentRegistry& registry);

} // namespace quillmoor
