/*
 * Capture looks up one pointer area and keeps a reference to it, and the lock and unlock hooks set
 * its enabled flag through Switch.
 */
#pragma once

#include "QoServices/QoInputLockService/InputLockService/BaseInputLockable.h"
#include "engine/scene/World.h"
#include "engine/ui/PointerArea.h"

namespace QoInputLockService {

/// Switches off the pointer area on its object while its tags are locked.
template <class TTag>
class ColliderInputLocker : public BaseInputLockable<TTag> {
public:
    using BaseInputLockable<TTag>::BaseInputLockable;

protected:
    void Capture() override {
        _area = this->GetNode().template GetComponent<quill::PointerArea>();
        // A missing area is only logged: `_area` stays empty, and later locks and unlocks change
        // nothing.
        if (!_area) {
            this->GetWorld().GetLog().Error("ColliderInputLocker on {}: no PointerArea on its object",
                                            this->GetNode().Name());
        }
    }
    void LockInternal() override { Switch(false); }
    // No earlier state is kept, so unlocking enables the area even if it was off before.
    void UnlockInternal() override { Switch(true); }

private:
    void Switch(bool enabled) {
        if (quill::PointerArea* area = _area.Get()) {
            area->SetEnabled(enabled);
        }
    }

    quill::ComponentRef<quill::PointerArea> _area;
};

} // namespace QoInputLockService
