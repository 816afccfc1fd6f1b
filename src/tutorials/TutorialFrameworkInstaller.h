#pragma once

namespace quill {
class Container;
class Scene;
} // namespace quill

namespace quillmoor {

/// Binds the tutorial framework into the master scene's container: the active-tutorial slot
/// (`ITutorialServiceDataProvider`, `ITutorialServiceDataSetter`), the service that writes it
/// (`ITutorialActionsService`), and the scene's tutorial overlay as `ITutorialViewManager`. The scene
/// must hold exactly one `TutorialViewManager`, not bound by content; it needs the game camera
/// (`IGameCamera`) from the same container.
void InstallTutorialFramework(quill::Container& container, quill::Scene& scene);

} // namespace quillmoor
