/*
 * Picks the camera shake values for a bomb size. The three getters pass their small, medium and
 * large fields to BySize, which chooses one by the enum value.
 */
#include "ingame/board/bubbles/BombsExplosionsViewSettings.h"

#include "engine/content/Record.h"
#include "engine/core/Log.h"

namespace quillmoor {

namespace {

/// The field of one bomb size among three, or 0 with the error for any other value.
template <class T>
T BySize(BombType bombType, T small, T medium, T large, quill::Log& log) {
    switch (bombType) {
    case BombType::SMALL:
        return small;
    case BombType::MEDUME:
        return medium;
    case BombType::LARGE:
        return large;
    case BombType::NA:
        break;
    }
    // NA and values outside the enum end here. A shake that asks for duration, strength and
    // vibrato of such a value logs three errors and gets zeros.
    log.Error("Not familiar with bomb type:{}", quill::EnumName(bombType));
    return T{};
}

} // namespace

float BombsExplosionsViewSettings::GetCameraShakeDuration(BombType bombType, quill::Log& log) const {
    return BySize(bombType, SmallBombExplosionCameraShakeDuration, MediumBombExplosionCameraShakeDuration,
                  LargeBombExplosionCameraShakeDuration, log);
}

float BombsExplosionsViewSettings::GetCameraShakeStrength(BombType bombType, quill::Log& log) const {
    return BySize(bombType, SmallBombExplosionCameraShakeStrength, MediumBombExplosionCameraShakeStrength,
                  LargeBombExplosionCameraShakeStrength, log);
}

int BombsExplosionsViewSettings::GetCameraShakeVibrato(BombType bombType, quill::Log& log) const {
    // T is deduced as int here and as float in the other two getters, so the three fields passed
    // must share one type.
    return BySize(bombType, SmallBombExplosionCameraShakeVibrato, MediumBombExplosionCameraShakeVibrato,
                  LargeBombExplosionCameraShakeVibrato, log);
}

} // namespace quillmoor
