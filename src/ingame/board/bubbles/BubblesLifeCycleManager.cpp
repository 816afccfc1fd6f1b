/*
 * Writes the life cycle into the bubble's state, refreshes its view, and only then hands it to the
 * board or the factory.
 */
#include "ingame/board/bubbles/BubblesLifeCycleManager.h"

#include "engine/content/Record.h"
#include "engine/core/Log.h"
#include "ingame/board/bubbles/BubbleViewBase.h"
#include "ingame/board/cells/ICellsActionsService.h"

namespace quillmoor {

void BubblesLifeCycleManager::SetBubbleLifeCycle(BubbleViewBase* bubble, BubbleLifeCycleType lifeCycle) {
    if (bubble == nullptr) {
        return;
    }
    // Views such as NormalBubbleView choose what to show from the life cycle in their state, so it
    // is written before the refresh.
    bubble->StateData().LifeCycle = lifeCycle;
    bubble->UpdateViewByLifeCycle();
    switch (lifeCycle) {
    case BubbleLifeCycleType::BOARD:
        _cellsActions->AddBubble(*bubble);
        return;
    case BubbleLifeCycleType::BUBBLES_FACTORY:
        _factory->AddBubble(*bubble);
        return;
    case BubbleLifeCycleType::BIRDS:
    case BubbleLifeCycleType::SPAWNING:
        return;
    }
    // Reached only by a value with no case above; the state and the view have already changed by
    // then.
    _log->Error("there is no lifecycle: {}", quill::EnumName(lifeCycle));
}

} // namespace quillmoor
