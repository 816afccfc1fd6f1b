#pragma once

#include "core/BoardIndex.h"
#include "ingame/board/cells/InGameCellStateBase.h"

#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

namespace quillmoor {

class BubbleViewBase;
class InGameCellViewBase;

/// The board's cell views by column, then row: `Grid[x][y]` is the view of cell (x, y).
using CellsGrid = std::vector<std::vector<InGameCellViewBase*>>;

/// Read access to the board: its geometry, its cells and the bubbles on it.
///
/// Every scan over cells runs the columns from x = 0 upward outside and the rows from y = 0 upward
/// inside; every query over bubbles runs the board list in the order the bubbles entered it. Queries
/// never fail on an index outside the grid: they give null, false or an empty list.
class ICellsDataProvider {
public:
    virtual ~ICellsDataProvider() = default;

    virtual BoardIndex GridSize() const = 0;
    virtual float CellSize() const = 0;
    virtual const CellsGrid& Grid() const = 0;
    virtual glm::vec2 CenterBoardPosition() const = 0;
    /// The cell under a world point; it may lie outside the grid.
    virtual BoardIndex PositionToBoardIndex(glm::vec2 position) const = 0;
    virtual BoardIndex GetBubbleIndex(const BubbleStateData& bubble) const = 0;
    /// The world centre of a cell, inside the grid or not.
    virtual glm::vec2 BoardIndexToPosition(BoardIndex index) const = 0;
    /// The board-list view whose state is this very object.
    virtual BubbleViewBase* GetBubble(const BubbleStateData& bubble) const = 0;
    /// The board-list view of the bubble registered in the cell.
    virtual BubbleViewBase* GetBubble(BoardIndex index) const = 0;
    virtual BubbleStateData* GetBubbleState(BoardIndex index) const = 0;
    virtual std::vector<BubbleStateData*>
    GetBubblesStates(const std::function<bool(const BubbleStateData&)>& predicate) const = 0;
    virtual BubbleStateData*
    GetBubbleState(const std::function<bool(const BubbleStateData&)>& predicate) const = 0;
    virtual bool IsIndexValid(BoardIndex index) const = 0;
    virtual InGameCellStateBase* GetCell(BoardIndex index) const = 0;
    virtual glm::vec3 GetCellCenter(glm::vec3 position) const = 0;
    /// The bubbles in the four neighbours of the cell under the point, Up, Down, Left, Right.
    virtual std::vector<BubbleStateData*> GetNeighborsBubblesStates(glm::vec3 position) const = 0;
    /// The existing neighbour cells of the cell under the point, Up, Down, Left, Right.
    virtual std::vector<InGameCellStateBase*> GetNeighborsCells(glm::vec3 position) const = 0;
    virtual bool ExistingInTheGrid(const std::function<bool(const BubbleStateData&)>& predicate) const = 0;
    /// The power-character cells in which a bubble stands.
    virtual std::vector<BoardIndex> GetStuckCenterBubbles() const = 0;
    virtual std::vector<InGameCellStateBase*>
    GetCells(const std::function<bool(const InGameCellStateBase&)>& predicate) const = 0;
    virtual std::vector<BoardIndex> GetIndexes(const std::function<bool(BoardIndex)>& predicate) const = 0;
    virtual InGameCellStateBase*
    GetCell(const std::function<bool(const InGameCellStateBase&)>& predicate) const = 0;
    virtual InGameCellStateBase* GetCell(glm::vec2 position) const = 0;
    /// The centre of the box spanned by the board bubbles' positions.
    virtual glm::vec3 GetGeometricCenterOfBubbles() const = 0;
};

/// Write access to the board data, used only by the board's actions service.
class ICellsDataSetter {
public:
    virtual ~ICellsDataSetter() = default;

    virtual BoardIndex GetGridSize() const = 0;
    virtual void SetGridSize(BoardIndex size) = 0;
    virtual float GetCellSize() const = 0;
    virtual void SetCellSize(float size) = 0;
    virtual CellsGrid& GetGrid() = 0;
    virtual void SetGrid(CellsGrid grid) = 0;
    virtual glm::vec2 GetCenterBoardPosition() const = 0;
    virtual void SetCenterBoardPosition(glm::vec2 position) = 0;
    /// The board list itself.
    virtual std::vector<BubbleViewBase*>& Bubbles() = 0;
    virtual glm::vec2 GridLeftBottomCornerPosition() const = 0;
    virtual void SetGridLeftBottomCornerPosition(glm::vec2 position) = 0;
};

} // namespace quillmoor
