#include "QoServices/KitComponents.h"

#include "QoServices/QoA2BService/A2BService.h"
#include "engine/scene/ComponentRegistry.h"

namespace quillmoor {

void RegisterKitComponents(quill::ComponentRegistry& registry) {
    using namespace QoA2BService;
    registry.Register<A2BService, IA2BService>("A2BService");
    registry.Register<A2BTargetView>("A2BTargetView");
    registry.Register<A2BParticleView>("A2BParticleView");
    registry.Register<A2BParticleEffectView>("A2BParticleEffectView");
}

} // namespace quillmoor
