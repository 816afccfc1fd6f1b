/*
 * Starts a task in the component's scope that waits out a short delay and then disables the
 * horizontal layout group on the same node, if there is one.
 */
#include "QoServices/QoCore/ui/OneTimeHorizontalLayoutGroup.h"

#include "engine/tasks/Waits.h"
#include "engine/ui/HorizontalLayoutGroup.h"

namespace quillmoor {

void OneTimeHorizontalLayoutGroup::Start() {
    Scope().Run(SwitchOffAfterFirstLayout(this));
}

quill::Task<> OneTimeHorizontalLayoutGroup::SwitchOffAfterFirstLayout(OneTimeHorizontalLayoutGroup* self) {
    co_await quill::Delay(FIRST_LAYOUT_DELAY);
    if (auto* group = self->GetNode().GetComponent<quill::HorizontalLayoutGroup>()) {
        group->SetEnabled(false);
    }
}

} // namespace quillmoor
