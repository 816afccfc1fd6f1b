/*
 * Grants the listed items in order, sending unlimited-life minutes to the life state and the rest
 * to the inventory.
 */
#include "master/playerdata/economy/RewardSkusCommand.h"

#include <chrono>

namespace quillmoor {

void RewardSkusCommand::Execute() {
    for (const AmountedSku& sku : _skus) {
        if (sku.SkuType == SkuType::UNLIMITED_LIFE_MINUTES) {
            ExtendUnlimitedLives(sku.Amount);
        } else {
            _inventory->AddSku(sku.SkuType, sku.Amount);
        }
    }
    // One sync after the loop covers every inventory addition, while the life state syncs at each
    // extension.
    _inventory->Sync();
}

void RewardSkusCommand::ExtendUnlimitedLives(float minutes) {
    // A running period grows from its end; otherwise a new one starts now.
    const auto from = _life->HasInfinityLife() ? _life->EndTimeForInfinityLife : _clock->UtcNow();
    // Counting minutes in double keeps fractions, so 0.5 adds 30 seconds before rounding to the
    // clock's tick.
    const std::chrono::duration<double, std::ratio<60>> extension{minutes};
    _life->SetEndTimeForInfinityLife(from +
                                     std::chrono::round<std::chrono::system_clock::duration>(extension));
    _life->Sync();
}

} // namespace quillmoor
