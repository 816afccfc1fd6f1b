#pragma once

#include "QoServices/QoInputLockService/InputLockService/BaseInputLockable.h"
#include "engine/ui/PointerArea.h"

#include <vector>

namespace QoInputLockService {

/// Switches off the pointer areas on its object and below it while its tags are locked. Only the areas
/// that were on when it was made are its own: one a designer left off stays off.
///
/// Canvases take no part: a canvas is hit through its graphics, which `UiContainerInputLocker` switches.
template <class TTag>
class CollidersContainerInputLocker : public BaseInputLockable<TTag> {
public:
    using BaseInputLockable<TTag>::BaseInputLockable;

protected:
    void Capture() override {
        std::vector<quill::PointerArea*> found;
        this->GetNode().GetComponentsInChildren(found, true);
        _areas.clear();
        for (quill::PointerArea* area : found) {
            if (area->IsEnabled()) {
                _areas.emplace_back(area);
            }
        }
    }
    void LockInternal() override { Switch(false); }
    void UnlockInternal() override { Switch(true); }

private:
    void Switch(bool enabled) {
        for (const auto& area : _areas) {
            if (quill::PointerArea* live = area.Get()) {
                live->SetEnabled(enabled);
            }
        }
    }

    std::vector<quill::ComponentRef<quill::PointerArea>> _areas;
};

} // namespace QoInputLockService
