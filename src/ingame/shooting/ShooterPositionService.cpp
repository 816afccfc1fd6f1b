/*
 * Derives the shooter's place from the extreme centres of the cells assigned to the power
 * character. Init stores the results, and until it has run both getters return zeros.
 */
#include "ingame/shooting/ShooterPositionService.h"

#include "ingame/board/cells/ICellsDataProvider.h"

#include <algorithm>
#include <stdexcept>

namespace quillmoor {

void ShooterPositionService::Init() {
    const std::vector<InGameCellStateBase*> pcCells =
        _cellsDataProvider->GetCells([](const InGameCellStateBase& cell) { return cell.IsAssignedToPc; });
    if (pcCells.empty()) {
        throw std::runtime_error("The level has no power-character cell, so the shooter has no place");
    }
    const float halfCell = _cellsDataProvider->CellSize() * 0.5f;
    // Starting from a real cell instead of zero keeps the bounds right for an area that lies
    // wholly on one side of the origin.
    float leastX = pcCells.front()->Position.x;
    float greatestX = leastX;
    float leastY = pcCells.front()->Position.y;
    float greatestY = leastY;
    for (const InGameCellStateBase* cell : pcCells) {
        leastX = std::min(leastX, cell->Position.x);
        greatestX = std::max(greatestX, cell->Position.x);
        leastY = std::min(leastY, cell->Position.y);
        greatestY = std::max(greatestY, cell->Position.y);
    }
    // Positions are cell centres, so half a cell is added on each side: centres from x 2 to 4 with
    // cell size 1 give borders 1.5 and 4.5, and a middle of 3.
    const float left = leastX - halfCell;
    const float top = greatestY + halfCell;
    const float right = greatestX + halfCell;
    const float bottom = leastY - halfCell;
    _pcAreaBorders = {left, top, right, bottom};
    // The rectangle's centre, even where the area is not a rectangle and the centre is no area cell.
    _shooterPosition = {(left + right) * 0.5f, (top + bottom) * 0.5f};
}

} // namespace quillmoor
