#pragma once

namespace quill {
class ComponentRegistry;
}

namespace quillmoor {

/// Registers the in-game screen's layout, camera, mission panel, moves and feedback components by the
/// names that scenes and templates use.
void RegisterHudComponents(quill::ComponentRegistry& registry);

} // namespace quillmoor
