#pragma once

#include "engine/tasks/Task.h"
#include "master/shell/scenes/ISceneSetupData.h"

#include <memory>
#include <vector>

namespace quillmoor {

/// Loads and replaces the game's scenes behind the cloud transition. The master and popups scenes are
/// constant: once loaded they stay. Every other load unloads the non-constant scenes first, so that one
/// content scene is loaded at a time. Loads run in the service's own scope: what they hand back may be
/// awaited or dropped, and the load finishes either way.
class IScenesLoadManager {
public:
    virtual ~IScenesLoadManager() = default;

    /// Loads every constant scene that is not loaded yet, without input lock or transition.
    virtual quill::TaskHandle<> LoadAllConstantScenesAsync() = 0;
    /// Refuses, with an error log and no change, a scene that is loaded already, or setup data that is
    /// missing where the scene needs it or meant for another scene; otherwise stores the data and starts
    /// the load. `NONE` or a value outside the enumeration throws.
    virtual quill::TaskHandle<> LoadScene(SceneType sceneType,
                                          std::shared_ptr<const ISceneSetupData> sceneSetupData) = 0;
    /// The same for a scene that is loaded and is to be loaded afresh; it unloads the scene itself first.
    virtual quill::TaskHandle<> ReloadScene(SceneType sceneType,
                                            std::shared_ptr<const ISceneSetupData> sceneSetupData) = 0;
    /// Every loaded scene, in the engine's order; a scene the game does not know throws.
    virtual std::vector<SceneType> GetActiveScenes() const = 0;
    /// The data last stored for that scene, or null.
    virtual std::shared_ptr<const ISceneSetupData> GetSceneSetupData(SceneType sceneType) const = 0;
};

} // namespace quillmoor
