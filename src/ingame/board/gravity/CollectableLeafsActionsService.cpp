/*
 * Stores the raised leaf count before it fires the event, so a listener that reads the count sees
 * the new total.
 */
#include "ingame/board/gravity/CollectableLeafsActionsService.h"

namespace quillmoor {

void CollectableLeafsActionsService::NotifyLeafHasCollected() {
    _leafs->SetCollectedLeafsAmount(_leafs->GetCollectedLeafsAmount() + 1);
    _onLeafCollected();
}

} // namespace quillmoor
