#pragma once

#include "QoServices/QoInputLockService/InputLockService/IInputLockService.h"
#include "engine/injection/Container.h"
#include "engine/scene/Node.h"

#include <boost/describe.hpp>
#include <vector>

namespace QoInputLockService {

/// A scene component that switches something off while any of its tags is locked. Subclasses take
/// what they switch when they are made; the component joins the service when it wakes and leaves it
/// when it is destroyed, keeping whatever state it was last switched to.
template <class TTag>
class BaseInputLockable : public quill::Component {
public:
    struct Props {
        std::vector<TTag> tags; // the groups the component belongs to; none: it is never locked
    };
    BOOST_DESCRIBE_CLASS(Props, (), (tags), (), ())

    BaseInputLockable(quill::Node& node, quill::Injector& in) : Component(node), _subscription(in) {}
    void Configure(const Props& props) { Tags = props.tags; }

    std::vector<TTag> Tags;
    bool IsLocked() const { return _isLocked; }

    void Lock() {
        if (!_isLocked) {
            LockInternal();
            _isLocked = true;
        }
    }
    void Unlock() {
        if (_isLocked) {
            UnlockInternal();
            _isLocked = false;
        }
    }

protected:
    /// Takes hold of what the lockable switches; runs before it joins the service.
    virtual void Capture() {}
    virtual void LockInternal() = 0;
    virtual void UnlockInternal() = 0;

    void Awake() override {
        Capture();
        _subscription->SubscribeLockable(*this);
    }
    void OnDestroy() override { _subscription->UnsubscribeLockable(*this); }

private:
    quill::Injected<IInputLockServiceSubscription<TTag>> _subscription;
    bool _isLocked = false;
};

} // namespace QoInputLockService
