/*
 * Renders the board as text and checks that it has come to rest in a consistent state. The check
 * runs in two passes: bubbles are first compared with the cells they claim and counted per cell,
 * then the cells are examined using those counts, and finally the game's own search for islands is
 * consulted. It is meant for a settled board, since a bubble still in motion is itself reported.
 */
#include "players/BoardInspector.h"

#include "engine/injection/Container.h"
#include "ingame/board/cells/ICellsDataProvider.h"
#include "ingame/board/explosions/IExplosionsFinder.h"
#include "ingame/board/gravity/ISettledBoardService.h"

#include <cmath>

#include <fmt/format.h>

namespace quillmoor::playtest {

namespace {

/// How far a bubble at rest may stand from its cell's centre, in world units.
constexpr float CENTRE_TOLERANCE = 1e-4f;

} // namespace

// Keys and bombs are matched before colour, so their colour never shows; other types appear by
// colour alone. A bomb's digit is its enum value plus one, so value 0 prints '1'. The order of
// `COLOR_LETTERS` must follow the colour enum: value 2 prints 'B', and 6 or above falls through to
// '?'.
char BubbleLetter(const BubbleStateData* bubble) {
    static constexpr std::string_view COLOR_LETTERS = "GPBYVO";
    if (bubble == nullptr) {
        return '.';
    }
    switch (bubble->Type) {
    case BubbleType::KEY:
        return 'K';
    case BubbleType::BOMB:
        return static_cast<char>('1' + static_cast<int>(bubble->BombType));
    default: {
        const auto color = static_cast<std::size_t>(bubble->Color);
        return color < COLOR_LETTERS.size() ? COLOR_LETTERS[color] : '?';
    }
    }
}

// The highest `y` comes first, so printing the strings in order shows the board upright. On a grid
// 3 wide and 2 high, the first string holds y = 1 and the second y = 0, each three letters long.
std::vector<std::string> BoardRows(const ICellsDataProvider& cells) {
    const BoardIndex size = cells.GridSize();
    std::vector<std::string> rows;
    for (int y = size.y - 1; y >= 0; --y) {
        std::string row;
        for (int x = 0; x < size.x; ++x) {
            row += BubbleLetter(cells.GetBubbleState(BoardIndex{x, y}));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// Problems are collected rather than stopping at the first, and one bubble can add several lines.
// An empty result means that none of these checks failed.
std::vector<std::string> BrokenInvariants(quill::Container& inGame) {
    std::vector<std::string> broken;
    const auto& cells = inGame.Resolve<ICellsDataProvider>();
    const auto& settled = inGame.Resolve<ISettledBoardService>();
    const BoardIndex size = cells.GridSize();
    // Cells are counted column by column, as the board scans them.
    std::vector<int> bubblesPerCell(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y), 0);
    // With 10 rows, the index {2, 3} maps to 2 * 10 + 3 = 23. The mapping is only valid for
    // indices inside the grid.
    const auto slot = [&size](BoardIndex index) {
        return static_cast<std::size_t>(index.x) * static_cast<std::size_t>(size.y) +
               static_cast<std::size_t>(index.y);
    };
    for (BubbleStateData* bubble : cells.GetBubblesStates([](const BubbleStateData&) { return true; })) {
        const BoardIndex index = cells.GetBubbleIndex(*bubble);
        if (!cells.IsIndexValid(index)) {
            broken.push_back(fmt::format("a board bubble outside the grid at {}", index));
            // Skipping the rest is required here: an index outside the grid would write beyond
            // `bubblesPerCell`.
            continue;
        }
        ++bubblesPerCell[slot(index)];
        const glm::vec2 centre = cells.BoardIndexToPosition(index);
        // The tolerance applies to each axis separately: an offset of 0.00005 passes, 0.0002 is
        // reported.
        if (std::abs(bubble->Position.x - centre.x) > CENTRE_TOLERANCE ||
            std::abs(bubble->Position.y - centre.y) > CENTRE_TOLERANCE) {
            broken.push_back(fmt::format("the bubble in {} is off its centre", index));
        }
        if (bubble->IsMoving || bubble->IsExploding || bubble->IsMovingInitiate) {
            broken.push_back(fmt::format("the bubble in {} is still moving or exploding", index));
        }
        // The link must hold both ways. If two bubbles claim one cell, it can point back to only
        // one of them, so such a cell gives this line as well as the count below.
        if (cells.GetCell(index)->Bubble != bubble) {
            broken.push_back(fmt::format("the bubble in {} is not registered there", index));
        }
    }
    for (InGameCellStateBase* cell : cells.GetCells([](const InGameCellStateBase&) { return true; })) {
        const int count = bubblesPerCell[slot(cell->Index)];
        if (count > 1) {
            broken.push_back(fmt::format("{} bubbles in {}", count, cell->Index));
        }
        if (cell->ComingBubble != nullptr) {
            broken.push_back(fmt::format("{} is still reserved", cell->Index));
        }
        if (cell->IsPortalCellRequiredBubble) {
            broken.push_back(fmt::format("the portal {} still waits for a bubble", cell->Index));
        }
        // Emptiness is judged by the bubbles' own indices, not by the cell's pointer. An empty
        // normal cell is accepted as long as the settling rules say that nothing can fill it.
        if (count == 0 && cell->CellType == CellType::NORMAL && settled.CanCellGetFilled(*cell)) {
            broken.push_back(fmt::format("{} is a hole that gravity can fill", cell->Index));
        }
    }
    for (const BoardIndex island : inGame.Resolve<IExplosionsFinder>().GetExplosionsByIslands()) {
        broken.push_back(fmt::format("an island at {}", island));
    }
    return broken;
}

} // namespace quillmoor::playtest
