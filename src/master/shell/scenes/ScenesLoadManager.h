#pragma once

#include "core/InputLockService.h"
#include "engine/core/Log.h"
#include "engine/injection/Container.h"
#include "engine/injection/Hooks.h"
#include "engine/scene/World.h"
#include "master/shell/scenes/IScenesLoadManager.h"
#include "master/shell/scenes/SceneLoadingAnimations.h"

#include <map>
#include <string>
#include <string_view>

namespace quillmoor {

/// The master scene's scene service. A load takes a lock of every input tag for its whole run and
/// holds it by a guard, so that a load that fails, or whose service goes with the master scene, gives
/// it back.
class ScenesLoadManager final : public IScenesLoadManager,
                                public quill::IInitializable,
                                public quill::IDisposable {
public:
    static constexpr std::string_view IN_GAME_SCENE_SCENE_NAME = "InGameScene";
    static constexpr std::string_view LEVELS_CREATOR_SCENE_NAME = "LevelCreatorScene";
    static constexpr std::string_view MAIN_SCREEN_SCENE_NAME = "MainScreenScene";
    static constexpr std::string_view MASTER_SCENE_NAME = "MasterScene";
    static constexpr std::string_view POPUPS_SCENE_NAME = "PopupsScene";

    explicit ScenesLoadManager(quill::Injector& in)
        : _log(in), _world(in), _inputLockService(in), _leavesAnimations(in) {}

    void Initialize() override;
    void Dispose() override { _scope.Close(); }

    quill::TaskHandle<> LoadAllConstantScenesAsync() override;
    quill::TaskHandle<> LoadScene(SceneType sceneType,
                                  std::shared_ptr<const ISceneSetupData> sceneSetupData) override;
    quill::TaskHandle<> ReloadScene(SceneType sceneType,
                                    std::shared_ptr<const ISceneSetupData> sceneSetupData) override;
    std::vector<SceneType> GetActiveScenes() const override;
    std::shared_ptr<const ISceneSetupData> GetSceneSetupData(SceneType sceneType) const override;

    /// The engine scene of a type; `NONE` or an unknown value throws.
    static std::string_view SceneName(SceneType sceneType);
    /// The type of an engine scene; a name the game does not know throws.
    static SceneType SceneTypeOf(std::string_view sceneName);
    /// Only the in-game scene needs setup data; `NONE` or an unknown value throws.
    static bool IsRequiringSetupData(SceneType sceneType);

private:
    enum class Request { Load, Reload };

    /// Logs why a request is refused, if it is; the first failing check wins.
    bool IsValid(Request request, SceneType sceneType, const ISceneSetupData* sceneSetupData) const;
    quill::TaskHandle<> Start(Request request, SceneType sceneType,
                              std::shared_ptr<const ISceneSetupData> sceneSetupData);
    bool IsConstant(SceneType sceneType) const;

    static quill::Task<> LoadConstantScenes(ScenesLoadManager* self);
    /// Waits for its turn, after every load asked for before it, so that loads never overlap.
    static quill::Task<> LoadSequence(ScenesLoadManager* self, SceneType sceneType, int ticket);
    static quill::Task<> Unload(ScenesLoadManager* self, SceneType sceneType);

    quill::Injected<quill::Log> _log;
    quill::Injected<quill::World> _world;
    quill::Injected<IInputLockService> _inputLockService;
    quill::Injected<ISceneLoadingAnimations> _leavesAnimations;
    const std::vector<SceneType> _constantScenes{SceneType::MASTER_SCENE, SceneType::POPUPS_SCENE};
    std::map<SceneType, std::shared_ptr<const ISceneSetupData>> _scenesSetupData;
    int _nextLoadTicket = 0;
    int _loadTicketServed = 0; // the load whose turn it is; each load passes the turn on however it ends
    quill::TaskScope _scope;
};

} // namespace quillmoor
