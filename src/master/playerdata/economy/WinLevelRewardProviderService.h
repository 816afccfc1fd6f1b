#pragma once

#include "core/LevelDifficultyType.h"
#include "engine/core/Log.h"
#include "engine/injection/Container.h"
#include "master/playerdata/economy/AmountedSku.h"

#include <vector>

namespace quillmoor {

/// How many coins a won level pays.
class IWinLevelRewardProviderService {
public:
    virtual ~IWinLevelRewardProviderService() = default;
    /// One `COIN` entry: the difficulty's coins plus a share of the elements exploded, rounded up.
    virtual std::vector<AmountedSku> GetReward(LevelDifficultyType difficulty, int explodedElements) = 0;
};

/// Pays harder levels more, and a little more for every element the player exploded.
class WinLevelRewardProviderService final : public IWinLevelRewardProviderService {
public:
    static constexpr int SIMPLE_LEVEL_REWARD_COINS_AMOUNT = 10;
    static constexpr int LOW_LEVEL_REWARD_COINS_AMOUNT = 10;
    static constexpr int MEDIUM_LEVEL_REWARD_COINS_AMOUNT = 10;
    static constexpr int HIGH_LEVEL_REWARD_COINS_AMOUNT = 15;
    static constexpr int EXTREME_LEVEL_REWARD_COINS_AMOUNT = 20;
    static constexpr float COINS_PER_EXPLOSION = 0.03f;

    explicit WinLevelRewardProviderService(quill::Injector& in) : _log(in) {}

    std::vector<AmountedSku> GetReward(LevelDifficultyType difficulty, int explodedElements) override;

private:
    int DifficultyCoins(LevelDifficultyType difficulty);

    quill::Injected<quill::Log> _log;
};

} // namespace quillmoor
