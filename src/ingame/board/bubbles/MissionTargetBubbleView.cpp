/*
 * Shows a key bubble at rest and plays its explosion. Awake finds the extra sprite once, Setup
 * sizes it and puts the animator in its idle state, and AnimateExplosionAsync starts the effects
 * and then waits for a fixed time. The animator and the extra sprite are optional: without them
 * the matching step is skipped and the rest still runs.
 */
#include "ingame/board/bubbles/MissionTargetBubbleView.h"

#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tasks/Waits.h"
#include "ingame/board/bubbles/BubbleExplosionAnimation.h"

#include <chrono>

namespace quillmoor {

namespace {

constexpr const char* IDLE_STATE = "Idle";

// Values are matched by position: fire, ice, colour destroyer, then the general explosion. All are
// plain ints, so a swapped pair would still compile.
constexpr BubbleExplosionDurations DURATIONS{
    MissionTargetBubbleView::FIRE_EXPLOSION_DURATION_MILLISECONDS,
    MissionTargetBubbleView::ICE_EXPLOSION_DURATION_MILLISECONDS,
    MissionTargetBubbleView::COLOR_DESTROYER_EXPLOSION_DURATION_MILLISECONDS,
    MissionTargetBubbleView::EXPLOSION_ANIMATION_DURATION_MILLISECONDS};

} // namespace

MissionTargetBubbleView::MissionTargetBubbleView(quill::Node& node, quill::Injector& in)
    : BubbleViewBase(node, in), _audioManager(in), _hapticFeedback(in), _log(in) {}

void MissionTargetBubbleView::Awake() {
    BubbleViewBase::Awake();
    _extraSprite = Part(EXTRA_SPRITE_PATH);
}

quill::Animator* MissionTargetBubbleView::GetAnimator() const {
    return GetNode().GetComponent<quill::Animator>();
}

void MissionTargetBubbleView::Setup(const BubbleSetupData& setupData, boost::uuids::uuid creationGuid,
                                    glm::vec3 position, float cellSize) {
    BubbleViewBase::Setup(setupData, creationGuid, position, cellSize);
    if (_extraSprite != nullptr) {
        _extraSprite->SetLocalScale(BubbleSize());
    }
    // A view can come back from the pool after an explosion, so each setup starts the idle state
    // again.
    if (quill::Animator* animator = GetAnimator()) {
        animator->Play(IDLE_STATE);
    }
}

quill::Task<> MissionTargetBubbleView::AnimateExplosionAsync(ExplosionTrigger explosionTrigger) {
    const BubbleExplosionAnimation animation =
        BubbleExplosionAnimation::For(explosionTrigger, DURATIONS, *_log);
    quill::Animator* animator = GetAnimator();
    if (animation.trigger && animator != nullptr) {
        animator->SetTrigger(*animation.trigger);
    }
    if (animation.hidesSpriteAtOnce) {
        if (quill::SpriteRenderer* sprite = BubbleSprite()) {
            sprite->SetEnabled(false);
        }
    }
    _audioManager->Play(SoundNameType::KEY_BUBBLE_EXPLODING_SOUND);
    _hapticFeedback->PlayFeedback(HapticFeedbackType::MEDIUM);
    // The wait follows the chosen duration, 500 ms for ice for example, and not the animator, so a
    // changed clip length needs its constant changed too.
    co_await quill::Delay(std::chrono::milliseconds{animation.durationMilliseconds});
}

} // namespace quillmoor
