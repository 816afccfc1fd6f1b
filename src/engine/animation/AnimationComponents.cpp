/*
 * Ties the names that content uses to the component types they create, through the given registry.
 */
#include "engine/animation/AnimationComponents.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ClipAnimation.h"

namespace quill {

void RegisterAnimationComponents(ComponentRegistry& registry) {
    registry.Register<ClipAnimation>("ClipAnimation");
    registry.Register<Animator>("Animator");
}

} // namespace quill
