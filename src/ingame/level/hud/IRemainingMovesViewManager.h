/*
 * Lets callers refresh the shown count from the game or put a given number in its place, and gives
 * them positions for tooltips and flights.
 */
#pragma once

#include "ingame/level/hud/IMissionPanelView.h"

#include <glm/vec2.hpp>

namespace quillmoor {

/// The moves counter of the in-game screen.
class IRemainingMovesViewManager {
public:
    virtual ~IRemainingMovesViewManager() = default;
    virtual glm::vec2 MovesTutorialTooltipPosition() const = 0;
    virtual glm::vec2 MovesToBombA2BStartPosition() const = 0;
    virtual void UpdateRemainingMovesCount() = 0;
    virtual void ForceSetRemainingMovesCount(int count) = 0;
    virtual RectCorners GetMissionRectCorners() const = 0;
};

} // namespace quillmoor
