#pragma once

#include <string_view>

namespace quill {
class Container;
class Scene;
} // namespace quill

namespace quillmoor {

/// The name the popups scene lists its installer under.
inline constexpr std::string_view POPUPS_SCENE_INSTALLER = "PopupsSceneInstaller";

/// Fills the popups scene's container. The scene's canvas holder is a scene object that the scene binds
/// itself ("bind": true) as `IPopupsSceneCanvas`; the game's popups service comes from the master scene,
/// the popups scene's parent container.
void InstallPopupsScene(quill::Container& container, quill::Scene& scene);

} // namespace quillmoor
