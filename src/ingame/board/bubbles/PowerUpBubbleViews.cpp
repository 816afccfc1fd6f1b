/*
 * Gives the three power characters' shot bubbles their idle look and their own explosion. Ice and
 * colour destroyer work alike: Setup starts the idle state, and the explosion task fires an
 * animator trigger and then waits for that class's fixed duration. Fire adds neither, so its task
 * ends immediately. The two helpers do nothing on a node without an animator.
 */
#include "ingame/board/bubbles/PowerUpBubbleViews.h"

#include "engine/animation/Animator.h"
#include "engine/tasks/Waits.h"

#include <chrono>

namespace quillmoor {

namespace {

constexpr const char* IDLE_STATE = "Idle";
constexpr const char* EXPLODE_TRIGGER = "Explode";

void PlayIdle(const quill::Node& node) {
    if (auto* animator = node.GetComponent<quill::Animator>()) {
        animator->Play(IDLE_STATE);
    }
}

void FireExplode(const quill::Node& node) {
    if (auto* animator = node.GetComponent<quill::Animator>()) {
        animator->SetTrigger(EXPLODE_TRIGGER);
    }
}

} // namespace

FireBubbleView::FireBubbleView(quill::Node& node, quill::Injector& in) : PowerUpBubbleViewBase(node, in) {}

// Completing at once still honours the base class's contract, so callers can await any power-up
// bubble in the same way, without a special case for fire.
quill::Task<> FireBubbleView::PlaySelfExplosionAnimation(IndexExplosionData) {
    // The fire shot burns its way through the board; the bubble has no blast of its own.
    co_return;
}

IceBubbleView::IceBubbleView(quill::Node& node, quill::Injector& in) : PowerUpBubbleViewBase(node, in) {}

void IceBubbleView::Setup(const BubbleSetupData& setupData, boost::uuids::uuid creationGuid,
                          glm::vec3 position, float cellSize) {
    PowerUpBubbleViewBase::Setup(setupData, creationGuid, position, cellSize);
    // Replays idle on every setup, since a pooled view may last have been used for an explosion.
    PlayIdle(GetNode());
}

quill::Task<> IceBubbleView::PlaySelfExplosionAnimation(IndexExplosionData) {
    FireExplode(GetNode());
    // The delay runs even without an animator, so the timing seen by the caller stays at 500 ms
    // either way.
    co_await quill::Delay(std::chrono::milliseconds{EXPLOSION_DURATION_MILLISECONDS});
}

ColorDestroyerBubbleView::ColorDestroyerBubbleView(quill::Node& node, quill::Injector& in)
    : PowerUpBubbleViewBase(node, in) {}

void ColorDestroyerBubbleView::Setup(const BubbleSetupData& setupData, boost::uuids::uuid creationGuid,
                                     glm::vec3 position, float cellSize) {
    PowerUpBubbleViewBase::Setup(setupData, creationGuid, position, cellSize);
    PlayIdle(GetNode());
}

quill::Task<> ColorDestroyerBubbleView::PlaySelfExplosionAnimation(IndexExplosionData) {
    FireExplode(GetNode());
    // Waits 800 ms, against 500 ms for ice; the constant has to cover the explosion clip, because
    // nothing here asks the animator whether it has finished.
    co_await quill::Delay(std::chrono::milliseconds{EXPLOSION_DURATION_MILLISECONDS});
}

} // namespace quillmoor
