#pragma once

#include "core/BoardIndex.h"
#include "core/PcType.h"

#include <boost/describe/enum.hpp>
#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

namespace quillmoor {

/// Whether a simulated shot may be fired.
enum class ShotValidationResults : std::int32_t {
    /// Not decided; no simulation gives it.
    NONE = 0,
    VALID = 1,
    /// The bubble would come to rest in a cell of the power-character area.
    COLLIDING_SHOOTER_AREA = 2,
    /// The bubble would come to rest in a cell authored as out of board.
    COLLIDING_OUT_OF_BOARD = 3,
    /// The path needs a fourth bounce.
    TOO_MANY_BOUNCES = 4,
};
BOOST_DESCRIBE_ENUM(ShotValidationResults, NONE, VALID, COLLIDING_SHOOTER_AREA, COLLIDING_OUT_OF_BOARD,
                    TOO_MANY_BOUNCES)

/// The outcome of one straight segment of a shot.
struct CalculateDirectDirectionShotTargetResults {
    /// Where the bubble centre stands when the segment is stopped.
    glm::vec3 FakeTargetPosition{0.0f};
    /// The cell in which the bubble would come to rest.
    BoardIndex FixedTargetIndex;
    /// The probe point that stopped the segment (z 0).
    glm::vec3 ObstaclePosition{0.0f};
    ShotValidationResults ValidationResults = ShotValidationResults::NONE;
};

/// The outcome of a whole shot: its last segment and the points where the path turned.
struct CalculateShotTargetResults {
    /// Where the flight ends before the bubble snaps into its cell, on the last segment.
    glm::vec3 FakeTargetPosition{0.0f};
    BoardIndex FixedTargetIndex;
    glm::vec3 ObstaclePosition{0.0f};
    /// The turning points in flight order; empty for a straight shot, at most four.
    std::vector<glm::vec3> BouncePositions;
    ShotValidationResults ValidationResults = ShotValidationResults::NONE;
};

/// Simulates shots over the board as it stands, and keeps the list of cells a normal shot can reach.
///
/// Every simulation is a pure function of the board at the moment of the call. The reachable list is
/// replaced as a whole when a scan finishes, so a reader that kept the old list keeps its contents.
class IShotCalculationService {
public:
    virtual ~IShotCalculationService() = default;

    /// Sets the service up for a level, once the shooter position and the start bubbles exist, and
    /// starts the first scan.
    virtual void Init() = 0;
    /// Starts the reachable-target scan and returns at once. While the level is played the scan spreads
    /// over several frames; the list stays the previous one until it finishes.
    virtual void RecalculateAvailableShotTargets() = 0;
    /// The cells found by the last completed scan, in the order found.
    virtual std::shared_ptr<const std::vector<BoardIndex>> AvailableShotsTargets() const = 0;
    /// Whether some existing orthogonal neighbour of the cell is a reachable target.
    virtual bool CanUserShootToNearByIndex(BoardIndex index) const = 0;
    /// Traces one shot from a start point in a direction (a unit vector in the board plane).
    virtual CalculateShotTargetResults CalculateShotTargets(glm::vec3 direction, glm::vec3 startShotPosition,
                                                            PcType bubblePowerUp) const = 0;
};

} // namespace quillmoor
