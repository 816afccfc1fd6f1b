#pragma once

#include "core/LevelData.h"
#include "ingame/board/cells/IBubbleLifeCycle.h"
#include "ingame/board/cells/InGameCellStateBase.h"

#include <functional>

namespace quillmoor {

/// Builds a level's board and keeps its register: which bubble stands in which cell, which cell a
/// falling bubble has reserved, and the cells' masks and candidate looks.
///
/// It receives every bubble that enters the `BOARD` life cycle. At most one bubble holds a cell's
/// reservation; a conflicting or out-of-grid reservation is logged and changes nothing.
class ICellsActionsService : public IBubbleLifeCycle {
public:
    /// Builds the board; the layout must have been fitted first.
    virtual void Init(const LevelData& levelData) = 0;
    /// Empties the board list.
    virtual void ResetParams() = 0;
    /// Takes a bubble off the board: its cell, its reservation and the board list.
    virtual void RemoveBubble(BubbleViewBase& bubble) = 0;
    /// Asks for a re-registration of every board bubble at the next `UpdateBubblesIndexes`.
    virtual void SetGridDirty() = 0;
    virtual void MarkTarget(BubbleStateData& bubble, BoardIndex index) = 0;
    /// Gives the reservation back when this bubble holds it.
    virtual void ReleaseTarget(BubbleStateData& bubble, BoardIndex index) = 0;
    virtual void UpdateBubblesIndexes() = 0;
    virtual void ActivateCellsMask(const std::function<bool(const InGameCellStateBase&)>& predicate) = 0;
    virtual void DeactivateAllCandidateToExplodeBubblesIndication() = 0;
    virtual void ToggleCandidateToExplodeBubbleIndication(BoardIndex index, bool shouldActivate,
                                                          PcType activePowerUp) = 0;
    virtual void DeactivateCellsMask() = 0;
};

} // namespace quillmoor
