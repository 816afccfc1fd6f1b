#pragma once

namespace quill {
class ComponentRegistry;
}

namespace quillmoor {

/// The render layer the tutorial overlay is drawn on. Its highlight masks cut every masked sprite that
/// the camera drawing this layer draws, so that camera should draw nothing else that is masked.
inline constexpr const char* TUTORIAL_RENDER_LAYER_NAME = "Tutorial";

/// Registers the tutorial overlay's scene components under their content names.
void RegisterTutorialComponents(quill::ComponentRegistry& registry);

} // namespace quillmoor
