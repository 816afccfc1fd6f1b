#pragma once

#include "core/BoardIndex.h"
#include "core/BubbleSetupData.h"
#include "engine/tasks/Task.h"
#include "ingame/board/bubbles/BubbleStateData.h"

#include <boost/uuid/uuid.hpp>
#include <utility>

namespace quillmoor {

/// Chooses what a portal makes: a key bubble when a key mission is short of keys, otherwise a colour
/// weighted toward what the board lacks and the missions need, avoiding repeats and ready matches.
class ISpawnedBubblesGeneratorActionsService {
public:
    virtual ~ISpawnedBubblesGeneratorActionsService() = default;
    /// The bubble's setup record and its predicted landing cell.
    virtual std::pair<BubbleSetupData, BoardIndex> GenerateBubbleState(BoardIndex spawnIndex,
                                                                       boost::uuids::uuid creationGuid) = 0;
    virtual void NotifyBubbleHasSpawned(BoardIndex spawnIndex, const BubbleStateData& state) = 0;
};

/// The bubble factory's road to both bubble generators.
class IBubbleStatesGeneratorActionService {
public:
    virtual ~IBubbleStatesGeneratorActionService() = default;
    virtual std::pair<BubbleSetupData, BoardIndex>
    GenerateSpawnedBubbleState(BoardIndex index, boost::uuids::uuid creationGuid) = 0;
    virtual quill::Task<BubbleSetupData> GenerateUserShooterBubbleState() = 0;
};

} // namespace quillmoor
