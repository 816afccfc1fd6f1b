/*
 * Picks the avatar that matches the level's power character, fits it into the mission panel's
 * frame and triggers its power-up pose. The manager's Init must run first: it switches its child
 * avatars on or off and remembers the chosen one, to which the later position and animation calls
 * are passed. Until then, positions fall back to the manager's own node and the animation does
 * nothing.
 */
#include "ingame/shooting/powerbar/PcAvatarManager.h"

#include "QoServices/QoCore/SpriteRendererUtils.h"
#include "engine/scene/World.h"
#include "engine/tasks/Waits.h"

#include <boost/describe/enum_to_string.hpp>

namespace quillmoor {

// A missing part is logged and returned as null, and an empty path counts as missing. Callers test
// for null, so a badly set-up avatar loses one feature instead of crashing.
quill::Node* PcAvatarView::Part(const std::string& path) const {
    quill::Node* node = path.empty() ? nullptr : GetNode().Find(path);
    if (node == nullptr) {
        GetWorld().GetLog().Error("PcAvatarView on {}: no node at \"{}\"", GetNode().Name(), path);
    }
    return node;
}

void PcAvatarView::Init(const RectCorners& frameCorners) {
    quill::Node* container = Part(_props.sizeContainer);
    auto* renderer = container != nullptr ? container->GetComponent<quill::SpriteRenderer>() : nullptr;
    const quill::Camera* camera = _gameCamera->Camera();
    if (renderer != nullptr && camera != nullptr) {
        SpriteRendererUtils::FitSpriteToRectTransform(*renderer, frameCorners, *camera);
    }
    const LevelData* level = _levelDataProvider->CurrentLevelData();
    // Missing level data counts as not eligible. With a minimum of 10, level 9 shows the icon and
    // level 10 the character.
    const bool eligible =
        level != nullptr && level->levelNumber >= _tutorialSettings->MinimumLevelForPowerBarTutorial;
    if (quill::Node* icon = Part(_props.noPcIcon)) {
        icon->SetActive(!eligible);
    }
    if (quill::Node* avatar = Part(_props.pcAvatarAnimatorController)) {
        avatar->SetActive(eligible);
    }
}

glm::vec2 PcAvatarView::AvatarPosition() const {
    const quill::Node* anchor = Part(_props.avatarPosition);
    return anchor != nullptr ? glm::vec2{anchor->WorldPosition()} : glm::vec2{GetNode().WorldPosition()};
}

void PcAvatarView::PlayPowerUpAnimation() {
    quill::Node* avatar = Part(_props.pcAvatarAnimatorController);
    // On levels that show the icon, the character is inactive and gets no trigger.
    if (avatar == nullptr || !avatar->IsActiveInHierarchy()) {
        return;
    }
    if (auto* animator = avatar->GetComponent<quill::Animator>()) {
        animator->SetTrigger(POWER_UP_TRIGGER);
    }
}

glm::vec2 PcAvatarManager::PcAvatarPosition() const {
    const PcAvatarView* avatar = _activePcAvatarView.Get();
    return avatar != nullptr ? avatar->AvatarPosition() : glm::vec2{GetNode().WorldPosition()};
}

void PcAvatarManager::Init(PcType pcType) {
    // The scene holds one avatar per power character under the manager; the level's one comes on.
    PcAvatarView* chosen = nullptr;
    for (const auto& child : GetNode().Children()) {
        auto* view = child->GetComponent<PcAvatarView>();
        // The first match wins; a second avatar of the same type is switched off, as are children
        // that aren't avatars.
        if (view != nullptr && chosen == nullptr && view->Type() == pcType) {
            chosen = view;
        }
        child->SetActive(view != nullptr && view == chosen);
    }
    if (chosen == nullptr) {
        GetWorld().GetLog().Error("There is no avatar of the power character {}",
                                  boost::describe::enum_to_string(pcType, "unnamed"));
        return;
    }
    _activePcAvatarView = chosen;
    chosen->Init(_missionPanelView->GetPcAvatarRectCorners());
}

quill::TaskHandle<> PcAvatarManager::PlayPowerUpAnimation(glm::vec2) {
    if (PcAvatarView* avatar = _activePcAvatarView.Get()) {
        avatar->PlayPowerUpAnimation();
    }
    // The returned task doesn't follow the animator's clip, so waiting on it doesn't wait for the
    // pose to finish. The bubble position isn't used.
    return Scope().Run(quill::CompletedTask());
}

} // namespace quillmoor
