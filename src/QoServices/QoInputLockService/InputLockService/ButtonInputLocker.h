/*
 * Finds the button on its node when captured, then disables it on lock and enables it on unlock.
 * The base calls these hooks just when the locked state changes.
 */
#pragma once

#include "QoServices/QoInputLockService/InputLockService/BaseInputLockable.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"

namespace QoInputLockService {

/// Switches off the button on its object while its tags are locked.
template <class TTag>
class ButtonInputLocker : public BaseInputLockable<TTag> {
public:
    using BaseInputLockable<TTag>::BaseInputLockable;

protected:
    void Capture() override {
        _button = this->GetNode().template GetComponent<quill::Button>();
        // A missing button is reported here once; the component still joins the service, and its
        // switching then has no effect.
        if (!_button) {
            this->GetWorld().GetLog().Error("ButtonInputLocker on {}: no Button on its object",
                                            this->GetNode().Name());
        }
    }
    void LockInternal() override { Switch(false); }
    void UnlockInternal() override { Switch(true); }

private:
    void Switch(bool enabled) {
        // Looked up through the reference at each switch, as the button may be gone by then.
        if (quill::Button* button = _button.Get()) {
            button->SetEnabled(enabled);
        }
    }

    quill::ComponentRef<quill::Button> _button;
};

} // namespace QoInputLockService
