#pragma once

#include "engine/injection/Container.h"
#include "ingame/board/gravity/ICollectableLeafsActionsService.h"

namespace quillmoor {

/// Counts each leaf a hover cell hands out and tells the missions.
class CollectableLeafsActionsService final : public ICollectableLeafsActionsService {
public:
    explicit CollectableLeafsActionsService(quill::Injector& in) : _leafs(in) {}

    quill::Event<void()>& OnLeafCollected() override { return _onLeafCollected; }
    void NotifyLeafHasCollected() override;

private:
    quill::Injected<ICollectableLeafsDataSetter> _leafs;
    quill::Event<void()> _onLeafCollected;
};

} // namespace quillmoor
