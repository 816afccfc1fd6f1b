#pragma once

namespace quill {
class ComponentRegistry;
}

namespace quillmoor {

/// The render layer of the in-game HUD's world sprites (the power character and its flying effects). Only
/// the in-game interface camera draws it, so that popups and scene transitions cover them like the HUD.
inline constexpr const char* IN_GAME_HUD_RENDER_LAYER_NAME = "InGameHud";

/// Registers the level flow's scene components under the names content uses.
void RegisterInGameComponents(quill::ComponentRegistry& registry);

} // namespace quillmoor
