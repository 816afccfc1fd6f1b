#pragma once

#include "core/BubbleColor.h"

namespace quillmoor {

/// Records the shooter's statistics of a level as the queue hands out colours and the player swaps.
class IUserShooterActionsService {
public:
    virtual ~IUserShooterActionsService() = default;

    /// A new next bubble of this colour has been created.
    virtual void AddToGivenColor(BubbleColor color) = 0;
    /// A swap has started.
    virtual void IncreaseSwitchBubbleAmount() = 0;
};

} // namespace quillmoor
