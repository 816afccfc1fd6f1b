#pragma once

#include "core/BombType.h"

#include <boost/describe.hpp>

namespace quill {
class Log;
}

namespace quillmoor {

/// How hard the camera shakes when a bomb of each size goes off.
struct BombsExplosionsViewSettings {
    float SmallBombExplosionCameraShakeDuration = 0.0f; // seconds
    float SmallBombExplosionCameraShakeStrength = 0.0f;
    int SmallBombExplosionCameraShakeVibrato = 0;
    float MediumBombExplosionCameraShakeDuration = 0.0f; // seconds
    float MediumBombExplosionCameraShakeStrength = 0.0f;
    int MediumBombExplosionCameraShakeVibrato = 0;
    float LargeBombExplosionCameraShakeDuration = 0.0f; // seconds
    float LargeBombExplosionCameraShakeStrength = 0.0f;
    int LargeBombExplosionCameraShakeVibrato = 0;

    /// Each lookup gives the field of the bomb's size; another value logs its error and gives 0.
    float GetCameraShakeDuration(BombType bombType, quill::Log& log) const;
    float GetCameraShakeStrength(BombType bombType, quill::Log& log) const;
    int GetCameraShakeVibrato(BombType bombType, quill::Log& log) const;
};
BOOST_DESCRIBE_STRUCT(BombsExplosionsViewSettings, (),
                      (SmallBombExplosionCameraShakeDuration, SmallBombExplosionCameraShakeStrength,
                       SmallBombExplosionCameraShakeVibrato, MediumBombExplosionCameraShakeDuration,
                       MediumBombExplosionCameraShakeStrength, MediumBombExplosionCameraShakeVibrato,
                       LargeBombExplosionCameraShakeDuration, LargeBombExplosionCameraShakeStrength,
                       LargeBombExplosionCameraShakeVibrato))

} // namespace quillmoor
