#pragma once

#include "core/BoardIndex.h"
#include "core/BombType.h"

#include <vector>

namespace quillmoor {

/// The cells an exploding bomb of the given size takes with it, as the explosion engine explodes
/// them: they may lie outside the grid, a large bomb names some twice, and the bomb's own cell is
/// never among them. Throws std::invalid_argument for `NA` and for values outside the enumeration.
std::vector<BoardIndex> GetIndexesToExplodeByBombType(BombType bombType, BoardIndex bombIndex);

} // namespace quillmoor
