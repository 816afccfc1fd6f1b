/*
 * Records which lock ids hold which tags and passes the result on to the subscribed lockables.
 * LockInput enters a new id under each of its tags, UnlockInput takes it out again, and both end
 * in RefreshAll, which locks or unlocks each subscriber by its tags. ScopedInputLock and
 * InputLockUtility keep the returned records so that the locks can be given back. Subscribers are
 * held as plain pointers, so a lockable must unsubscribe before it is destroyed.
 */
#pragma once

#include "QoServices/QoInputLockService/InputLockService/BaseInputLockable.h"
#include "QoServices/QoInputLockService/InputLockService/IInputLockService.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/injection/Container.h"

#include <algorithm>
#include <boost/describe.hpp>
#include <boost/mp11.hpp>
#include <map>
#include <set>
#include <string>

namespace QoInputLockService {

/// Every value of a described tag enumeration, in ascending value order.
template <class TTag>
std::vector<TTag> AllTags() {
    std::vector<TTag> tags;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<TTag>>(
        [&tags](auto enumerator) { tags.push_back(enumerator.value); });
    // Enumerators arrive in declaration order, so values declared as 2, 0, 1 need this sort to
    // come out as 0, 1, 2.
    std::sort(tags.begin(), tags.end());
    return tags;
}

/// The input lock service over one tag enumeration. See `IInputLockService` for the contract.
template <class TTag>
class InputLockService : public IInputLockService<TTag>, public IInputLockServiceSubscription<TTag> {
public:
    explicit InputLockService(quill::Injector& in) : _log(in), _ids(in) {
        for (const TTag tag : AllTags<TTag>()) {
            _locks[tag];
        }
    }

    std::optional<InputLock<TTag>> LockInput(std::vector<TTag> tags) override {
        InputLock<TTag> inputLock{_ids->NewId(), std::move(tags)};
        std::set<TTag> seen;
        // The whole list is checked before any id is stored, so tags 1, 2, 1 are refused at the
        // third entry with nothing to undo. An empty list passes and gives a lock that holds no
        // tag.
        for (const TTag tag : inputLock.InputLockTags) {
            if (!seen.insert(tag).second) {
                _log->Info("The lock " + inputLock.Guid + " is already locked");
                return std::nullopt;
            }
        }
        for (const TTag tag : inputLock.InputLockTags) {
            _locks[tag].insert(inputLock.Guid);
        }
        _idToInputLock.emplace(inputLock.Guid, inputLock);
        RefreshAll();
        return inputLock;
    }

    void UnlockInput(const std::optional<InputLock<TTag>>& inputLock) override {
        if (!inputLock) {
            return;
        }
        const auto& tags = inputLock->InputLockTags;
        // One tag is enough to check, because an id is entered and erased under all tags of its
        // lock together. A lock without tags skips the check.
        if (!tags.empty() && !_locks[tags.front()].contains(inputLock->Guid)) {
            _log->Info("You are trying to unlock {} but no such inputLock exists", inputLock->ToString());
            return;
        }
        for (const TTag tag : tags) {
            // Only this lock's id goes. If A holds tags 1 and 2 and B holds 2, releasing A frees
            // 1, while 2 stays locked through B.
            _locks[tag].erase(inputLock->Guid);
        }
        _idToInputLock.erase(inputLock->Guid);
        RefreshAll();
    }

    bool IsTagLocked(TTag tag) const override {
        const auto found = _locks.find(tag);
        return found != _locks.end() && !found->second.empty();
    }

    // LockInput refuses only repeated tags, so this dereference relies on no two enumerators
    // sharing a value.
    InputLock<TTag> LockAllInputs() override { return *LockInput(AllTags<TTag>()); }

    InputLock<TTag> LockAllExcept(std::vector<TTag> except) override {
        std::vector<TTag> tags = AllTags<TTag>();
        for (const TTag tag : except) {
            // A tag listed twice in `except` is no longer found the second time and is skipped.
            const auto found = std::find(tags.begin(), tags.end(), tag);
            if (found != tags.end()) {
                tags.erase(found);
            }
        }
        return *LockInput(std::move(tags));
    }

