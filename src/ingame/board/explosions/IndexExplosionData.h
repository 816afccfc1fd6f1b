#pragma once

#include "core/BoardIndex.h"
#include "ingame/board/explosions/ExplosionTrigger.h"

#include <glm/vec3.hpp>

namespace quillmoor {

/// A request to explode the bubble of one cell.
class IndexExplosionData {
public:
    IndexExplosionData(BoardIndex index, quillmoor::ExplosionTrigger trigger)
        : Index(index), ExplosionTrigger(trigger) {}
    IndexExplosionData(BoardIndex index, bool gatheringToCreateBomb, glm::vec3 bombCreatingPos,
                       quillmoor::ExplosionTrigger trigger)
        : Index(index), ExplosionTrigger(trigger), _gatheringToCreateBomb(gatheringToCreateBomb),
          _bombCreatingPos(bombCreatingPos) {}

    BoardIndex Index;
    quillmoor::ExplosionTrigger ExplosionTrigger;

    /// The bubble belongs to a match group that creates a bomb.
    bool GatheringToCreateBomb() const { return _gatheringToCreateBomb; }
    /// World centre of the cell where that bomb is created.
    glm::vec3 BombCreatingPos() const { return _bombCreatingPos; }

private:
    bool _gatheringToCreateBomb = false;
    glm::vec3 _bombCreatingPos{0.0f};
};

} // namespace quillmoor
