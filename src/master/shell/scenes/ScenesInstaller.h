#pragma once

namespace quill {
class Container;
class Scene;
} // namespace quill

namespace quillmoor {

/// Binds the master scene's scene service and the game's popups service. The transition, the loading
/// screen and the dark layer are scene objects that the master scene binds itself ("bind": true); the
/// scene service also needs the game's input lock service, which the master scene's other installers bind.
void InstallScenes(quill::Container& container, quill::Scene& scene);

} // namespace quillmoor
