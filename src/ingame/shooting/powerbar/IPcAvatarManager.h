#pragma once

#include "core/PcType.h"
#include "engine/tasks/Task.h"

#include <glm/vec2.hpp>

namespace quillmoor {

/// The level's power character in the mission panel's round avatar frame.
class IPcAvatarManager {
public:
    virtual ~IPcAvatarManager() = default;

    /// World position of the active avatar; the power-up tutorial points at it.
    virtual glm::vec2 PcAvatarPosition() const = 0;
    /// Called once by the level set-up: makes the avatar of `pcType` and fits it into the panel's frame.
    virtual void Init(PcType pcType) = 0;
    /// The avatar's part of the power-up reward; the reward waits for it.
    virtual quill::TaskHandle<> PlayPowerUpAnimation(glm::vec2 powerUpBubblePosition) = 0;
};

} // namespace quillmoor
