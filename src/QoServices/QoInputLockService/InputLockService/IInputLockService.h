#pragma once

#include "QoServices/QoInputLockService/InputLockService/InputLock.h"

#include <optional>
#include <vector>

namespace QoInputLockService {

template <class TTag>
class BaseInputLockable;

/// Hands out locks on sets of tags and releases exactly the lock whose record is given back.
/// A lockable component is switched off while any of its tags is held by at least one lock.
template <class TTag>
class IInputLockService {
public:
    virtual ~IInputLockService() = default;
    /// Holds the given tags; refused (nothing returned, nothing changed) when a tag repeats.
    virtual std::optional<InputLock<TTag>> LockInput(std::vector<TTag> tags) = 0;
    /// Releases that lock; nothing given does nothing, an unknown or released lock is only logged.
    virtual void UnlockInput(const std::optional<InputLock<TTag>>& inputLock) = 0;
    virtual bool IsTagLocked(TTag tag) const = 0;
    /// Every tag in ascending value order.
    virtual InputLock<TTag> LockAllInputs() = 0;
    /// Every tag in ascending value order except the given ones.
    virtual InputLock<TTag> LockAllExcept(std::vector<TTag> except) = 0;
};

/// How lockable components join and leave the service; only the lockables call it.
template <class TTag>
class IInputLockServiceSubscription {
public:
    virtual ~IInputLockServiceSubscription() = default;
    virtual void SubscribeLockable(BaseInputLockable<TTag>& lockable) = 0;
    virtual void UnsubscribeLockable(BaseInputLockable<TTag>& lockable) = 0;
};

} // namespace QoInputLockService
