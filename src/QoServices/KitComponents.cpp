/*
 * Fills the given registry with the kit's scene components, pairing each C++ type with the text
 * name that content uses for it. The registry belongs to the caller and nothing is kept here.
 */
#include "QoServices/KitComponents.h"

#include "QoServices/QoA2BService/A2BService.h"
#include "QoServices/QoCore/ui/ClickListener.h"
#include "QoServices/QoCore/ui/OneTimeHorizontalLayoutGroup.h"
#include "QoServices/QoCore/ui/OnlyActiveHorizontalLayoutGroup.h"
#include "QoServices/QoCore/ui/ProgressBar.h"
#include "QoServices/QoCore/ui/SaveBgResulotion.h"
#include "QoServices/QoCore/ui/SliderText.h"
#include "core/InputLockables.h"
#include "engine/scene/ComponentRegistry.h"

namespace quillmoor {

void RegisterKitComponents(quill::ComponentRegistry& registry) {
    using namespace QoA2BService;
    // The interface is passed as well as the class here, unlike in the registrations below, which
    // name a concrete type alone.
    registry.Register<A2BService, IA2BService>("A2BService");
    // The names are plain strings, so renaming a C++ class leaves its string as it was. Content
    // refers to the string, so changing that breaks the scenes that use it.
    registry.Register<A2BTargetView>("A2BTargetView");
    registry.Register<A2BParticleView>("A2BParticleView");
    registry.Register<A2BParticleEffectView>("A2BParticleEffectView");

    registry.Register<ButtonInputLocker>("ButtonInputLocker");
    registry.Register<ColliderInputLocker>("ColliderInputLocker");
    registry.Register<CollidersContainerInputLocker>("CollidersContainerInputLocker");
    registry.Register<EventTriggerInputLockable>("EventTriggerInputLockable");
    registry.Register<UiContainerInputLocker>("UiContainerInputLocker");

    registry.Register<OneTimeHorizontalLayoutGroup>("OneTimeHorizontalLayoutGroup");
    registry.Register<OnlyActiveHorizontalLayoutGroup>("OnlyActiveHorizontalLayoutGroup");

    registry.Register<ClickListener>("ClickListener");
    registry.Register<ProgressBar>("ProgressBar");
    registry.Register<SliderText>("SliderText");
    registry.Register<SaveBgResulotion>("SaveBgResulotion");
}

} // namespace quillmoor
