/*
 * Checks a level against the rules of a playable board and stops at the first one broken. Bad
 * sizes are ruled out first, then CellGrid proves that the cell list covers the grid exactly, and
 * the cell checks that follow rely on both. CheckLevel keeps nothing between calls, while Add
 * remembers level numbers, so one validator has to see a whole folder to find a repeated number.
 * As only the first fault is thrown, the order of the checks decides which message the designer
 * reads.
 */
#include "core/LevelValidator.h"

#include "core/FillableCells.h"
#include "engine/content/DataValue.h"
#include "engine/content/Record.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace quillmoor {

namespace {

/// The level's cells by index, once the list is known to hold each cell exactly once.
class CellGrid {
public:
    // The slots point into `level.boardCellsStates`, so the level must outlive the grid and its
    // cell list must not change meanwhile. Both sizes must be above 0, which CheckLevel sees to
    // beforehand.
    CellGrid(const LevelData& level, std::string_view fileName) : _size(level.gridSize), _fileName(fileName) {
        _cells.assign(static_cast<std::size_t>(_size.x) * static_cast<std::size_t>(_size.y), nullptr);
        for (const CellSetupState& cell : level.boardCellsStates) {
            const BoardIndex at = cell.BoardIndex;
            // Tested before Slot, which would turn a negative coordinate into a huge index.
            if (!Contains(at)) {
                FailCell(at, fmt::format("lies outside the {} by {} grid", _size.x, _size.y));
            }
            const CellSetupState*& slot = _cells[Slot(at)];
            if (slot != nullptr) {
                FailCell(at, "is listed twice");
            }
            slot = &cell;
        }
        // With outside and repeated cells refused, a slot that is still null means a cell missing
        // from the list.
        for (std::int32_t x = 0; x < _size.x; ++x) {
            for (std::int32_t y = 0; y < _size.y; ++y) {
                if (_cells[Slot({x, y})] == nullptr) {
                    FailCell({x, y}, "has no record");
                }
            }
        }
    }

    bool Contains(BoardIndex at) const { return at.x >= 0 && at.y >= 0 && at.x < _size.x && at.y < _size.y; }
    /// The cell, or null outside the grid.
    const CellSetupState* At(BoardIndex at) const { return Contains(at) ? _cells[Slot(at)] : nullptr; }
    // False outside the grid too, so the rules below can ask about the neighbours of edge cells
    // without a bounds test.
    bool IsFill(BoardIndex at) const { return At(at) != nullptr && At(at)->FillCell; }

    [[noreturn]] void FailCell(BoardIndex at, std::string_view reason) const {
        throw quill::ContentError(fmt::format("{}: cell {}: {}", _fileName, at, reason));
    }

private:
    // Column by column: in a 4 by 3 grid, cell (2, 1) lands in slot 2 * 3 + 1 = 7. The cell must
    // lie inside the grid.
    std::size_t Slot(BoardIndex at) const {
        return static_cast<std::size_t>(at.x) * static_cast<std::size_t>(_size.y) +
               static_cast<std::size_t>(at.y);
    }

    BoardIndex _size;
    std::string_view _fileName;
    std::vector<const CellSetupState*> _cells;
};

bool IsHover(const CellSetupState& cell) {
    return cell.CellType != CellType::NORMAL;
}

void CheckCell(const CellGrid& grid, const FillableCellsGrid& fillable, const CellSetupState& cell) {
    const BoardIndex at = cell.BoardIndex;
    const BoardIndex above = at + BoardIndex::Up;
    if (cell.HoldingBubble && !cell.FillCell) {
        grid.FailCell(at, "holds a start bubble but is not a fill cell");
    }
    if (IsHover(cell) && !cell.FillCell) {
        grid.FailCell(at, "is a hover cell but not a fill cell");
    }
    if (cell.InsertorCell) {
        if (!cell.FillCell) {
            grid.FailCell(at, "is a portal but not a fill cell");
        }
        if (IsHover(cell)) {
            grid.FailCell(at, "is a portal on a hover cell");
        }
        if (grid.IsFill(above)) {
            grid.FailCell(at, "is a portal under a fill cell");
        }
    }
    // A hover cell in the bottom row is refused as well, since the place below it is outside the
    // grid.
    if (IsHover(cell) && !grid.IsFill(at + BoardIndex::Down)) {
        grid.FailCell(at, "is a hover cell with no fill cell below it");
    }
    // In the top row all three places above are outside the grid, so a fill cell there passes only
    // as a portal.
    if (cell.FillCell && !cell.InsertorCell) {
        const auto feedsDiagonally = [&](BoardIndex from) {
            // The fill test goes first, because At gives null outside the grid.
            return grid.IsFill(from) && !IsHover(*grid.At(from));
        };
        if (!grid.IsFill(above) && !feedsDiagonally(above + BoardIndex::Left) &&
            !feedsDiagonally(above + BoardIndex::Right)) {
            grid.FailCell(at,
                          "is a fill cell with no fill cell above it, straight or diagonally (a hover cell "
                          "does not count diagonally)");
        }
    }
    // The test before this looks one row up only, while `fillable` was computed from the whole
    // level. It comes last, so a cell with a more specific fault is reported for that one.
    if (cell.FillCell && !fillable[static_cast<std::size_t>(at.x)][static_cast<std::size_t>(at.y)]) {
        grid.FailCell(at, "is a fill cell that no portal can fill");
    }
}

void CheckMissions(const LevelData& level, std::string_view fileName) {
    const auto fail = [fileName](std::string_view reason) {
        throw quill::ContentError(fmt::format("{}: {}", fileName, reason));
    };
    const auto& elements = level.mission.missionElements;
    if (elements.empty()) {
        fail("has no mission; the panel needs at least one");
    }
    const bool hasLeafsCell =
        std::any_of(level.boardCellsStates.begin(), level.boardCellsStates.end(),
                    [](const CellSetupState& cell) { return cell.CellType == CellType::LEAFS_HOVER; });
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const MissionElementData& element = elements[i];
        const std::string name =
            element.type == MissionElementType::EXPLODE_COLOR
                ? fmt::format("mission {} (EXPLODE_COLOR {})", i + 1, quill::EnumName(element.color))
                : fmt::format("mission {} ({})", i + 1, quill::EnumName(element.type));
        if (element.type == MissionElementType::EXPLODE_ANY && elements.size() > 1) {
            fail(fmt::format("{} is shown only alone, and the level has {} missions", name, elements.size()));
        }
        if (element.amount <= 0) {
            fail(fmt::format("{} asks for {}; an amount must be above 0", name, element.amount));
        }
        if (element.type == MissionElementType::EXPLODE_COLOR &&
            std::find(level.AllowedBubbleColors.begin(), level.AllowedBubbleColors.end(), element.color) ==
                level.AllowedBubbleColors.end()) {
            fail(fmt::format("{} names a colour the level does not allow", name));
        }
        if (element.type == MissionElementType::COLLECT_LEAFS && !hasLeafsCell) {
            fail(fmt::format("{} in a level without leafs cells", name));
        }
    }
    // Runs after the loop, so a level with four missions, one of them with amount 0, is refused
    // for the amount and not for the count.
    if (elements.size() > LevelValidator::MAX_SHOWN_MISSIONS) {
        fail(fmt::format("has {} missions; the panel shows at most {}", elements.size(),
                         LevelValidator::MAX_SHOWN_MISSIONS));
    }
    if (level.mission.movesCount <= 0) {
        fail(fmt::format("the move budget is {}; it must be above 0", level.mission.movesCount));
    }
}

} // namespace

