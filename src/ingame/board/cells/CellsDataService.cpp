/*
 * Converts between world points and board indexes and answers queries about the cells and bubbles
 * of the board. Bubbles are held in a list of views, while a cell stores only a pointer to a
 * bubble's state, so a lookup by index goes from cell to state and then through the list to the
 * view. Position queries use a bubble's present position, whereas index queries depend on what was
 * last recorded in the cells; the two can differ while bubbles move. Lookups that find nothing
 * return null or an empty list.
 */
#include "ingame/board/cells/CellsDataService.h"

#include "ingame/board/bubbles/BubbleViewBase.h"
#include "ingame/board/cells/InGameCellViews.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace quillmoor {
namespace {

/// Rounds to the nearest integer with halves to even, whatever the floating-point rounding mode.
double RoundHalfToEven(double value) {
    const double floor = std::floor(value);
    const double fraction = value - floor;
    if (fraction > 0.5) {
        return floor + 1.0;
    }
    if (fraction < 0.5) {
        return floor;
    }
    // Exactly halfway, the even neighbour wins: 2.5 gives 2, 3.5 gives 4 and -0.5 gives 0.
    return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}

/// One axis of the cell under a point. The rounded value is counted from 1; a value beyond the
/// integers becomes the smallest integer, which the step back to 0-based wraps to the largest.
std::int32_t AxisIndex(float position, float corner, float cellSize) {
    // Adding half a cell puts cell centres on whole numbers. With the corner at 0 and cell size 2,
    // the first centre at 1 gives 1, which becomes index 0. Borders fall on halves and go to the
    // even count: the border at 2 gives 1.5, rounds to 2 and belongs to index 1, while the one at
    // 4 gives 2.5, also rounds to 2 and belongs to index 1 as well.
    const float cells = (position - corner + cellSize * 0.5f) / cellSize;
    const double rounded = RoundHalfToEven(static_cast<double>(cells));
    // Both limits are exact in double but not in float, where the highest one would round up to a
    // value that no longer fits the integer.
    constexpr double LOWEST = static_cast<double>(std::numeric_limits<std::int32_t>::min());
    constexpr double HIGHEST = static_cast<double>(std::numeric_limits<std::int32_t>::max());
    // A value that is not a number fails both comparisons and takes the fallback too, so the cast
    // never sees something it cannot represent. The index that results lies outside any grid and
    // fails IsIndexValid.
    const std::int32_t counted = rounded >= LOWEST && rounded <= HIGHEST
                                     ? static_cast<std::int32_t>(rounded)
                                     : std::numeric_limits<std::int32_t>::min();
    return (BoardIndex{counted, 0} - BoardIndex{1, 0}).x;
}

constexpr BoardIndex NEIGHBOR_STEPS[] = {BoardIndex::Up, BoardIndex::Down, BoardIndex::Left,
                                         BoardIndex::Right};

} // namespace

BoardIndex CellsDataService::PositionToBoardIndex(glm::vec2 position) const {
    return {AxisIndex(position.x, _gridLeftBottomCorner.x, _cellSize),
            AxisIndex(position.y, _gridLeftBottomCorner.y, _cellSize)};
}

BoardIndex CellsDataService::GetBubbleIndex(const BubbleStateData& bubble) const {
    return PositionToBoardIndex(glm::vec2{bubble.Position});
}

// Inverse of PositionToBoardIndex for cell centres: with the corner at 0 and cell size 2, index 3
// gives 2 * 4 - 1 = 7. There is no bounds check, so indexes outside the grid get the position they
// would have if it went on.
glm::vec2 CellsDataService::BoardIndexToPosition(BoardIndex index) const {
    const glm::vec2 counted{index + BoardIndex::One};
    return _gridLeftBottomCorner + _cellSize * counted - _cellSize * 0.5f;
}

// The declared size and the grid array are set separately and may disagree for a while, so the
// index is checked against both.
InGameCellViewBase* CellsDataService::ViewAt(BoardIndex index) const {
    if (!IsIndexValid(index) || static_cast<std::size_t>(index.x) >= _grid.size()) {
        return nullptr;
    }
    const auto& column = _grid[static_cast<std::size_t>(index.x)];
    return static_cast<std::size_t>(index.y) < column.size() ? column[static_cast<std::size_t>(index.y)]
                                                             : nullptr;
}

// Compares addresses, not contents, so the state must be the very object that the view holds. The
// search is linear in the number of bubbles.
BubbleViewBase* CellsDataService::GetBubble(const BubbleStateData& bubble) const {
    const auto found = std::find_if(_bubbles.begin(), _bubbles.end(), [&](const BubbleViewBase* view) {
        return &view->StateData() == &bubble;
    });
    return found != _bubbles.end() ? *found : nullptr;
}

BubbleViewBase* CellsDataService::GetBubble(BoardIndex index) const {
    const InGameCellStateBase* cell = GetCell(index);
    if (cell == nullptr || cell->Bubble == nullptr) {
        return nullptr;
    }
    // The cell's pointer serves only as an address to search for, so a state that is no longer in
    // the list gives null.
    return GetBubble(*cell->Bubble);
}

BubbleStateData* CellsDataService::GetBubbleState(BoardIndex index) const {
    BubbleViewBase* view = GetBubble(index);
    return view != nullptr ? &view->StateData() : nullptr;
}

