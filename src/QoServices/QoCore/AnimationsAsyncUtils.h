#pragma once

#include "engine/animation/ClipAnimation.h"
#include "engine/tasks/Task.h"

#include <string>

namespace QoCore {

/// Plays a clip and waits for its end.
struct AnimationsAsyncUtils {
    static constexpr int SAFE_EXTRA_FRAMES_FOR_ANIMATION_ASYNC = 3;

    /// Plays the named clip and completes after its length in scaled game time and three frames more.
    /// A missing component or clip, or a clip of no length, logs an error and completes at once.
    static quill::Task<> PlayAsync(quill::ComponentRef<quill::ClipAnimation> animation, std::string clipName);
};

} // namespace QoCore
