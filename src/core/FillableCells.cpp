/*
 * Works out which cells of a board falling bubbles can reach, as a grid of flags indexed by column
 * and then row. The general overload asks a callback for the layout and settles the rows from the
 * top down, so each row rests on the finished row above it. The `LevelData` overload indexes the
 * authored cells by position and hands the general one a callback that looks them up there.
 */
#include "core/FillableCells.h"

#include "core/CellType.h"

namespace quillmoor {

FillableCellsGrid
ComputeFillableCells(BoardIndex gridSize,
                     const std::function<std::optional<FillLayoutCell>(BoardIndex)>& cellAt) {
    const int columns = gridSize.x > 0 ? gridSize.x : 0;
    const int rows = gridSize.y > 0 ? gridSize.y : 0;
    FillableCellsGrid fillable(static_cast<std::size_t>(columns),
                               std::vector<bool>(static_cast<std::size_t>(rows), false));

    // Each index is asked for once, up front, because a cell is looked at again as a diagonal
    // neighbour from the row below.
    std::vector<std::vector<std::optional<FillLayoutCell>>> cells(static_cast<std::size_t>(columns));
    for (int x = 0; x < columns; ++x) {
        cells[static_cast<std::size_t>(x)].resize(static_cast<std::size_t>(rows));
        for (int y = 0; y < rows; ++y) {
            cells[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = cellAt({x, y});
        }
    }
    const auto cell = [&](int x, int y) -> const std::optional<FillLayoutCell>& {
        return cells[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
    };
    const auto isFillable = [&](int x, int y) {
        return fillable[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
    };

    // A cell depends only on the row above it, so the rows are settled from the top down.
    for (int y = rows - 1; y >= 0; --y) {
        for (int x = 0; x < columns; ++x) {
            const std::optional<FillLayoutCell>& here = cell(x, y);
            bool result = false;
            if (!here.has_value()) {
                result = false;
            } else if (here->IsPortalCell) {
                // Portals are where reachability starts: every other reachable cell gets it from a
                // reachable cell in the row above. In the top row, therefore, a fill cell that is
                // not a portal stays unreachable.
                result = true;
            } else if (here->IsFillCell && y + 1 < rows) {
                result = isFillable(x, y + 1);
                for (const int side : {x - 1, x + 1}) {
                    if (!result && side >= 0 && side < columns) {
                        // For (1, 0) under an unreachable (1, 1), either (0, 1) or (2, 1) is
                        // enough.
                        const std::optional<FillLayoutCell>& diagonal = cell(side, y + 1);
                        result = diagonal.has_value() && !diagonal->IsHoverCell && isFillable(side, y + 1);
                    }
                }
            }
            fillable[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = result;
        }
    }
    return fillable;
}

FillableCellsGrid ComputeFillableCells(const LevelData& level) {
    const BoardIndex size = level.gridSize;
    std::vector<const CellSetupState*> byIndex(
        static_cast<std::size_t>(size.x > 0 && size.y > 0 ? size.x * size.y : 0), nullptr);
    for (const CellSetupState& state : level.boardCellsStates) {
        const BoardIndex index = state.BoardIndex;
        if (index.x >= 0 && index.x < size.x && index.y >= 0 && index.y < size.y) {
            // Columns lie one after another, `size.y` slots each; the lookup below must use the
            // same formula. If an index is listed twice, the later entry wins.
            byIndex[static_cast<std::size_t>(index.x) * static_cast<std::size_t>(size.y) +
                    static_cast<std::size_t>(index.y)] = &state;
        }
    }
    return ComputeFillableCells(size, [&](BoardIndex index) -> std::optional<FillLayoutCell> {
        const CellSetupState* state =
            byIndex[static_cast<std::size_t>(index.x) * static_cast<std::size_t>(size.y) +
                    static_cast<std::size_t>(index.y)];
        if (state == nullptr) {
            return std::nullopt;
        }
        return FillLayoutCell{state->FillCell, state->InsertorCell, state->CellType != CellType::NORMAL};
    });
}

} // namespace quillmoor
