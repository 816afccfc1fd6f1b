#pragma once

#include "core/BoardIndex.h"
#include "ingame/board/bubbles/BubbleStateData.h"

#include <utility>
#include <vector>

namespace quillmoor {

/// Bubbles that a search should see in cells where they do not stand (the loaded shot, while aiming).
using OverrideBubbles = std::vector<std::pair<BoardIndex, BubbleStateData*>>;

/// Finds match groups from a list of cells, and bubbles cut off from the fill region. Changes nothing.
class IExplosionsFinder {
public:
    virtual ~IExplosionsFinder() = default;

    /// Groups of three or more touching same-colour bubbles, in the order of their first cells; each
    /// group in depth-first order (right, up, left, down). Consumes `indexesToCheck` and empties
    /// `overrideBubbles` when given.
    virtual std::vector<std::vector<BoardIndex>> GetExplosionsByMatch(std::vector<BoardIndex>& indexesToCheck,
                                                                      OverrideBubbles* overrideBubbles) = 0;
    /// The cells whose bubble is an island, in cell scan order.
    virtual std::vector<BoardIndex> GetExplosionsByIslands() = 0;
};

} // namespace quillmoor
