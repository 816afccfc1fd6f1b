#pragma once

#include "engine/content/Record.h"

#include <boost/describe/class.hpp>

namespace quillmoor {

/// The tuning of the two bubble generators, the shooter's and the portals'; set by the designers.
struct BubblesGenerateSettings {
    /// The largest size of any number here. The generators multiply a few weights and multipliers
    /// together and sum the products over the colours in float, and the portals' pool holds one entry per
    /// unit of weight: below this bound every total stays finite and every pool small. The shipped
    /// values are below 10.
    static constexpr float MAX_MAGNITUDE = 10'000.0f;

    float WaitUntilChainReactionStartSecs = 0.0f;
    float MinUserMoveColorMissionWeightMultiplier = 0.0f;
    float MaxUserMoveColorMissionWeightMultiplier = 0.0f;
    int MatchableWeightMultiplier = 0;
    float NonGivenMissionColorMovesMultiplier = 0.0f;
    float MinUserMoveKeyBubbleNeighborsWeightMultiplier = 0.0f;
    float MaxUserMoveKeyBubbleNeighborsWeightMultiplier = 0.0f;
    float MinUserMoveBelowKeyBubbleWeightMultiplier = 0.0f;
    float MaxUserMoveBelowKeyBubbleWeightMultiplier = 0.0f;
    float NoMatchMissionColorWeightMultiplier = 0.0f;
    float SameAsExistingBubbleWeightToReduce = 0.0f;
    int AllowSameColorFromSamePortalEachSpawnsChances = 0;
    float SpawnMissionBubbleWeight = 0.0f;
    float MissingWeightMultiplier = 0.0f;
    float FlowersPercentageToBeInBoard = 0.0f;
    int BubblesToWaitBeforeSpawnFlowerFromTheSameIndex = 0;
    int BubblesToWaitBeforeSpawnFlower = 0;

    /// Refuses a number that is not finite or beyond `MAX_MAGNITUDE`, naming the file and the field: such
    /// a weight makes the weighted draws' totals overflow, so that every draw misses.
    void Check(const quill::DataPath& where) const;
};
BOOST_DESCRIBE_STRUCT(BubblesGenerateSettings, (),
                      (WaitUntilChainReactionStartSecs, MinUserMoveColorMissionWeightMultiplier,
                       MaxUserMoveColorMissionWeightMultiplier, MatchableWeightMultiplier,
                       NonGivenMissionColorMovesMultiplier, MinUserMoveKeyBubbleNeighborsWeightMultiplier,
                       MaxUserMoveKeyBubbleNeighborsWeightMultiplier,
                       MinUserMoveBelowKeyBubbleWeightMultiplier, MaxUserMoveBelowKeyBubbleWeightMultiplier,
                       NoMatchMissionColorWeightMultiplier, SameAsExistingBubbleWeightToReduce,
                       AllowSameColorFromSamePortalEachSpawnsChances, SpawnMissionBubbleWeight,
                       MissingWeightMultiplier, FlowersPercentageToBeInBoard,
                       BubblesToWaitBeforeSpawnFlowerFromTheSameIndex, BubblesToWaitBeforeSpawnFlower))

} // namespace quillmoor
