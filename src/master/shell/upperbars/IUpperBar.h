#pragma once

#include "QoServices/QoA2BService/A2BData.h"
#include "engine/core/Event.h"
#include "master/shell/upperbars/UpperBarType.h"

namespace quillmoor {

/// One bar at the top of the screen: a button that shows a part of the player's state and that
/// flying rewards land on.
class IUpperBar {
public:
    virtual ~IUpperBar() = default;
    /// Where rewards fly to; it reads as gone once the bar is destroyed.
    virtual QoA2BService::A2BTargetRef A2BTarget() const = 0;
    virtual UpperBarType BarType() const = 0;
    /// Raised with the bar's type each time the bar is clicked.
    virtual quill::Event<void(UpperBarType)>& OnClickEvent() = 0;
    /// Shows the player's state as it is now.
    virtual void UpdateBar() = 0;
};

/// The bar of lives: how many there are and when the next comes, or how long unlimited lives last.
class ILifeUpperBar : public IUpperBar {};

/// The bar of the coin balance.
class ICoinsUpperBar : public IUpperBar {};

} // namespace quillmoor
