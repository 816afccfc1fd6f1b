#pragma once

#include "ingame/board/cells/InGameCellStateBase.h"

#include <vector>

namespace quillmoor {

/// Decides whether a chain reaction has come to rest, and which cells gravity can ever fill.
class ISettledBoardService {
public:
    virtual ~ISettledBoardService() = default;

    /// Nothing flying, exploding, becoming a bomb or moving, no queued cell, no empty cell gravity can fill.
    virtual bool IsBoardSettled() const = 0;
    /// Whether a chain of fill cells, each one row higher and at most one column aside, leads up to a
    /// portal. It depends only on the layout.
    virtual bool CanCellGetFilled(const InGameCellStateBase& cell) const = 0;
    /// The empty normal cells that gravity can still fill, in cell scan order.
    virtual std::vector<InGameCellStateBase*> GetUnSettledCells() const = 0;
};

} // namespace quillmoor