    void SubscribeLockable(BaseInputLockable<TTag>& lockable) override {
        if (std::find(_inputLockSubscribers.begin(), _inputLockSubscribers.end(), &lockable) !=
            _inputLockSubscribers.end()) {
            return;
        }
        _inputLockSubscribers.push_back(&lockable);
        // A newcomer takes on the current state at once instead of waiting for the next lock
        // change.
        Refresh(lockable);
    }

    void UnsubscribeLockable(BaseInputLockable<TTag>& lockable) override {
        std::erase(_inputLockSubscribers, &lockable);
    }

    std::size_t HeldLockCount() const { return _idToInputLock.size(); }

private:
    void Refresh(BaseInputLockable<TTag>& lockable) {
        const bool locked = std::any_of(lockable.Tags.begin(), lockable.Tags.end(),
                                        [this](TTag tag) { return IsTagLocked(tag); });
        if (locked) {
            lockable.Lock();
        } else {
            lockable.Unlock();
        }
    }

    void RefreshAll() {
        // A refresh may destroy or create lockables; walk a copy.
        const auto subscribers = _inputLockSubscribers;
        for (BaseInputLockable<TTag>* lockable : subscribers) {
            // A lockable that unsubscribed during the walk may be destroyed, so its copied pointer
            // must not be used. One that joined meanwhile was already refreshed by
            // SubscribeLockable.
            if (std::find(_inputLockSubscribers.begin(), _inputLockSubscribers.end(), lockable) !=
                _inputLockSubscribers.end()) {
                Refresh(*lockable);
            }
        }
    }

    quill::Injected<quill::Log> _log;
    quill::Injected<quill::IdSource> _ids;
    std::map<TTag, std::set<std::string>> _locks;
    std::map<std::string, InputLock<TTag>> _idToInputLock;
    std::vector<BaseInputLockable<TTag>*> _inputLockSubscribers;
};

/// Keeps a lock for as long as it lives and gives it back with its key when it goes.
template <class TTag>
class ScopedInputLock {
public:
    ScopedInputLock(IInputLockService<TTag>& service, std::optional<InputLock<TTag>> inputLock)
        : _service(&service), _lock(std::move(inputLock)) {}
    ScopedInputLock(IInputLockService<TTag>& service, InputLock<TTag> inputLock)
        : ScopedInputLock(service, std::optional<InputLock<TTag>>{std::move(inputLock)}) {}
    ScopedInputLock(const ScopedInputLock&) = delete;
    ScopedInputLock& operator=(const ScopedInputLock&) = delete;
    // A moved-from optional still counts as filled, so the source is emptied explicitly; otherwise
    // both destructors would release the same lock.
    ScopedInputLock(ScopedInputLock&& other) noexcept
        : _service(other._service), _lock(std::exchange(other._lock, std::nullopt)) {}
    ~ScopedInputLock() { Release(); }

    /// Gives the lock back now rather than at the end of the scope.
    void Release() {
        if (_lock) {
            // The member is emptied before the call, so a second Release, or the destructor after
            // it, does nothing.
            _service->UnlockInput(std::exchange(_lock, std::nullopt));
        }
    }

private:
    IInputLockService<TTag>* _service;
    std::optional<InputLock<TTag>> _lock;
};

/// Takes all-tag locks and releases every one it took.
template <class TTag>
class IInputLockUtility {
public:
    virtual ~IInputLockUtility() = default;
    virtual void LockAllInput() = 0;
    virtual void UnlockAllInput() = 0;
};

// Calls add up: three LockAllInput calls hold three locks, and one UnlockAllInput releases them
// all.
template <class TTag>
class InputLockUtility : public IInputLockUtility<TTag> {
public:
    explicit InputLockUtility(quill::Injector& in) : _service(in) {}

    void LockAllInput() override { _locks.push_back(_service->LockAllInputs()); }
    void UnlockAllInput() override {
        // The list is swapped out first, so a lock added while these are released cannot disturb
        // the loop and waits for the next call.
        for (const InputLock<TTag>& held : std::exchange(_locks, {})) {
            _service->UnlockInput(held);
        }
    }

private:
    quill::Injected<IInputLockService<TTag>> _service;
    std::vector<InputLock<TTag>> _locks;
};

} // namespace QoInputLockService