// Results follow the order of the bubble list, and bubbles outside the grid are included.
std::vector<BubbleStateData*>
CellsDataService::GetBubblesStates(const std::function<bool(const BubbleStateData&)>& predicate) const {
    std::vector<BubbleStateData*> states;
    for (BubbleViewBase* view : _bubbles) {
        if (predicate(view->StateData())) {
            states.push_back(&view->StateData());
        }
    }
    return states;
}

BubbleStateData*
CellsDataService::GetBubbleState(const std::function<bool(const BubbleStateData&)>& predicate) const {
    for (BubbleViewBase* view : _bubbles) {
        if (predicate(view->StateData())) {
            return &view->StateData();
        }
    }
    return nullptr;
}

// Tells whether the index lies within the declared size, not whether a cell exists there; GetCell
// can still return null for a valid index.
bool CellsDataService::IsIndexValid(BoardIndex index) const {
    return index.x >= 0 && index.x < _gridSize.x && index.y >= 0 && index.y < _gridSize.y;
}

InGameCellStateBase* CellsDataService::GetCell(BoardIndex index) const {
    InGameCellViewBase* view = ViewAt(index);
    return view != nullptr ? &view->State() : nullptr;
}

// Snaps a point to the centre of its cell with z set to 0. Points outside the grid snap in the
// same way.
glm::vec3 CellsDataService::GetCellCenter(glm::vec3 position) const {
    return glm::vec3{BoardIndexToPosition(PositionToBoardIndex(glm::vec2{position})), 0.0f};
}

// Looks at the four cells that share a side with the point's cell, in the order up, down, left,
// right. Empty ones are skipped, so a place in the result does not tell the direction.
std::vector<BubbleStateData*> CellsDataService::GetNeighborsBubblesStates(glm::vec3 position) const {
    const BoardIndex centre = PositionToBoardIndex(glm::vec2{position});
    std::vector<BubbleStateData*> states;
    for (const BoardIndex step : NEIGHBOR_STEPS) {
        if (BubbleStateData* state = GetBubbleState(centre + step)) {
            states.push_back(state);
        }
    }
    return states;
}

std::vector<InGameCellStateBase*> CellsDataService::GetNeighborsCells(glm::vec3 position) const {
    const BoardIndex centre = PositionToBoardIndex(glm::vec2{position});
    std::vector<InGameCellStateBase*> cells;
    for (const BoardIndex step : NEIGHBOR_STEPS) {
        if (InGameCellStateBase* cell = GetCell(centre + step)) {
            cells.push_back(cell);
        }
    }
    return cells;
}

bool CellsDataService::ExistingInTheGrid(const std::function<bool(const BubbleStateData&)>& predicate) const {
    return GetBubbleState(predicate) != nullptr;
}

std::vector<BoardIndex> CellsDataService::GetStuckCenterBubbles() const {
    return GetIndexes([this](BoardIndex index) {
        const InGameCellStateBase* cell = GetCell(index);
        return cell != nullptr && cell->IsAssignedToPc && GetBubble(index) != nullptr;
    });
}

std::vector<InGameCellStateBase*>
CellsDataService::GetCells(const std::function<bool(const InGameCellStateBase&)>& predicate) const {
    std::vector<InGameCellStateBase*> cells;
    for (std::int32_t x = 0; x < _gridSize.x; ++x) {
        for (std::int32_t y = 0; y < _gridSize.y; ++y) {
            InGameCellStateBase* cell = GetCell(BoardIndex{x, y});
            if (cell != nullptr && predicate(*cell)) {
                cells.push_back(cell);
            }
        }
    }
    return cells;
}

// The predicate also receives indexes that have no cell, so it must do its own null check, as
// GetStuckCenterBubbles does.
std::vector<BoardIndex> CellsDataService::GetIndexes(const std::function<bool(BoardIndex)>& predicate) const {
    std::vector<BoardIndex> indexes;
    for (std::int32_t x = 0; x < _gridSize.x; ++x) {
        for (std::int32_t y = 0; y < _gridSize.y; ++y) {
            if (predicate({x, y})) {
                indexes.emplace_back(x, y);
            }
        }
    }
    return indexes;
}

// With several matches, the one with the lowest x wins, and within that column the lowest y.
InGameCellStateBase*
CellsDataService::GetCell(const std::function<bool(const InGameCellStateBase&)>& predicate) const {
    for (std::int32_t x = 0; x < _gridSize.x; ++x) {
        for (std::int32_t y = 0; y < _gridSize.y; ++y) {
            InGameCellStateBase* cell = GetCell(BoardIndex{x, y});
            if (cell != nullptr && predicate(*cell)) {
                return cell;
            }
        }
    }
    return nullptr;
}

InGameCellStateBase* CellsDataService::GetCell(glm::vec2 position) const {
    return GetCell(PositionToBoardIndex(position));
}

// Gives the middle of the box around all bubble positions, not their average: bubbles at x 0, 0
// and 6 give 3, where an average would give 2.
glm::vec3 CellsDataService::GetGeometricCenterOfBubbles() const {
    // With no bubble on the board the board's own centre is the natural answer.
    if (_bubbles.empty()) {
        return glm::vec3{_centerBoardPosition, 0.0f};
    }
    // Starting from a real position, not from zero, keeps the origin from being drawn into the
    // box.
    glm::vec3 lowest = _bubbles.front()->StateData().Position;
    glm::vec3 highest = lowest;
    for (const BubbleViewBase* view : _bubbles) {
        lowest = glm::min(lowest, view->StateData().Position);
        highest = glm::max(highest, view->StateData().Position);
    }
    return (lowest + highest) * 0.5f;
}

} // namespace quillmoor
