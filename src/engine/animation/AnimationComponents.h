#pragma once

#include "engine/scene/ComponentRegistry.h"

namespace quill {

/// Makes "ClipAnimation" and "Animator" available to content.
void RegisterAnimationComponents(ComponentRegistry& registry);

} // namespace quill
