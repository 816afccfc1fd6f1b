#pragma once

#include "ingame/board/explosions/ExplosionTrigger.h"

#include <optional>
#include <string_view>

namespace quill {
class Log;
}

namespace quillmoor {

/// How long each explosion animation of a normal or key bubble lasts, in milliseconds.
struct BubbleExplosionDurations {
    int fire = 0;
    int ice = 0;
    int colorDestroyer = 0;
    int match = 0;
};

/// What a normal or key bubble plays when it explodes: the animator trigger (none for a bomb's blast,
/// which plays its own), whether the bubble's sprite goes at once, and the animation's length.
struct BubbleExplosionAnimation {
    std::optional<std::string_view> trigger;
    bool hidesSpriteAtOnce = false;
    int durationMilliseconds = 0;

    /// The animation of a trigger; an unknown trigger logs once for its animation and once for its
    /// length, and plays nothing for no time.
    static BubbleExplosionAnimation For(ExplosionTrigger explosionTrigger,
                                        const BubbleExplosionDurations& durations, quill::Log& log);
};

} // namespace quillmoor
