#pragma once

#include "core/BoardIndex.h"
#include "ingame/board/bubbles/BubbleStateData.h"

#include <glm/vec2.hpp>
#include <vector>

namespace quillmoor {

/// The cells that each power-up bubble reaches from a position on the board, for its shot and for the
/// marks shown while aiming. Changes nothing.
class IPowerUpBubblesCalculationService {
public:
    virtual ~IPowerUpBubblesCalculationService() = default;

    /// The cells of every board bubble closer than the ice radius to the point, in board-list order.
    virtual std::vector<BoardIndex> GetBubblesToExplodeByIcePowerUp(glm::vec2 iceBubblePosition) const = 0;
    /// In cell scan order, every cell whose bubble is like the first one: every key for a key, every bomb
    /// for a bomb, every bubble of its colour for a normal one. Empty for none or another type.
    virtual std::vector<BoardIndex>
    GetBubblesToExplodeByColorPowerUp(const BubbleStateData* firstBubbleToMeet) const = 0;
    /// The nine cells of the block around the cell under the point, centre first, inside the grid or not.
    virtual std::vector<BoardIndex> GetBubblesToExplodeByFirePowerUp(glm::vec2 fireBubblePosition) const = 0;
};

} // namespace quillmoor
