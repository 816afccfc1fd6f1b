/*
 * Keeps one leaf counter, starting at 0, behind separate interfaces for reading and writing.
 */
#pragma once

#include "engine/injection/Container.h"
#include "ingame/board/gravity/ICollectableLeafsActionsService.h"

namespace quillmoor {

/// The count of leafs collected in this level.
class CollectableLeafsDataService final : public ICollectableLeafsDataProvider,
                                          public ICollectableLeafsDataSetter {
public:
    explicit CollectableLeafsDataService(quill::Injector&) {}

    int CollectedLeafsAmount() const override { return _collectedLeafsAmount; }
    int GetCollectedLeafsAmount() const override { return _collectedLeafsAmount; }
    // Replaces the count instead of adding to it, so a caller that counts up must read the old
    // value and write back the sum.
    void SetCollectedLeafsAmount(int amount) override { _collectedLeafsAmount = amount; }

private:
    int _collectedLeafsAmount = 0;
};

} // namespace quillmoor
