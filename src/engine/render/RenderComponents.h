#pragma once

namespace quill {

class ComponentRegistry;

/// Registers the cameras, sprite renderers and sprite masks under their content names.
void RegisterRenderComponents(ComponentRegistry& registry);

} // namespace quill
