#pragma once

#include <boost/describe/class.hpp>

namespace quillmoor {

/// How fast bubbles fall; set by the designers.
struct BoardGravitySettings {
    /// World units per second of a bubble that starts moving.
    float MovingInitialSpeed = 0.0f;
    /// Speed gained per second while a bubble keeps moving.
    float AccelRatePerSec = 0.0f;
    /// Extra speed gained per second, times the chain reaction's age in seconds.
    float AccelRateByChainReactionDuration = 0.0f;
    float MaxFallingSpeed = 0.0f;
    /// Seconds an exploding matched bubble holds its cell before gravity may fill it.
    float WaitBeforeDropBubblesOnExplodingMatch = 0.0f;
};
BOOST_DESCRIBE_STRUCT(BoardGravitySettings, (),
                      (MovingInitialSpeed, AccelRatePerSec, AccelRateByChainReactionDuration, MaxFallingSpeed,
                       WaitBeforeDropBubblesOnExplodingMatch))

} // namespace quillmoor