void LevelValidator::CheckLevel(const LevelData& level, std::string_view fileName) {
    const auto fail = [fileName](std::string_view reason) {
        throw quill::ContentError(fmt::format("{}: {}", fileName, reason));
    };
    if (level.levelNumber < 1) {
        fail(fmt::format("has the level number {}; levels are counted from 1", level.levelNumber));
    }
    const BoardIndex size = level.gridSize;
    // Zero and negative sizes must be out before CellGrid is built, as it casts them to unsigned
    // to size its table.
    if (size.x <= 0 || size.y <= 0) {
        fail(fmt::format("the grid is {} by {} cells; it needs a column and a row at least", size.x, size.y));
    }
    const double diagonal = std::hypot(static_cast<double>(size.x), static_cast<double>(size.y));
    // A 16 by 16 grid measures about 22.6 and passes; 17 by 16 measures about 23.3 and is refused.
    if (diagonal > MAX_GRID_DIAGONAL_CELLS) {
        fail(fmt::format("the {} by {} grid is {:.1f} cells corner to corner; at most {} fit", size.x, size.y,
                         diagonal, MAX_GRID_DIAGONAL_CELLS));
    }
    // Once this exists, each index within the size has a cell, so the loop below can dereference
    // At without a null test.
    const CellGrid grid{level, fileName};

    if (level.Pc == PcType::NONE) {
        fail("has no power character (pc NONE)");
    }
    if (std::none_of(level.boardCellsStates.begin(), level.boardCellsStates.end(),
                     [](const CellSetupState& cell) { return cell.IsAssignedToPc; })) {
        fail("has no shooter cell (no cell belongs to the power character's area)");
    }

    const FillableCellsGrid fillable = ComputeFillableCells(level);
    for (std::int32_t x = 0; x < size.x; ++x) {
        for (std::int32_t y = 0; y < size.y; ++y) {
            CheckCell(grid, fillable, *grid.At({x, y}));
        }
    }

    // Counts distinct real colours: a list of five entries with one repeat and one NA counts as
    // three and is refused.
    std::vector<BubbleColor> colors;
    for (BubbleColor color : level.AllowedBubbleColors) {
        if (color != BubbleColor::NA && std::find(colors.begin(), colors.end(), color) == colors.end()) {
            colors.push_back(color);
        }
    }
    if (colors.size() < MIN_ALLOWED_COLORS) {
        fail(fmt::format("allows {} colours; a level needs at least {}, or the bubbles that fall in keep "
                         "completing matches",
                         colors.size(), MIN_ALLOWED_COLORS));
    }
    CheckMissions(level, fileName);
}

void LevelValidator::Add(const LevelData& level, std::string_view fileName) {
    // A level that fails here leaves its number free, as it never reaches the seen ones.
    CheckLevel(level, fileName);
    const auto earlier = std::find_if(
        _seen.begin(), _seen.end(), [&](const Seen& seen) { return seen.levelNumber == level.levelNumber; });
    if (earlier != _seen.end()) {
        throw quill::ContentError(fmt::format("{}: level number {} is taken by {} already", fileName,
                                              level.levelNumber, earlier->fileName));
    }
    // Stores its own copy of the name, so the caller's view need only last for this call.
    _seen.push_back({level.levelNumber, std::string{fileName}});
}

} // namespace quillmoor
