#include "ingame/boosts/PlayRewardInGameBoostCommandAsync.h"

#include "engine/tasks/Waits.h"

#include <chrono>

namespace quillmoor {

quill::Task<> PlayRewardInGameBoostCommandAsync::ExecuteAsync() {
    if (std::optional<QoA2BService::A2BTargetRef> target = _bar->GetA2BTargetPosition(_boost)) {
        QoA2BService::A2BData flight{std::move(*target), FLIGHT_START_WORLD_POSITION, 1, FLIGHT_SIZE};
        flight.SetSprite(_skusSprites->GetSprite(_boosts->GetSkuType(_boost)))
            .SetTargetSize(FLIGHT_TARGET_SIZE)
            .SetEffectType(QoA2BService::A2BEffectType::BUBBLE_MOVE_FAST)
            .SetDurationSec(A2_B_DURATION_SECONDS);
        // The flight runs in the flights' own scope and lands even if this level is left.
        (void)_a2B->PlayAsync(std::move(flight));
        co_await quill::Delay(std::chrono::milliseconds{DELAY_BETWEEN_A2_B_TO_BUTTON_ANIMATION_MILLISECONDS});
    }
    _bar->UpdateBoostButton(_boost);
}

} // namespace quillmoor
