#pragma once

#include "core/LevelData.h"
#include "engine/core/Event.h"
#include "engine/injection/Container.h"
#include "ingame/board/explosions/IExplosionsActionsService.h"
#include "ingame/board/explosions/IExplosionsDataProvider.h"
#include "ingame/board/gravity/ICollectableLeafsActionsService.h"
#include "ingame/level/ILevelDataProvider.h"
#include "ingame/level/missions/IMissionDataProvider.h"

namespace quillmoor {

/// Keeps every mission element's remaining amount current: it recomputes them all from the explosion
/// statistics and the leaf counter after each explosion and each collected leaf.
class MissionActionsService final : public IMissionActionsService, public quill::IDisposable {
public:
    explicit MissionActionsService(quill::Injector& in)
        : _levelData(in), _explosions(in), _explosionsData(in), _leafs(in), _leafsData(in), _missionData(in) {
    }

    void Initialize() override;
    void Dispose() override;

    /// How far the level has come toward one element, by the element's type.
    static int Progress(const MissionElementData& element, const IExplosionsDataProvider& explosions,
                        const ICollectableLeafsDataProvider& leafs);

private:
    void UpdateRemainingAmounts();

    quill::Injected<ILevelDataProvider> _levelData;
    quill::Injected<IExplosionsActionsService> _explosions;
    quill::Injected<IExplosionsDataProvider> _explosionsData;
    quill::Injected<ICollectableLeafsActionsService> _leafs;
    quill::Injected<ICollectableLeafsDataProvider> _leafsData;
    quill::Injected<IMissionDataSetter> _missionData;
    LevelMissionData _levelMission;
    quill::Subscription _onExplosion;
    quill::Subscription _onLeafCollected;
};

} // namespace quillmoor
