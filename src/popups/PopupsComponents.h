#pragma once

namespace quill {
class ComponentRegistry;
}

namespace quillmoor {

/// Registers the popups scene's components and every popup view under their content names.
void RegisterPopupsComponents(quill::ComponentRegistry& registry);

} // namespace quillmoor
