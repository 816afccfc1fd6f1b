/*
 * Builds the list of cells a bomb takes with it by adding fixed offset tables to the bomb's own
 * cell. The tables are appended from the nearest ring outward, and ExplosionsActionsService
 * explodes the cells in that same order. Nothing is clipped to the board here, so the caller has
 * to cope with cells that do not exist.
 */
#include "ingame/board/explosions/BombAreas.h"

#include "engine/content/Record.h"

#include <array>
#include <span>
#include <stdexcept>

namespace quillmoor {
namespace {

constexpr std::array<BoardIndex, 4> CROSS{{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}};
constexpr std::array<BoardIndex, 4> CORNERS{{{1, 1}, {1, -1}, {-1, -1}, {-1, 1}}};
// The border of the 5 x 5 square without its corners: those four cells stand outside every area.
constexpr std::array<BoardIndex, 12> RING_OF_TWO{{{-1, 2},
                                                  {0, 2},
                                                  {1, 2},
                                                  {2, 1},
                                                  {2, 0},
                                                  {2, -1},
                                                  {1, -2},
                                                  {0, -2},
                                                  {-1, -2},
                                                  {-2, -1},
                                                  {-2, 0},
                                                  {-2, 1}}};
// The whole border of the 7 x 7 square, this time with its corners.
constexpr std::array<BoardIndex, 24> RING_OF_THREE{
    {{2, -3}, {1, -3}, {0, -3}, {-1, -3}, {-2, -3}, {-3, -3}, {-3, -2}, {-3, -1},
     {-3, 0}, {-3, 1}, {-3, 2}, {-3, 3},  {-2, 3},  {-1, 3},  {0, 3},   {1, 3},
     {2, 3},  {3, 3},  {3, 2},  {3, 1},   {3, 0},   {3, -1},  {3, -2},  {3, -3}}};

// Adds to the end and neither filters nor removes repeats. With centre (4, 4), the offset (-1, 0)
// gives the cell (3, 4).
void Append(std::vector<BoardIndex>& area, BoardIndex centre, std::span<const BoardIndex> offsets) {
    for (const BoardIndex offset : offsets) {
        area.push_back(centre + offset);
    }
}

} // namespace

std::vector<BoardIndex> GetIndexesToExplodeByBombType(BombType bombType, BoardIndex bombIndex) {
    if (bombType == BombType::NA) {
        throw std::invalid_argument("BombType == NA");
    }
    if (bombType != BombType::SMALL && bombType != BombType::MEDUME && bombType != BombType::LARGE) {
        throw std::invalid_argument("Not familiar with bombType: " + quill::EnumName(bombType));
    }
    // A small bomb lists 4 + 4 = 8 cells and a medium one 8 + 12 = 20. A large one lists 20 + 12 +
    // 24 = 56 entries, of which 44 are different cells.
    std::vector<BoardIndex> area;
    Append(area, bombIndex, CROSS);
    Append(area, bombIndex, CORNERS);
    if (bombType == BombType::MEDUME || bombType == BombType::LARGE) {
        Append(area, bombIndex, RING_OF_TWO);
    }
    if (bombType == BombType::LARGE) {
        // The large ring starts with the ring of two again; the repeats find their bubbles exploding already.
        Append(area, bombIndex, RING_OF_TWO);
        Append(area, bombIndex, RING_OF_THREE);
    }
    return area;
}

} // namespace quillmoor
