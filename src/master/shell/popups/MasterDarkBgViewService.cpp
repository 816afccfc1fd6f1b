/*
 * Looks up the dark layer's clip player once, on waking, and then plays the show or hide clip on
 * it as a task in the component's scope, handing the caller a handle to wait on.
 */
#include "master/shell/popups/MasterDarkBgViewService.h"

#include "QoServices/QoCore/AnimationsAsyncUtils.h"
#include "engine/scene/Node.h"

namespace quillmoor {

void MasterDarkBgViewService::Awake() {
    quill::Node* node = _animationPath.empty() ? &GetNode() : GetNode().Find(_animationPath);
    // A path that finds no node, or a node without a clip player, leaves this reference null.
    _darkBgAnimation = node != nullptr ? node->GetComponent<quill::ClipAnimation>() : nullptr;
}

quill::TaskHandle<> MasterDarkBgViewService::AnimateShowDarkBg() {
    return Scope().Run(QoCore::AnimationsAsyncUtils::PlayAsync(_darkBgAnimation, SHOW_BG_ANIMATION_KEY));
}

quill::TaskHandle<> MasterDarkBgViewService::AnimateHideDarkBg() {
    return Scope().Run(QoCore::AnimationsAsyncUtils::PlayAsync(_darkBgAnimation, HIDE_BG_ANIMATION_KEY));
}

} // namespace quillmoor
