/*
 * Answers questions about the grid for bubble movement: whether a point lies outside it, whether a
 * cell stops or admits falling bubbles, and whether a bubble is about to fall. Nothing is changed
 * or cached; each answer comes from the current cells, plus the settled board and hover services.
 * WillBubbleFallSoon combines the others, testing the cell below and then both diagonals. Rows
 * count upwards, so falling lowers y.
 */
#include "ingame/board/cells/BoardCalculationsService.h"

#include "ingame/board/cells/ICellsDataProvider.h"
#include "ingame/board/gravity/ISettledBoardService.h"

namespace quillmoor {

BoardLimitType BoardCalculationsService::IsOutOfBoard(glm::vec3 position) const {
    const BoardIndex index = _cells->PositionToBoardIndex(glm::vec2{position});
    const BoardIndex size = _cells->GridSize();
    // Sides are tested before top and bottom, so a corner reports its side: on an 8 by 10 grid,
    // index (-1, 12) gives LEFT, not UP.
    if (index.x < 0) {
        return BoardLimitType::LEFT;
    }
    if (index.x >= size.x) {
        return BoardLimitType::RIGHT;
    }
    if (index.y < 0) {
        return BoardLimitType::DOWN;
    }
    if (index.y >= size.y) {
        return BoardLimitType::UP;
    }
    return BoardLimitType::NONE;
}

bool BoardCalculationsService::IsCellBlockGravity(BoardIndex index) const {
    const InGameCellStateBase* cell = _cells->GetCell(index);
    // A missing cell blocks just like an unfillable one. A bubble in the cell does not count as
    // blocking.
    return cell == nullptr || !cell->IsFillCell;
}

bool BoardCalculationsService::IsCellCurrentlyAllowBubbleFallThrough(BoardIndex index) const {
    const InGameCellStateBase* cell = _cells->GetCell(index);
    // This asks about the present moment: a bubble in the cell or one heading for it refuses, even
    // if it is about to leave.
    if (cell == nullptr || !cell->IsFillCell || cell->Bubble != nullptr || cell->ComingBubble != nullptr) {
        return false;
    }
    const auto* hover = dynamic_cast<const InGameHoverCellState*>(cell);
    // A hover cell must also be open; other kinds pass once they are fillable and empty.
    return hover == nullptr || _hoverCells->IsHoverCellIsOpenToHover(*hover);
}

bool BoardCalculationsService::WillBubbleFallSoon(const BubbleStateData& bubbleState) const {
    const BoardIndex index = _cells->GetBubbleIndex(bubbleState);
    return IsCellPredictedToNeedBubble(index + BoardIndex::Down) ||
           WillFallDiagonally(index, BoardIndex::Right) || WillFallDiagonally(index, BoardIndex::Left);
}

bool BoardCalculationsService::IsCellPredictedToNeedBubble(BoardIndex index) const {
    const InGameCellStateBase* cell = _cells->GetCell(index);
    if (cell == nullptr || !cell->IsFillCell) {
        return false;
    }
    // Gravity never fills such a cell, so no bubble is on its way to it.
    if (!_settledBoard->CanCellGetFilled(*cell)) {
        return false;
    }
    // Special cells get the stricter present-moment test, so one that still holds a bubble counts
    // as not needing another, even when that bubble is leaving.
    if (cell->CellType != CellType::NORMAL && !IsCellCurrentlyAllowBubbleFallThrough(index)) {
        return false;
    }
    // A bubble keeps its cell while it rests there or moves towards it. One that is exploding, or
    // moving from (2, 5) to (2, 4) when (2, 5) is asked about, is treated as gone.
    if (const BubbleStateData* bubble = cell->Bubble;
        bubble != nullptr && !bubble->IsExploding && (!bubble->IsMoving || bubble->MovingTarget == index)) {
        return false;
    }
    const BubbleStateData* coming = cell->ComingBubble;
    if (coming == nullptr || coming->IsExploding) {
        return true;
    }
    // A coming bubble reserves the cell unless it is moving to some other target; one that is not
    // moving still holds its claim.
    return coming->IsMoving && coming->MovingTarget != index;
}

bool BoardCalculationsService::WillFallDiagonally(BoardIndex bubbleIndex, BoardIndex side) const {
    // A diagonal fall needs the neighbour on that side to block gravity. For a bubble at (3, 5)
    // going right, (4, 5) must block before (4, 4) is considered as the target.
    if (!IsCellBlockGravity(bubbleIndex + side)) {
        return false;
    }
    const BoardIndex target = bubbleIndex + side + BoardIndex::Down;
    const InGameCellStateBase* targetCell = _cells->GetCell(target);
    if (targetCell != nullptr) {
        const bool prefersThisBubble =
            targetCell->IsPriorityLeft ? side == BoardIndex::Right : side == BoardIndex::Left;
        // NegativeOne keeps the side step's direction, so this is two cells aside in the bubble's own row.
        const BoardIndex other = target + side * BoardIndex::NegativeOne + BoardIndex::Up;
        if (prefersThisBubble && !IsCellBlockGravity(other)) {
            return false;
        }
    }
    // A missing target cell also ends up here and gives false, because the prediction rejects null
    // cells.
    return IsCellPredictedToNeedBubble(target);
}

} // namespace quillmoor
