#pragma once

#include "engine/tasks/Task.h"

#include <functional>

namespace quillmoor {

/// The shooter's reward for a full power bar. With every input locked it draws the bar emptying,
/// plays the avatar's and the shooter's power-up animations, waits the authored delay and then, once
/// the barrel holds a loaded bubble with no shot, swap or refill running, hides the bar's icon and
/// has the shooter load the power-up bubble. A reward that comes while the barrel is empty or busy
/// therefore waits instead of losing the power-up.
class IPcPowerUpRewardService {
public:
    virtual ~IPcPowerUpRewardService() = default;

    /// Starts the reward in the scene's scope. `loadPowerUpBubble` replaces the loaded bubble by the
    /// power-up bubble; it is called once, on a loaded idle barrel.
    virtual quill::TaskHandle<> PlayRewardAsync(std::function<void()> loadPowerUpBubble,
                                                int delayFromAnimationToRewardMilliseconds) = 0;
};

} // namespace quillmoor
