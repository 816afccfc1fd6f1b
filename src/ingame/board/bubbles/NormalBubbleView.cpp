/*
 * Draws a coloured bubble and animates its explosion and its part in making a bomb. Setup turns
 * the colour in the state into a sprite and an animator parameter, and ZeroView clears the
 * animator colour and the sprite offset again. In between, life cycle changes switch the shooting
 * effect and aiming switches the candidate flag. The animation tasks finish after fixed times, so
 * callers can await them before they go on. Missing parts or a missing animator skip their own
 * step only.
 */
#include "ingame/board/bubbles/NormalBubbleView.h"

#include "engine/animation/Animator.h"
#include "engine/animation/TweenRunner.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tasks/Waits.h"
#include "ingame/board/bubbles/BubbleExplosionAnimation.h"

#include <chrono>

namespace quillmoor {

namespace {

// Shared by the move and both shrinks, so a gathering bubble reaches the bomb at the moment it
// vanishes.
constexpr float BOMB_GATHERING_SECONDS = 0.2f;
constexpr const char* IDLE_STATE = "Idle";
constexpr const char* COLOR_PARAMETER = "Color";
constexpr const char* CANDIDATE_PARAMETER = "CandidateToExplode";
/// The "Color" parameter of a view that is not set up as any colour.
constexpr int NO_COLOR = -1;

// Matched by position: fire, ice, colour destroyer, general explosion.
constexpr BubbleExplosionDurations DURATIONS{
    NormalBubbleView::FIRE_EXPLOSION_DURATION_MILLISECONDS,
    NormalBubbleView::ICE_EXPLOSION_DURATION_MILLISECONDS,
    NormalBubbleView::COLOR_DESTROYER_EXPLOSION_DURATION_MILLISECONDS,
    NormalBubbleView::EXPLOSION_ANIMATION_DURATION_MILLISECONDS};

} // namespace

NormalBubbleView::NormalBubbleView(quill::Node& node, quill::Injector& in)
    : BubbleViewBase(node, in), _colorsSprites(in), _audioManager(in), _hapticFeedback(in), _log(in) {}

void NormalBubbleView::Awake() {
    BubbleViewBase::Awake();
    _spritePosition = Part(SPRITE_POSITION_PATH);
    _shootingEffect = Part(SHOOTING_EFFECT_PATH);
}

quill::Animator* NormalBubbleView::GetAnimator() const {
    return GetNode().GetComponent<quill::Animator>();
}

void NormalBubbleView::Setup(const BubbleSetupData& setupData, boost::uuids::uuid creationGuid,
                             glm::vec3 position, float cellSize) {
    // The base setup runs first, because the colour below is read from _state and not from
    // setupData.
    BubbleViewBase::Setup(setupData, creationGuid, position, cellSize);
    if (quill::SpriteRenderer* sprite = BubbleSprite()) {
        sprite->SetSprite(_colorsSprites->GetSprite(_state.Color, *_log));
    }
    if (quill::Animator* animator = GetAnimator()) {
        animator->Play(IDLE_STATE);
        // The enum's numeric value goes straight to the animator, so renumbering BubbleColor would
        // break the animator's colour conditions.
        animator->SetInteger(COLOR_PARAMETER, static_cast<int>(_state.Color));
    }
}

void NormalBubbleView::ToggleCandidateToExplodeIndication(bool shouldActivate,
                                                          PcType preShootingBubblePowerUp) {
    BubbleViewBase::ToggleCandidateToExplodeIndication(shouldActivate, preShootingBubblePowerUp);
    // With a power-up loaded the flag is left as it is, for switching off as well: an indication
    // turned on with NONE must also be turned off with NONE.
    if (preShootingBubblePowerUp == PcType::NONE) {
        if (quill::Animator* animator = GetAnimator()) {
            animator->SetBool(CANDIDATE_PARAMETER, shouldActivate);
        }
    }
}

void NormalBubbleView::UpdateViewByLifeCycle() {
    if (_shootingEffect != nullptr) {
        // Any life cycle other than BIRDS turns the effect off, so a bubble that lands on the
        // board or returns to the factory loses it without a separate call.
        _shootingEffect->SetActive(_state.LifeCycle == BubbleLifeCycleType::BIRDS);
    }
}

void NormalBubbleView::ZeroView() {
    BubbleViewBase::ZeroView();
    if (_spritePosition != nullptr) {
        // Undoes the offset that gathering into a bomb leaves on this node, which would otherwise
        // carry over to the view's next use.
        _spritePosition->SetLocalPosition(glm::vec3{0.0f});
    }
    if (quill::Animator* animator = GetAnimator()) {
        animator->SetInteger(COLOR_PARAMETER, NO_COLOR);
    }
}

quill::Task<> NormalBubbleView::AnimateExplosionAsync(ExplosionTrigger explosionTrigger) {
    const BubbleExplosionAnimation animation =
        BubbleExplosionAnimation::For(explosionTrigger, DURATIONS, *_log);
    quill::Animator* animator = GetAnimator();
    if (animation.trigger && animator != nullptr) {
        animator->SetTrigger(*animation.trigger);
    }
    // Hiding the sprite does not depend on the trigger: an explosion can have either, both or
    // neither, and sound, haptics and the wait follow in each case.
    if (animation.hidesSpriteAtOnce) {
        if (quill::SpriteRenderer* sprite = BubbleSprite()) {
            sprite->SetEnabled(false);
        }
    }
    _audioManager->Play(SoundNameType::NORMAL_BUBBLE_EXPLODING_SOUND);
    _hapticFeedback->PlayFeedback(HapticFeedbackType::MEDIUM);
    co_await quill::Delay(std::chrono::milliseconds{animation.durationMilliseconds});
}

quill::Task<> NormalBubbleView::AnimatePreBombPreparingAsync() {
    quill::Node* container = ScaleContainer();
    if (container == nullptr) {
        // With nothing to shrink the task completes at once instead of after 0.2 seconds.
        co_return;
    }
    co_await Tweens().ScaleTo(quill::NodeRef{container}, glm::vec3{0.0f}, BOMB_GATHERING_SECONDS);
}

quill::Task<> NormalBubbleView::AnimateGatheringToCreateABomb(glm::vec3 bombPosition) {
    quill::Node* container = ScaleContainer();
    quill::Tween gathering;
    if (_spritePosition != nullptr) {
        // Only x and y of the bomb's position are used; z is set to 0.
        gathering = Tweens().MoveTo(quill::NodeRef{_spritePosition},
                                    glm::vec3{bombPosition.x, bombPosition.y, 0.0f}, BOMB_GATHERING_SECONDS);
    }
    quill::Tween shrinking;
    if (container != nullptr) {
        shrinking = Tweens().ScaleTo(quill::NodeRef{container}, glm::vec3{0.0f}, BOMB_GATHERING_SECONDS);
    }
    // Both tweens are created before either is awaited, so they overlap and take about 0.2 seconds
    // together, not 0.4. If a part is missing, its tween is still awaited in its
    // default-constructed state.
    co_await gathering;
    co_await shrinking;
}

} // namespace quillmoor
