#pragma once

namespace quillmoor {

/// Hints at a swap after a move while only the next bubble could make a match.
class ISwitchBubbleArrowsActionService {
public:
    virtual ~ISwitchBubbleArrowsActionService() = default;

    /// Starts the hint loop and returns at once; called at the end of every move.
    virtual void NotifyMoveFinished() = 0;
};

/// Plays the bounce of the shooter's swap arrows.
class ISwitchBubbleArrowsViewManager {
public:
    virtual ~ISwitchBubbleArrowsViewManager() = default;

    /// Plays the bounce from its start; returns at once.
    virtual void PlayBounceAnimation() = 0;
};

} // namespace quillmoor
