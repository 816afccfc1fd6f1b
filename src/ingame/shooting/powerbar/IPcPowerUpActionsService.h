#pragma once

#include "core/PcType.h"

namespace quillmoor {

/// The power bar's logic: every exploded match group or bomb area fills it by one fourteenth, a full
/// bar gives the shooter the power-up, and the move that shot the power-up empties it.
class IPcPowerUpActionsService {
public:
    virtual ~IPcPowerUpActionsService() = default;

    /// Called once by the level set-up with the level's power character.
    virtual void Init(PcType pc) = 0;
    /// Called at the end of every move; `hasPowerUpUsed` tells whether the move's bubble was the power-up.
    virtual void MoveFinished(bool hasPowerUpUsed) = 0;
};

} // namespace quillmoor
