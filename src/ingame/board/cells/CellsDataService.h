/*
 * Holds the board's grid, sizes, corner and bubble list once and serves them through two
 * interfaces: const queries for readers, and setters with mutable references for the code that
 * builds and changes the board. Both sides work on the same fields, so a write through one is seen
 * by the next query through the other. Until the setters have run, the cell size is 0 and the grid
 * has no columns.
 */
#pragma once

#include "engine/injection/Container.h"
#include "ingame/board/cells/ICellsDataProvider.h"

namespace quillmoor {

/// The board's data and geometry: its size, its cell views, its corner and the list of board bubbles.
class CellsDataService final : public ICellsDataProvider, public ICellsDataSetter {
public:
    // The injector goes unused: the service resolves nothing from the container and starts from
    // the field defaults below.
    explicit CellsDataService(quill::Injector&) {}

    // ICellsDataProvider
    BoardIndex GridSize() const override { return _gridSize; }
    float CellSize() const override { return _cellSize; }
    // The reference is to the member itself, so it shows the new grid after `SetGrid`; a reference
    // to one column or an iterator into the old grid does not survive that call.
    const CellsGrid& Grid() const override { return _grid; }
    glm::vec2 CenterBoardPosition() const override { return _centerBoardPosition; }
    BoardIndex PositionToBoardIndex(glm::vec2 position) const override;
    BoardIndex GetBubbleIndex(const BubbleStateData& bubble) const override;
    glm::vec2 BoardIndexToPosition(BoardIndex index) const override;
    BubbleViewBase* GetBubble(const BubbleStateData& bubble) const override;
    BubbleViewBase* GetBubble(BoardIndex index) const override;
    BubbleStateData* GetBubbleState(BoardIndex index) const override;
    std::vector<BubbleStateData*>
    GetBubblesStates(const std::function<bool(const BubbleStateData&)>& predicate) const override;
    BubbleStateData*
    GetBubbleState(const std::function<bool(const BubbleStateData&)>& predicate) const override;
    bool IsIndexValid(BoardIndex index) const override;
    InGameCellStateBase* GetCell(BoardIndex index) const override;
    glm::vec3 GetCellCenter(glm::vec3 position) const override;
    std::vector<BubbleStateData*> GetNeighborsBubblesStates(glm::vec3 position) const override;
    std::vector<InGameCellStateBase*> GetNeighborsCells(glm::vec3 position) const override;
    bool ExistingInTheGrid(const std::function<bool(const BubbleStateData&)>& predicate) const override;
    std::vector<BoardIndex> GetStuckCenterBubbles() const override;
    std::vector<InGameCellStateBase*>
    GetCells(const std::function<bool(const InGameCellStateBase&)>& predicate) const override;
    std::vector<BoardIndex> GetIndexes(const std::function<bool(BoardIndex)>& predicate) const override;
    InGameCellStateBase*
    GetCell(const std::function<bool(const InGameCellStateBase&)>& predicate) const override;
    InGameCellStateBase* GetCell(glm::vec2 position) const override;
    glm::vec3 GetGeometricCenterOfBubbles() const override;

    // ICellsDataSetter
    BoardIndex GetGridSize() const override { return _gridSize; }
    // Stores the number only and leaves `_grid` as it is, so the caller has to keep the size and
    // the columns and rows of the grid in step.
    void SetGridSize(BoardIndex size) override { _gridSize = size; }
    float GetCellSize() const override { return _cellSize; }
    void SetCellSize(float size) override { _cellSize = size; }
    CellsGrid& GetGrid() override { return _grid; }
    // Taken by value and moved in, so a caller that passes a temporary or a moved grid copies no
    // columns.
    void SetGrid(CellsGrid grid) override { _grid = std::move(grid); }
    glm::vec2 GetCenterBoardPosition() const override { return _centerBoardPosition; }
    void SetCenterBoardPosition(glm::vec2 position) override { _centerBoardPosition = position; }
    // Changes made here show at once in the bubble queries. Adding may reallocate the list and
    // removing shifts it, so neither may happen inside a loop that holds its iterators.
    std::vector<BubbleViewBase*>& Bubbles() override { return _bubbles; }
    glm::vec2 GridLeftBottomCornerPosition() const override { return _gridLeftBottomCorner; }
    // The corner is stored apart from the board's centre and the cell size; changing one of those
    // does not recompute it.
    void SetGridLeftBottomCornerPosition(glm::vec2 position) override { _gridLeftBottomCorner = position; }

private:
    /// The view at an index, null outside the grid or where the build made none.
    InGameCellViewBase* ViewAt(BoardIndex index) const;

    BoardIndex _gridSize;
    float _cellSize = 0.0f;
    // Plain pointers without ownership: replacing the grid or destroying the service deletes no
    // view.
    CellsGrid _grid;
    glm::vec2 _centerBoardPosition{0.0f};
    std::vector<BubbleViewBase*> _bubbles; // views of this scene's pool, which outlives the board
    glm::vec2 _gridLeftBottomCorner{0.0f};
};

} // namespace quillmoor
