#pragma once

#include "core/BoardIndex.h"
#include "ingame/board/bubbles/BubbleStateData.h"

#include <boost/describe/enum.hpp>
#include <cstdint>
#include <glm/vec3.hpp>

namespace quillmoor {

class InGameHoverCellState;

/// The side by which a point lies outside the grid.
enum class BoardLimitType : std::int32_t { NONE = 0, LEFT = 1, UP = 2, RIGHT = 3, DOWN = 4 };
BOOST_DESCRIBE_ENUM(BoardLimitType, NONE, LEFT, UP, RIGHT, DOWN)

/// Questions about the board that gravity, the shot, the match search and the prediction share.
class IBoardCalculationsService {
public:
    virtual ~IBoardCalculationsService() = default;

    /// Tested left, right, down, up: beyond a corner, left or right wins.
    virtual BoardLimitType IsOutOfBoard(glm::vec3 position) const = 0;
    /// Outside the grid or not a fill cell.
    virtual bool IsCellBlockGravity(BoardIndex index) const = 0;
    /// The bubble's cell below, or a diagonal one, is predicted to need a bubble.
    virtual bool WillBubbleFallSoon(const BubbleStateData& bubbleState) const = 0;
    /// A free fill cell that a falling bubble may enter now.
    virtual bool IsCellCurrentlyAllowBubbleFallThrough(BoardIndex index) const = 0;
};

/// Whether a stack of hover cells lets bubbles pass: only while the cell it lands in is free.
class IHoverCellsCalculationService {
public:
    virtual ~IHoverCellsCalculationService() = default;
    virtual bool IsHoverCellIsOpenToHover(const InGameHoverCellState& state) const = 0;
};

} // namespace quillmoor
