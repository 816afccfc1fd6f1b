#pragma once

#include "core/BoardIndex.h"
#include "core/BubbleSetupData.h"
#include "core/CellType.h"

#include <cstdint>
#include <memory>

namespace quillmoor {

/// One authored cell of a level. The member names are the stored field names of level files.
///
/// A copy owns its own `BubbleState`, so the level start can change a copied bubble without touching
/// the authored one, while `BubbleToSpawnOnHover` stays the one record shared with the source.
struct CellSetupState {
    /// A portal that creates new bubbles above itself.
    bool InsertorCell = false;
    /// Belongs to the region that gravity fills.
    bool FillCell = false;
    quillmoor::BubbleSetupData BubbleState;
    /// The cell starts with the bubble of `BubbleState`.
    bool HoldingBubble = false;
    quillmoor::BoardIndex BoardIndex;
    bool Blank = false;
    std::int32_t Locks = 0;
    /// Belongs to the shooter's (power character's) area.
    bool IsAssignedToPc = false;
    bool IsOutOfBoard = false;
    quillmoor::CellType CellType{};
    /// For a hover cell, the bubble it produces; null when there is none.
    std::shared_ptr<quillmoor::BubbleSetupData> BubbleToSpawnOnHover;

    CellSetupState() = default;
    explicit CellSetupState(quillmoor::BoardIndex index) : BoardIndex(index) {}
};
BOOST_DESCRIBE_STRUCT(CellSetupState, (),
                      (InsertorCell, FillCell, BubbleState, HoldingBubble, BoardIndex, Blank, Locks,
                       IsAssignedToPc, IsOutOfBoard, CellType, BubbleToSpawnOnHover))

} // namespace quillmoor
