#pragma once

namespace quill {
class ComponentRegistry;
}

namespace quillmoor {

/// The render layer of flying rewards: one camera, the topmost, draws them, so a flight is blended once.
inline constexpr const char* FLYING_REWARDS_RENDER_LAYER_NAME = "FlyingRewards";

/// Registers the kit's scene components under their content names.
void RegisterKitComponents(quill::ComponentRegistry& registry);

} // namespace quillmoor
