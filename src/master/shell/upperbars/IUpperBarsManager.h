#pragma once

#include "QoServices/QoA2BService/A2BData.h"
#include "engine/core/Event.h"
#include "master/shell/upperbars/UpperBarType.h"

namespace quillmoor {

/// The bars at the top of the screen as one: shown and hidden together, refreshed together, handing
/// out their flying-reward targets and passing on their clicks. They belong to the master scene, so they
/// stay across scene changes.
class IUpperBarsManager {
public:
    virtual ~IUpperBarsManager() = default;
    virtual void ToggleBars(bool show) = 0;
    /// Every bar shows the player's state as it is now: the lives first, then the coins.
    virtual void UpdateBars() = 0;
    /// The target of the first bar of that type; an empty one, with an error, when there is none.
    virtual QoA2BService::A2BTargetRef GetA2BTarget(UpperBarType type) const = 0;
    /// Raised with the type of the bar that was clicked.
    virtual quill::Event<void(UpperBarType)>& OnBarClickedEvent() = 0;
};

} // namespace quillmoor
