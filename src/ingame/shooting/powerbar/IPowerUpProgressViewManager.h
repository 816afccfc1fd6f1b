#pragma once

#include "QoServices/QoA2BService/A2BData.h"
#include "engine/tasks/Task.h"

namespace quillmoor {

/// The power bar around the shooter's barrel: its drawn fill, the target of the flights that fill it,
/// and the icon of the level's power-up.
class IPowerUpProgressViewManager {
public:
    virtual ~IPowerUpProgressViewManager() = default;

    /// Eases the drawn fill from the value last reached to `fillValue` (0 empty, 1 full) at the bar's
    /// fill speed; it runs in the bar's scope, so it ends only with the bar.
    virtual quill::TaskHandle<> SetPowerBarValueAsync(float fillValue) = 0;
    /// Where the flights of exploded groups land; each landing makes the bar pulse.
    virtual QoA2BService::A2BTargetRef A2BTarget() = 0;
    /// Shows or hides the icon of the level's power-up; nothing when the level has none.
    virtual void TogglePowerUpIndication(bool shouldShow) = 0;
};

} // namespace quillmoor
