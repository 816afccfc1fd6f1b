/*
 * Walks down from a hover cell past the hover cells under it; the first cell of another kind
 * decides, by its bubble and its reservation.
 */
#include "ingame/board/cells/HoverCellsCalculationService.h"

#include "ingame/board/cells/ICellsDataProvider.h"

namespace quillmoor {

bool HoverCellsCalculationService::IsHoverCellIsOpenToHover(const InGameHoverCellState& state) const {
    for (BoardIndex index = state.Index + BoardIndex::Down;; index = index + BoardIndex::Down) {
        const InGameCellStateBase* cell = _cells->GetCell(index);
        // Also ends the loop: a stack with no cell below it counts as closed.
        if (cell == nullptr || !cell->IsFillCell) {
            return false;
        }
        if (dynamic_cast<const InGameHoverCellState*>(cell) == nullptr) {
            return cell->Bubble == nullptr && cell->ComingBubble == nullptr;
        }
    }
}

} // namespace quillmoor
