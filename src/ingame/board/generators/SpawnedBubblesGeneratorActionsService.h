#pragma once

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/injection/Container.h"
#include "engine/injection/Hooks.h"
#include "ingame/board/cells/ICellsDataProvider.h"
#include "ingame/board/generators/BubblesGenerateSettings.h"
#include "ingame/board/generators/IFallingBubblesPredictionService.h"
#include "ingame/board/generators/ISpawnedBubblesGeneratorActionsService.h"
#include "ingame/level/ILevelDataProvider.h"
#include "ingame/level/missions/IMissionDataProvider.h"

#include <vector>

namespace quillmoor {

/// Decides what each portal makes, and remembers what every portal has made in this attempt.
class SpawnedBubblesGeneratorActionsService final : public ISpawnedBubblesGeneratorActionsService,
                                                    public quill::IInitializable {
public:
    explicit SpawnedBubblesGeneratorActionsService(quill::Injector& in);

    /// Takes the level's colours and its key target; the level must be known by then.
    void Initialize() override;

    std::pair<BubbleSetupData, BoardIndex> GenerateBubbleState(BoardIndex spawnIndex,
                                                               boost::uuids::uuid creationGuid) override;
    void NotifyBubbleHasSpawned(BoardIndex spawnIndex, const BubbleStateData& state) override;

private:
    /// What one portal has made, oldest first: the colours of its normal bubbles and the types of all.
    struct PortalHistory {
        BoardIndex portal;
        std::vector<BubbleColor> colors;
        std::vector<BubbleType> types;
    };

    const PortalHistory* FindHistory(BoardIndex portal) const;
    PortalHistory& History(BoardIndex portal);
    bool ShouldSpawnKeyBubble(BoardIndex portal) const;
    BubbleColor DrawColor(BoardIndex portal, BoardIndex landing);
    std::vector<BubbleColor> ColorsPool() const;
    bool MayRepeatColor();

    quill::Injected<IFallingBubblesPredictionService> _prediction;
    quill::Injected<BubblesGenerateSettings> _settings;
    quill::Injected<ILevelDataProvider> _level;
    quill::Injected<ICellsDataProvider> _cells;
    quill::Injected<IMissionDataProvider> _missions;
    quill::Injected<quill::Random> _random;
    quill::Injected<quill::Log> _log;

    /// Looked up by equality in a list: a board index hashes alike for every cell.
    std::vector<PortalHistory> _spawnedPerPortal;
    std::vector<BubbleType> _spawnedTypes;
    /// The level's allowed colours without `NA`.
    std::vector<BubbleColor> _colors;
    /// The number of key bubbles wanted on the board at most.
    int _flowerAmountToExitOnBoard = 0;
};

} // namespace quillmoor
