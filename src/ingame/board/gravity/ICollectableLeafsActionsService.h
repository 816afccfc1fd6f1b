#pragma once

#include "engine/core/Event.h"

namespace quillmoor {

/// Counts the leafs that hover cells hand out, for the collect-leafs mission.
class ICollectableLeafsActionsService {
public:
    virtual ~ICollectableLeafsActionsService() = default;
    virtual quill::Event<void()>& OnLeafCollected() = 0;
    virtual void NotifyLeafHasCollected() = 0;
};

/// The leafs collected in this level.
class ICollectableLeafsDataProvider {
public:
    virtual ~ICollectableLeafsDataProvider() = default;
    virtual int CollectedLeafsAmount() const = 0;
};

/// Write access to the leaf counter.
class ICollectableLeafsDataSetter {
public:
    virtual ~ICollectableLeafsDataSetter() = default;
    virtual int GetCollectedLeafsAmount() const = 0;
    virtual void SetCollectedLeafsAmount(int amount) = 0;
};

} // namespace quillmoor
