/*
 * Works out the won level's reward again to learn how many coins to show, flies them and waits for
 * the flight, then refreshes the bars. With no win data or no coin entry it logs an error and goes
 * straight to the refresh.
 */
#include "mainscreen/entry/PlayRewardUserAfterWinLevelCommandAsync.h"

#include <algorithm>

namespace quillmoor {

quill::Task<> PlayRewardUserAfterWinLevelCommandAsync::ExecuteAsync() {
    std::vector<AmountedSku> reward;
    if (_winLevelData) {
        reward = _winReward->GetReward(_winLevelData->LevelData.difficulty, _winLevelData->ExplodedElements);
    }
    const auto coins = std::find_if(reward.begin(), reward.end(),
                                    [](const AmountedSku& sku) { return sku.SkuType == SkuType::COIN; });
    if (coins == reward.end()) {
        _log->Error("Coins reward is null");
    } else {
        QoA2BService::A2BTargetRef target = _upperBars->GetA2BTarget(UpperBarType::COINS);
        const glm::vec2 start{_buttons->StartLevelButtonPosition()};
        const QoA2BService::IA2BTarget* landing = target.Get();
        // With no landing target the end equals the start, so the distance, and with it the flight
        // time, is zero.
        const glm::vec2 end = landing != nullptr ? glm::vec2{landing->TargetPosition()} : start;
        const A2BViewSettings& settings = *_a2bViewSettings;
        // Takes over the target, which is why its position is read beforehand.
        QoA2BService::A2BData flight{std::move(target), start, settings.RewardParticlesCount(*coins, *_log),
                                     settings.CoinsRewardSize};
        // The duration is distance over speed: 600 units at a speed of 300 take 2 seconds.
        flight.SetSprite(_skusSprites->GetSprite(SkuType::COIN))
            .SetShouldJump(true)
            .SetTargetSize(glm::vec2{0.0f})
            .SetDurationSec(glm::length(end - start) / settings.RewardSkuToInventorySpeed);
        _audio->Play(SoundNameType::A_2_B_COINS_SOUND);
        co_await _a2b->PlayAsync(std::move(flight));
    }
    _upperBars->UpdateBars();
}

} // namespace quillmoor
