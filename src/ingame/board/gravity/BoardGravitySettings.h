#pragma once

#include <boost/describe/class.hpp>

namespace quillmoor {

/// How fast bubbles fall; set by the designers. A value that the settings file leaves out keeps the
/// shipped one, so that bubbles still fall (a missing top speed of 0 would stop every fall).
struct BoardGravitySettings {
    /// World units per second of a bubble that starts moving.
    float MovingInitialSpeed = 7.0f;
    /// Speed gained per second while a bubble keeps moving.
    float AccelRatePerSec = 40.0f;
    /// Extra speed gained per second, times the chain reaction's age in seconds.
    float AccelRateByChainReactionDuration = 4.0f;
    /// World units per second that no falling bubble exceeds.
    float MaxFallingSpeed = 26.0f;
    /// Seconds an exploding matched bubble holds its cell before gravity may fill it.
    float WaitBeforeDropBubblesOnExplodingMatch = 0.15f;
};
BOOST_DESCRIBE_STRUCT(BoardGravitySettings, (),
                      (MovingInitialSpeed, AccelRatePerSec, AccelRateByChainReactionDuration, MaxFallingSpeed,
                       WaitBeforeDropBubblesOnExplodingMatch))

} // namespace quillmoor
