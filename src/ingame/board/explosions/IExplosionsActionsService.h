#pragma once

#include "core/BoardIndex.h"
#include "engine/core/Event.h"
#include "ingame/board/bubbles/BubbleStateData.h"
#include "ingame/board/explosions/IndexExplosionData.h"

#include <vector>

namespace quillmoor {

/// The one road by which anything on the board explodes.
///
/// `OnMatchOrBombExploded` is raised once per match group, before its members explode and with the
/// bomb cell last, and once per exploding bomb, before its area explodes. `OnExplosion` is raised once
/// per exploded element, after its counters and colour statistics are updated and after everything it
/// set off at once.
class IExplosionsActionsService {
public:
    virtual ~IExplosionsActionsService() = default;

    virtual quill::Event<void(const std::vector<BoardIndex>&)>& OnMatchOrBombExploded() = 0;
    virtual quill::Event<void(BubbleStateData&)>& OnExplosion() = 0;
    /// Re-arms the check of bombs and key bubbles touching the next shot bubble.
    virtual void ResetDataOnMoveFinished() = 0;
    /// Once per chain-reaction frame: matches from the queued cells, the shot's contact, islands.
    virtual void CheckForExplosions() = 0;
    /// Queues a cell for the next check, once.
    virtual void AddIndexToCheck(BoardIndex index) = 0;
    /// Starts the explosion of the bubble in one cell; true when one started.
    virtual bool TryExplodeBubbleInIndex(IndexExplosionData explosionData) = 0;
    virtual void AddToExplosionsCounter(int amountToAdd) = 0;
    /// Takes every bubble standing in the power character's cells off the board at once.
    virtual void ExplodeCenterStuckBubbles() = 0;
};

} // namespace quillmoor
