#pragma once

namespace quill {
class Container;
class Scene;
} // namespace quill

namespace quillmoor {

/// Binds the master scene's music manager and the notifications services; their commands come from
/// `MasterSceneCommandsInstaller`. The audio manager and the upper bars are scene objects that the master
/// scene binds itself
/// ("bind": true). What they need comes from the master scene's other installers: the settings, life and
/// inventory sections with the user-state service, the input-lock subscription for the bars' buttons,
/// and the platform's notifications.
void InstallBarsAudioNotifications(quill::Container& container, quill::Scene& scene);

} // namespace quillmoor
