#pragma once

namespace quill {
class ComponentRegistry;
}

namespace quillmoor {

/// Registers the kit's scene components under their content names.
void RegisterKitComponents(quill::ComponentRegistry& registry);

} // namespace quillmoor
