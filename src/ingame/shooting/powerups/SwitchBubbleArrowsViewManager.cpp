/*
 * Looks up the node's clip player once in Awake and plays the bounce clip on it; without a player,
 * Awake logs an error and later bounce calls do nothing.
 */
#include "ingame/shooting/powerups/SwitchBubbleArrowsViewManager.h"

#include "engine/animation/ClipAnimation.h"
#include "engine/scene/Node.h"

namespace quillmoor {

void SwitchBubbleArrowsViewManager::Awake() {
    _animation = GetNode().GetComponent<quill::ClipAnimation>();
    if (_animation == nullptr) {
        _log->Error("The switch-bubble arrows of {} have no clip player", GetNode().Name());
    }
}

void SwitchBubbleArrowsViewManager::PlayBounceAnimation() {
    if (_animation != nullptr) {
        _animation->Play(BOUNCE_ARROWS_ANIMATION_KEY);
    }
}

} // namespace quillmoor
