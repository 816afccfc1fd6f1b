#pragma once

#include "engine/core/Time.h"
#include "ingame/board/bubbles/BubbleStateData.h"

namespace quillmoor {

/// The flags of the running move and chain reaction.
class IUserMovesDataProvider {
public:
    virtual ~IUserMovesDataProvider() = default;
    virtual bool IsDuringMove() const = 0;
    virtual bool IsDuringChainReaction() const = 0;
    /// The bubble of the latest move; kept after the move ends.
    virtual BubbleStateData* MoveBubble() const = 0;
    /// Game time since the running board loop began.
    virtual quill::Microseconds ChainReactionDuration() const = 0;
};

/// Write access to the move flags.
class IUserMovesDataSetter : public IUserMovesDataProvider {
public:
    virtual void SetIsDuringMove(bool value) = 0;
    virtual void SetIsDuringChainReaction(bool value) = 0;
    virtual void SetMoveBubble(BubbleStateData* bubble) = 0;
    virtual void SetChainReactionDuration(quill::Microseconds duration) = 0;
};

/// Marks the starts and ends of moves and chain reactions.
class IUserMovesActionsService {
public:
    virtual ~IUserMovesActionsService() = default;
    virtual void SetUserMoveStarted(BubbleStateData* moveBubble) = 0;
    virtual void SetUserMoveFinished() = 0;
    virtual void SetChainReactionStarted() = 0;
    virtual void SetChainReactionFinished() = 0;
};

} // namespace quillmoor
