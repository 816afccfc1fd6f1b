#pragma once

#include "core/ILevelsDataContainer.h"
#include "engine/core/Log.h"
#include "engine/injection/Container.h"
#include "engine/injection/Hooks.h"
#include "ingame/level/ILevelDataProvider.h"
#include "master/shell/scenes/IScenesLoadManager.h"

namespace quillmoor {

/// Looks up, once, the level that the scene loader handed to the in-game scene.
class LevelDataProvider final : public ILevelDataProvider, public quill::IInitializable {
public:
    explicit LevelDataProvider(quill::Injector& in) : _scenes(in), _levels(in), _log(in) {}

    const LevelData* CurrentLevelData() const override { return _currentLevelData; }
    void Initialize() override;

private:
    quill::Injected<IScenesLoadManager> _scenes;
    quill::Injected<ILevelsDataContainer> _levels;
    quill::Injected<quill::Log> _log;
    const LevelData* _currentLevelData = nullptr; // the master scene's levels container outlives this scene
};

} // namespace quillmoor
