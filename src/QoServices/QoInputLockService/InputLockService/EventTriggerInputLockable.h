/*
 * Ties one event trigger to the lock state: Capture looks it up, and both hooks go through Switch
 * to set its enabled flag.
 */
#pragma once

#include "QoServices/QoInputLockService/InputLockService/BaseInputLockable.h"
#include "engine/scene/World.h"
#include "engine/ui/EventTrigger.h"

namespace QoInputLockService {

/// Switches off the pointer event trigger on its object while its tags are locked.
template <class TTag>
class EventTriggerInputLockable : public BaseInputLockable<TTag> {
public:
    using BaseInputLockable<TTag>::BaseInputLockable;

protected:
    void Capture() override {
        _trigger = this->GetNode().template GetComponent<quill::EventTrigger>();
        // Without a trigger the object is reported once here, and Switch then finds nothing to
        // change.
        if (!_trigger) {
            this->GetWorld().GetLog().Error("EventTriggerInputLockable on {}: no EventTrigger on its object",
                                            this->GetNode().Name());
        }
    }
    void LockInternal() override { Switch(false); }
    void UnlockInternal() override { Switch(true); }

private:
    void Switch(bool enabled) {
        // The reference is read anew at each switch, so a trigger that is no longer there is
        // skipped.
        if (quill::EventTrigger* trigger = _trigger.Get()) {
            trigger->SetEnabled(enabled);
        }
    }

    quill::ComponentRef<quill::EventTrigger> _trigger;
};

} // namespace QoInputLockService
