#pragma once

#include "core/BoardIndex.h"
#include "core/BubbleSetupData.h"
#include "core/CellType.h"
#include "ingame/board/bubbles/BubbleStateData.h"

#include <glm/vec3.hpp>
#include <memory>

namespace quillmoor {

/// The run-time state of one board cell, owned by its cell view.
class InGameCellStateBase {
public:
    virtual ~InGameCellStateBase() = default;

    bool IsFillCell = false;
    BoardIndex Index;
    bool IsPortalCell = false;
    /// The portal is empty and waits for a new bubble.
    bool IsPortalCellRequiredBubble = false;
    bool IsAssignedToPc = false;
    bool IsOutOfBoard = false;
    /// For the diagonal fall into this cell, try the upper-left neighbour before the upper-right one.
    bool IsPriorityLeft = true;
    /// The bubble registered in this cell.
    BubbleStateData* Bubble = nullptr;
    /// The bubble that has reserved this cell as its fall target.
    BubbleStateData* ComingBubble = nullptr;
    glm::vec3 Position{0.0f};
    quillmoor::CellType CellType = CellType::NORMAL;

    /// The registered bubble's fall target; this cell for a portal waiting for its bubble; else (-1, -1).
    BoardIndex Target() const {
        if (Bubble != nullptr) {
            return Bubble->MovingTarget;
        }
        return IsPortalCellRequiredBubble ? Index : BoardIndex{-1, -1};
    }
    /// Whether the bubble here (or the bubble this portal waits for) has been given a fall target.
    bool IsMovingInitiate() const {
        if (Bubble != nullptr) {
            return Bubble->IsMovingInitiate;
        }
        return IsPortalCell && IsPortalCellRequiredBubble;
    }
};

/// The state of a paint or leafs hover cell: a cell that bubbles pass through and that reacts to them.
class InGameHoverCellState final : public InGameCellStateBase {
public:
    /// The level's setup record of the cell, shared with the level data; its colour picks a paint cell's
    /// look.
    std::shared_ptr<BubbleSetupData> BubbleToSpawnOnHover;
    /// The last bubble that triggered the cell.
    BubbleStateData* PreviousBubble = nullptr;
    /// That bubble's creation id: a pooled state reused for a new bubble is a new bubble.
    boost::uuids::uuid PreviousBubbleGuid{};
};

} // namespace quillmoor
