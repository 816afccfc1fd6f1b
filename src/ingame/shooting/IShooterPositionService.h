#pragma once

#include <glm/vec2.hpp>

namespace quillmoor {

/// Where the shooter stands: the centre of the rectangle that bounds the level's power-character cells.
class IShooterPositionService {
public:
    virtual ~IShooterPositionService() = default;

    /// Computes the position for the level; call once the board's cells exist and before the shot
    /// simulation and the shooter are set up.
    virtual void Init() = 0;
    /// World position; the origin of the reachable-target scan and of the fire shot's bounce test.
    virtual glm::vec2 ShooterPosition() const = 0;
};

} // namespace quillmoor
