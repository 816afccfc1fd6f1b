/*
 * Keeps the level's portals and turns each portal's standing request for a bubble into a new
 * bubble, which it hands to gravity. InitSpawnCells has to run first, as FillPortalCells does
 * nothing while the list is empty.
 */
#include "ingame/board/gravity/SpawnBubblesActionsService.h"

#include "ingame/board/bubbles/BubbleViewBase.h"
#include "ingame/board/bubbles/IBubblesFactory.h"
#include "ingame/board/cells/ICellsDataProvider.h"
#include "ingame/board/gravity/IFallingBubblesActionsService.h"

#include <algorithm>

namespace quillmoor {

// Adds to the list without clearing it, so a second call with the same states logs an error for
// each listed portal and changes nothing. A bad entry is skipped and the rest still load.
void SpawnBubblesActionsService::InitSpawnCells(const std::vector<CellSetupState>& states) {
    for (const CellSetupState& state : states) {
        if (!state.InsertorCell) {
            continue;
        }
        InGameCellStateBase* cell = _cells->GetCell(state.BoardIndex);
        if (cell == nullptr || !cell->IsPortalCell) {
            _log->Error("this is not a portal cell! {}", state.BoardIndex.ToString());
            continue;
        }
        if (std::find(_portals.begin(), _portals.end(), cell) != _portals.end()) {
            _log->Error("already in portal cells list! {}", state.BoardIndex.ToString());
            continue;
        }
        _portals.push_back(cell);
    }
}

void SpawnBubblesActionsService::FillPortalCells() {
    for (InGameCellStateBase* portal : _portals) {
        if (!portal->IsPortalCellRequiredBubble) {
            continue;
        }
        BubbleViewBase* bubble = _factory->CreateSpawnBubble(portal->Index);
        if (bubble == nullptr) {
            continue; // the factory has logged why; the request stands for the next refill
        }
        _gravity->HandleNewSpawnBubble(*bubble, portal->Index);
        // Cleared only once the bubble exists and has its target, so one request yields one
        // bubble.
        portal->IsPortalCellRequiredBubble = false;
        _lifeCycles->SetBubbleLifeCycle(bubble, BubbleLifeCycleType::BOARD);
    }
}

} // namespace quillmoor
