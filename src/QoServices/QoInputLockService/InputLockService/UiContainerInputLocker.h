#pragma once

#include "QoServices/QoInputLockService/InputLockService/BaseInputLockable.h"
#include "engine/ui/Graphic.h"

#include <vector>

namespace QoInputLockService {

/// Makes the interface graphics on its object and below it let the pointer through while its tags are
/// locked. Only the graphics that were raycast targets when it was made are its own, so a decoration
/// that never took the pointer does not start to when it unlocks.
template <class TTag>
class UiContainerInputLocker : public BaseInputLockable<TTag> {
public:
    using BaseInputLockable<TTag>::BaseInputLockable;

protected:
    void Capture() override {
        std::vector<quill::Graphic*> found;
        this->GetNode().GetComponentsInChildren(found, true);
        _graphics.clear();
        for (quill::Graphic* graphic : found) {
            if (graphic->IsRaycastTarget()) {
                _graphics.emplace_back(graphic);
            }
        }
    }
    void LockInternal() override { Switch(false); }
    void UnlockInternal() override { Switch(true); }

private:
    void Switch(bool target) {
        for (const auto& graphic : _graphics) {
            if (quill::Graphic* live = graphic.Get()) {
                live->SetRaycastTarget(target);
            }
        }
    }

    std::vector<quill::ComponentRef<quill::Graphic>> _graphics;
};

} // namespace QoInputLockService
