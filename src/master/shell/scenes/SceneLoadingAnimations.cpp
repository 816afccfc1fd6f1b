/*
 * Looks up one clip component when the object wakes, then plays the show or hide clip on it as a
 * task in this component's scope.
 */
#include "master/shell/scenes/SceneLoadingAnimations.h"

#include "QoServices/QoCore/AnimationsAsyncUtils.h"
#include "engine/scene/Node.h"

namespace quillmoor {

void SceneLoadingAnimations::Awake() {
    quill::Node* node = _animationPath.empty() ? &GetNode() : GetNode().Find(_animationPath);
    // A path that finds no node leaves the reference null, and both play calls hand that on.
    _animation = node != nullptr ? node->GetComponent<quill::ClipAnimation>() : nullptr;
}

quill::TaskHandle<> SceneLoadingAnimations::PlayShowScreenAsync() {
    return Scope().Run(QoCore::AnimationsAsyncUtils::PlayAsync(_animation, SHOW_SCREEN_ANIMATION_KEY));
}

quill::TaskHandle<> SceneLoadingAnimations::PlayHideScreenAsync() {
    return Scope().Run(QoCore::AnimationsAsyncUtils::PlayAsync(_animation, HIDE_SCREEN_ANIMATION_KEY));
}

} // namespace quillmoor
