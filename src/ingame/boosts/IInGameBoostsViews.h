#pragma once

#include "QoServices/QoA2BService/A2BData.h"
#include "core/BoardIndex.h"
#include "core/InGameBoostType.h"
#include "engine/tasks/Task.h"

#include <optional>

namespace quill {
class RectTransform;
} // namespace quill

namespace quillmoor {

/// The bar of boost buttons under the board. A button is the first of the bar's list with the boost.
class IInGameBoostsBarViewManager {
public:
    virtual ~IInGameBoostsBarViewManager() = default;
    virtual void UpdateBoostsBarView() = 0;
    /// Logs an error when no button has the boost.
    virtual void UpdateBoostButton(InGameBoostType boost) = 0;
    /// The rectangle that stays bright over the dimmed screen while the boost waits; null without a button.
    virtual quill::RectTransform* GetRectFormMask(InGameBoostType boost) = 0;
    /// Where a bought or granted boost flies; none, with an error, without a button.
    virtual std::optional<QoA2BService::A2BTargetRef> GetA2BTargetPosition(InGameBoostType boost) = 0;
};

/// The target the player picked for a boost, or that they turned it down.
struct BoostActivationResults {
    BoardIndex BoardIndex;
    bool HasCanceled = false;
};

/// The dimmed screen over which the player picks a boost's target.
class IPreBoostActivationViewManager {
public:
    virtual ~IPreBoostActivationViewManager() = default;
    virtual void ActivateView(InGameBoostType boost) = 0;
    /// Waits for a tap with every input locked, and gives back the lock whichever way the wait ends. A
    /// tap on no bubble cancels. The fill boost takes no target and is answered at once.
    virtual quill::Task<BoostActivationResults> WaitForActivation(InGameBoostType boost) = 0;
    virtual void DeactivateView(InGameBoostType boost) = 0;
};

/// The hints that tell the player which target each boost wants.
class IPreBoostActivationTextsViewManager {
public:
    virtual ~IPreBoostActivationTextsViewManager() = default;
    virtual void SetTextActivation(InGameBoostType boost, bool show) = 0;
};

/// Each boost's preparing animation; the task ends when the boost may start acting on the board.
class IRemoveLineBoostViewManager {
public:
    virtual ~IRemoveLineBoostViewManager() = default;
    virtual quill::Task<> PlayRemoveLineAnimation(BoardIndex cell) = 0;
};

class IRemoveColumnBoostViewManager {
public:
    virtual ~IRemoveColumnBoostViewManager() = default;
    virtual quill::Task<> PlayRemoveColumnAnimation(BoardIndex cell) = 0;
};

class IRemoveCellBoostViewManager {
public:
    virtual ~IRemoveCellBoostViewManager() = default;
    virtual quill::Task<> PlayRemoveCellAnimation(BoardIndex cell) = 0;
};

class IFillPowerUpBoostViewManager {
public:
    virtual ~IFillPowerUpBoostViewManager() = default;
    virtual quill::Task<> PlayFillPowerUpAnimation() = 0;
};

} // namespace quillmoor
