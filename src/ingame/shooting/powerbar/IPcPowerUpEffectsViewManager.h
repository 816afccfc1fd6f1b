#pragma once

#include "core/PcType.h"

#include <glm/vec2.hpp>

namespace quillmoor {

/// Flies the power character's spark from a start point to the power-up bubble.
class IPcPowerUpEffectsViewManager {
public:
    virtual ~IPcPowerUpEffectsViewManager() = default;

    virtual void PlayPowerUpPsEffect(PcType pcType, glm::vec2 start, glm::vec2 powerUpBubblePosition) = 0;
};

} // namespace quillmoor
