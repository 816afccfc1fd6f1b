/*
 * Casts the in-game scene's setup data to its concrete type and resolves its level; absent or
 * differently typed data leaves the level pointer null.
 */
#include "ingame/level/LevelDataProvider.h"

#include "master/shell/scenes/ISceneSetupData.h"

namespace quillmoor {

void LevelDataProvider::Initialize() {
    const auto setupData =
        std::dynamic_pointer_cast<const InGameSetupData>(_scenes->GetSceneSetupData(SceneType::IN_GAME));
    if (setupData == nullptr) {
        _log->Error("Cannot initialize current level data since is null");
        return;
    }
    _currentLevelData = _levels->GetLevelData(setupData->Level);
}

} // namespace quillmoor
