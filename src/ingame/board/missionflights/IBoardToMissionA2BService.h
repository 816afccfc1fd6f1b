#pragma once

#include "ingame/board/bubbles/BubbleStateData.h"

#include <glm/vec2.hpp>

namespace quillmoor {

/// Flies a copy of an exploded bubble, or a collected leaf, to the mission element it counts for; the
/// element's shown number changes when it lands. Only while the level is being played.
class IBoardToMissionA2BService {
public:
    virtual ~IBoardToMissionA2BService() = default;
    virtual void PlayBubbleExplosionToMissionA2B(const BubbleStateData& bubble) = 0;
    virtual void PlayLeafsCollectionToMissionA2B(glm::vec2 hoverCellPosition) = 0;
};

} // namespace quillmoor
