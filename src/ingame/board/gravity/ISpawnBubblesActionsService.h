#pragma once

#include "core/CellSetupState.h"

#include <vector>

namespace quillmoor {

/// Refills the board: each portal that gravity found empty makes a new bubble above itself.
class ISpawnBubblesActionsService {
public:
    virtual ~ISpawnBubblesActionsService() = default;
    /// Lists the level's portals, once the board is built.
    virtual void InitSpawnCells(const std::vector<CellSetupState>& states) = 0;
    /// Once per chain-reaction frame, after the re-registration and before the explosion check.
    virtual void FillPortalCells() = 0;
};

} // namespace quillmoor
