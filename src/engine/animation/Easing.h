#pragma once

#include <boost/describe/enum.hpp>

namespace quill {

/// The shape of an animation's progress over its span, named in content by these names.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};
BOOST_DESCRIBE_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic,
                    InOutCubic, InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo,
                    InOutExpo, InCirc, OutCirc, InOutCirc, InBack, OutBack, InOutBack, InElastic, OutElastic,
                    InOutElastic, InBounce, OutBounce, InOutBounce)

/// The eased progress at `t` in [0, 1]: exactly 0 at the start and 1 at the end; back and elastic
/// shapes leave [0, 1] in between. `t` outside [0, 1] is clamped.
float Evaluate(Ease ease, float t);

/// Progress through a span in [0, 1]. Frame deltas arrive as floats whose sum misses an exact span
/// by rounding; anything within the engine clock's resolution (a microsecond) of the end counts as the end.
float Progress(double elapsedSeconds, double spanSeconds);

} // namespace quill
