#pragma once

#include "core/InGameBoostType.h"
#include "core/SkuType.h"
#include "core/TutorialType.h"

#include <cstdint>

namespace quillmoor {

/// What the level knows about the four boosts: their stock, their inventory items, whether the player
/// may use them yet, and whether one is acting on the board right now.
///
/// A boost maps to its item by adding 3 to its value; any value outside the four boosts is logged as an
/// error and answered with `NONE` or 0, except `GetBoostType`, which answers `NONE` quietly.
class IInGameBoostsDataProvider {
public:
    virtual ~IInGameBoostsDataProvider() = default;

    /// The stock, truncated toward zero: 2.9 items are 2 boosts.
    virtual std::int32_t GetBoostInventoryAmount(InGameBoostType boost) const = 0;
    virtual SkuType GetSkuType(InGameBoostType boost) const = 0;
    virtual InGameBoostType GetBoostType(SkuType sku) const = 0;
    /// The feature is on and the boost's first-time tutorial has been finished.
    virtual bool ShouldActivateBoost(InGameBoostType boost) const = 0;
    virtual TutorialType GetTutorialType(InGameBoostType boost) const = 0;
    /// A boost's action is changing the board; the shooter refuses to shoot meanwhile.
    virtual bool IsDuringBoostAction() const = 0;
};

/// Write access to the boost action flag, for the boosts' actions service only.
class IInGameBoostsDataSetter : public IInGameBoostsDataProvider {
public:
    virtual void SetIsDuringBoostAction(bool value) = 0;
};

/// Marks a boost's action as running or over, and lets the shooter's gates see the change at once.
class IInGameBoostsActionsService {
public:
    virtual ~IInGameBoostsActionsService() = default;
    virtual void NotifyBoostDuringAction() = 0;
    virtual void NotifyBoostFinishedAction() = 0;
};

} // namespace quillmoor
