#pragma once

#include <boost/describe/class.hpp>

namespace quillmoor {

/// The tuning of the two bubble generators, the shooter's and the portals'; set by the designers.
struct BubblesGenerateSettings {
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
