/*
 * Computes the coins for a won level as a base amount for its difficulty plus a share for each
 * exploded element. GetReward takes the base from a constant table through DifficultyCoins, adds
 * the share and rounds the sum once. Nothing is stored or credited here; the caller receives the
 * reward as a list.
 */
#include "master/playerdata/economy/WinLevelRewardProviderService.h"

#include "engine/content/Record.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace quillmoor {

namespace {
using Provider = WinLevelRewardProviderService;
constexpr std::array<std::pair<LevelDifficultyType, int>, 5> DIFFICULTY_COINS{{
    {LevelDifficultyType::SIMPLE, Provider::SIMPLE_LEVEL_REWARD_COINS_AMOUNT},
    {LevelDifficultyType::LOW, Provider::LOW_LEVEL_REWARD_COINS_AMOUNT},
    {LevelDifficultyType::MEDUME, Provider::MEDIUM_LEVEL_REWARD_COINS_AMOUNT},
    {LevelDifficultyType::HIGH, Provider::HIGH_LEVEL_REWARD_COINS_AMOUNT},
    {LevelDifficultyType::EXTREME, Provider::EXTREME_LEVEL_REWARD_COINS_AMOUNT},
}};
} // namespace

// An unlisted difficulty is logged and counts as 0, so the level still pays the share for its
// exploded elements.
int WinLevelRewardProviderService::DifficultyCoins(LevelDifficultyType difficulty) {
    const auto found = std::find_if(DIFFICULTY_COINS.begin(), DIFFICULTY_COINS.end(),
                                    [difficulty](const auto& row) { return row.first == difficulty; });
    if (found == DIFFICULTY_COINS.end()) {
        _log->Error("Not familiar with level difficulty {}.", quill::EnumName(difficulty));
        return 0;
    }
    return found->second;
}

std::vector<AmountedSku> WinLevelRewardProviderService::GetReward(LevelDifficultyType difficulty,
                                                                  int explodedElements) {
    // In single precision, so that the win popup and the main screen, which both compute it, agree.
    const float coins = static_cast<float>(explodedElements) * COINS_PER_EXPLOSION +
                        static_cast<float>(DifficultyCoins(difficulty));
    // Rounding up the sum, not the share alone, turns any fraction into a full coin: EXTREME with
    // 45 elements gives 1.35 + 20 = 21.35, so 22 coins.
    return {AmountedSku{SkuType::COIN, std::ceil(coins)}};
}

} // namespace quillmoor
