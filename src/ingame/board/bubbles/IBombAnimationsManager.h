#pragma once

#include "core/BombType.h"

#include <glm/vec3.hpp>

namespace quillmoor {

/// Plays a bomb's blast at a point of the board, with its sound.
class IBombAnimationsManager {
public:
    virtual ~IBombAnimationsManager() = default;
    virtual void PlayBombAnimation(glm::vec3 position, BombType bombType) = 0;
};

} // namespace quillmoor
