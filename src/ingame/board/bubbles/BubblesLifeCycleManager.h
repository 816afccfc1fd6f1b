#pragma once

#include "engine/core/Log.h"
#include "engine/injection/Container.h"
#include "ingame/board/bubbles/IBubblesFactory.h"
#include "ingame/board/cells/ICellsActionsService.h"

namespace quillmoor {

/// Moves a bubble into a life cycle and hands it to that life cycle's receiver: the board for `BOARD`,
/// the factory's pool for `BUBBLES_FACTORY`; the shooter and the portals keep theirs themselves.
class BubblesLifeCycleManager final : public IBubblesLifeCycleManager {
public:
    explicit BubblesLifeCycleManager(quill::Injector& in) : _cellsActions(in), _factory(in), _log(in) {}

    /// Checks nothing about where the bubble was: entering `BOARD` twice lists it on the board twice.
    void SetBubbleLifeCycle(BubbleViewBase* bubble, BubbleLifeCycleType lifeCycle) override;

private:
    quill::Injected<ICellsActionsService> _cellsActions;
    quill::Injected<IBubblesFactory> _factory;
    quill::Injected<quill::Log> _log;
};

} // namespace quillmoor
