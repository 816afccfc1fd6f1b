#pragma once

#include "core/BoardIndex.h"
#include "core/LevelData.h"

#include <functional>
#include <optional>
#include <vector>

namespace quillmoor {

/// What the fill rule needs to know about one cell of a board layout.
struct FillLayoutCell {
    bool IsFillCell = false;
    bool IsPortalCell = false;
    /// A paint or leafs hover cell.
    bool IsHoverCell = false;
};

/// `[x][y]` tells whether falling bubbles can ever reach cell (x, y).
using FillableCellsGrid = std::vector<std::vector<bool>>;

/// Which cells of a layout gravity can fill: a portal can; a fill cell can when the cell straight
/// above it can, or an upper diagonal neighbour that is not a hover cell can. Bubbles never leave a
/// hover cell sideways, so a hover cell opens no diagonal road. Whether cells hold bubbles does not
/// matter. `cellAt` gives nothing for an index without a cell.
FillableCellsGrid
ComputeFillableCells(BoardIndex gridSize,
                     const std::function<std::optional<FillLayoutCell>(BoardIndex)>& cellAt);

/// The same rule over a level's authored cells; cells the level does not list cannot get filled.
FillableCellsGrid ComputeFillableCells(const LevelData& level);

} // namespace quillmoor
