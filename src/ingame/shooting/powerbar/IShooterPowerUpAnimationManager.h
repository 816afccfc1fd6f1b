#pragma once

#include "engine/tasks/Task.h"

namespace quillmoor {

/// The shooter's part of the power-up reward: a camera shake and the power character's burst over the barrel.
class IShooterPowerUpAnimationManager {
public:
    virtual ~IShooterPowerUpAnimationManager() = default;

    /// Shakes the camera without waiting for it and plays the reward clip; completes when the clip ends.
    virtual quill::TaskHandle<> PlayPowerUpAnimation() = 0;
};

} // namespace quillmoor
