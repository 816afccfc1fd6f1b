/*
 * Runs a bomb bubble from set-up through growth to blast. Setup prepares a pooled view and records
 * its bomb size, AnimateBombCreation scales it up from nothing, and AnimateExplosionAsync hides
 * the sprite, fires the animator and shakes the camera. Setup has to come first, since the growth
 * ends at the size it computes and a past blast leaves the sprite disabled.
 */
#include "ingame/board/bubbles/BombBubbleViews.h"

#include "engine/animation/Animator.h"
#include "engine/animation/TweenRunner.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tasks/Waits.h"

#include <chrono>

namespace quillmoor {

namespace {

constexpr const char* IDLE_STATE = "Idle";
constexpr const char* EXPLODE_TRIGGER = "Explode";
constexpr float BOMB_CREATION_SECONDS = 0.2f;
/// Degrees by which each shake may turn from the last.
constexpr float CAMERA_SHAKE_RANDOMNESS = 90.0f;

} // namespace

BombBubbleViewBase::BombBubbleViewBase(quill::Node& node, quill::Injector& in)
    : BubbleViewBase(node, in), _audioManager(in), _gameCamera(in), _explosionsSettings(in),
      _hapticFeedback(in), _log(in) {}

quill::Animator* BombBubbleViewBase::GetAnimator() const {
    return GetNode().GetComponent<quill::Animator>();
}

void BombBubbleViewBase::Setup(const BubbleSetupData& setupData, boost::uuids::uuid creationGuid,
                               glm::vec3 position, float cellSize) {
    BubbleViewBase::Setup(setupData, creationGuid, position, cellSize);
    if (quill::SpriteRenderer* sprite = BubbleSprite()) {
        sprite->SetEnabled(true);
    }
    // Written after the base Setup, whose ResetData puts this field back to NA.
    _state.BombType = BombType();
    if (quill::Animator* animator = GetAnimator()) {
        animator->Play(IDLE_STATE);
    }
}

quill::Task<> BombBubbleViewBase::AnimateBombCreation(bool shouldPlaySound) {
    quill::Node* container = ScaleContainer();
    if (container != nullptr) {
        // Zeroed before the tween so that growth starts from nothing; without a container the
        // sound and haptic still play and the task ends with no wait.
        container->SetLocalScale(glm::vec3{0.0f});
    }
    if (shouldPlaySound) {
        _audioManager->Play(SoundNameType::BOMB_CREATING_SOUND);
    }
    _hapticFeedback->PlayFeedback(HapticFeedbackType::MEDIUM);
    if (container != nullptr) {
        co_await Tweens().ScaleTo(quill::NodeRef{container}, BubbleSize(), BOMB_CREATION_SECONDS,
                                  quill::Ease::OutBack);
    }
}

quill::Task<> BombBubbleViewBase::AnimateExplosionAsync() {
    if (quill::SpriteRenderer* sprite = BubbleSprite()) {
        sprite->SetEnabled(false);
    }
    _audioManager->Play(SoundNameType::BOMB_EXPLODING_SOUND);
    if (quill::Animator* animator = GetAnimator()) {
        animator->SetTrigger(EXPLODE_TRIGGER);
    }
    AnimateCameraShakeOnExplosion();
    _hapticFeedback->PlayFeedback(HapticFeedbackType::MEDIUM);
    // A fixed 360 ms wait that does not follow the animator, so it lasts as long when there is
    // none.
    co_await quill::Delay(std::chrono::milliseconds{EXPLOSION_ANIMATION_DURATION_MILLISECONDS});
}

void BombBubbleViewBase::AnimateCameraShakeOnExplosion() {
    // The type needs its namespace here because inside the class the plain name BombType means the
    // virtual method.
    const quillmoor::BombType bombType = BombType();
    // The camera takes the first of overlapping shakes and runs it in its own scope.
    _gameCamera->ShakePositionAsync(_explosionsSettings->GetCameraShakeDuration(bombType, *_log),
                                    _explosionsSettings->GetCameraShakeStrength(bombType, *_log),
                                    _explosionsSettings->GetCameraShakeVibrato(bombType, *_log),
                                    CAMERA_SHAKE_RANDOMNESS, true, ShakeRandomnessMode::Full);
}

} // namespace quillmoor
