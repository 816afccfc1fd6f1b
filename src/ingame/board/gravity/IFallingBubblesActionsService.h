#pragma once

#include "core/BoardIndex.h"

namespace quillmoor {

class BubbleViewBase;

/// The board's gravity: each chain-reaction frame it sends bubbles into the empty cells it can fill
/// and moves the falling ones; it carries landed shot bubbles with the neighbour they hang on.
class IFallingBubblesActionsService {
public:
    virtual ~IFallingBubblesActionsService() = default;

    /// The targeting pass, first in each chain-reaction frame.
    virtual void CalculateBubblesMovementTarget() = 0;
    /// The movement step, second in each chain-reaction frame.
    virtual void ApplyBubblesMovement() = 0;
    /// Stops a bubble where it is, at the centre of its cell.
    virtual void StopBubbleFromMove(BubbleViewBase& bubble) = 0;
    /// Gives a bubble just made by a portal that portal as its target.
    virtual void HandleNewSpawnBubble(BubbleViewBase& bubble, BoardIndex spawnIndex) = 0;
    /// Retargets every falling bubble to the nearest resting cell.
    virtual void SetAllMovingBubblesTargetToClosestCell() = 0;
    /// Lets a landed shot bubble ride with the bubble it hangs on.
    virtual void StickUserMoveBubble(BubbleViewBase& bubble) = 0;
};

} // namespace quillmoor
