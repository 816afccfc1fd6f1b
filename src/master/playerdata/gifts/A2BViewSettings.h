#pragma once

#include "core/SkuType.h"
#include "engine/core/Log.h"
#include "master/playerdata/economy/AmountedSku.h"

#include <boost/describe.hpp>
#include <glm/glm.hpp>

namespace quillmoor {

/// The designer-set look and pace of every flight of the game: exploded bubbles and leafs to the
/// mission panel, remaining moves to bombs, matches to the power bar, and rewards to their bars.
/// Durations are in seconds, sizes in world units, the reward speed in world units per second.
struct A2BViewSettings {
    float ExplosionToMissionDurationSeconds = 0.0f;
    glm::vec2 ExplosionToExplodeAnyMissionEndTargetSize{0.0f};
    glm::vec2 ExplosionToExplodeAnyMissionStartSize{0.0f};
    glm::vec2 LeafsToMissionStartSize{0.0f};
    glm::vec2 LevelToBombParticleSize{0.0f};
    float LevelToBombDurationSeconds = 0.0f;
    float RewardSkuToInventorySpeed = 0.0f;
    /// Coins per flying coin sprite.
    int CoinsRewardParticlesDenominator = 0;
    int MaximumCoinsRewardParticles = 0;
    glm::vec2 CoinsRewardSize{0.0f};
    glm::vec2 LifeRewardSize{0.0f};
    glm::vec2 BoostColumnRewardSize{0.0f};
    glm::vec2 BoostLineRewardSize{0.0f};
    glm::vec2 BoostRemoveCellRewardSize{0.0f};
    glm::vec2 BoostFillPowerUpRewardSize{0.0f};
    float MatchesToPowerBarDurationSeconds = 0.0f;

    /// Sprites of a reward's flight: one per `CoinsRewardParticlesDenominator` coins, at most
    /// `MaximumCoinsRewardParticles`; one for lives or a boost, whatever the amount; none, with an error,
    /// for any other kind.
    int RewardParticlesCount(const AmountedSku& reward, quill::Log& log) const;
    /// The sprite size of a reward's flight; zero, with an error, for a kind that does not fly.
    glm::vec2 RewardSize(SkuType type, quill::Log& log) const;
};
BOOST_DESCRIBE_STRUCT(A2BViewSettings, (),
                      (ExplosionToMissionDurationSeconds, ExplosionToExplodeAnyMissionEndTargetSize,
                       ExplosionToExplodeAnyMissionStartSize, LeafsToMissionStartSize,
                       LevelToBombParticleSize, LevelToBombDurationSeconds, RewardSkuToInventorySpeed,
                       CoinsRewardParticlesDenominator, MaximumCoinsRewardParticles, CoinsRewardSize,
                       LifeRewardSize, BoostColumnRewardSize, BoostLineRewardSize, BoostRemoveCellRewardSize,
                       BoostFillPowerUpRewardSize, MatchesToPowerBarDurationSeconds))

} // namespace quillmoor
