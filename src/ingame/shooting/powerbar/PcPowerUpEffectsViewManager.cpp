/*
 * Shows a scene node at a start point, moves it along an arc to the bubble's position and hides it
 * again. Awake hides the three effect nodes, PlayPowerUpPsEffect picks one by power character, and
 * Fly runs the flight as a task in the component's scope. The caller gets no handle, so it cannot
 * wait for the landing.
 */
#include "ingame/shooting/powerbar/PcPowerUpEffectsViewManager.h"

#include "engine/scene/World.h"

namespace quillmoor {

namespace {
/// The spark rises in an arc on its way, rather than sliding straight.
constexpr float FLIGHT_ARC_HEIGHT = 1.4f; // world units
constexpr quill::Ease FLIGHT_EASE = quill::Ease::InOutSine;
} // namespace

void PcPowerUpEffectsViewManager::Awake() {
    for (const PcType type : {PcType::COLOR_DESTROYER, PcType::FIRE, PcType::MISSILE}) {
        if (quill::Node* effect = EffectOf(type)) {
            effect->SetActive(false);
        }
    }
}

// Gives null for NONE, for an empty path and for a node that is not found, so callers must check
// the result.
quill::Node* PcPowerUpEffectsViewManager::EffectOf(PcType pcType) const {
    const std::string* path = nullptr;
    switch (pcType) {
    case PcType::COLOR_DESTROYER:
        path = &_props.colorDestroyerEffect;
        break;
    case PcType::FIRE:
        path = &_props.fireEffect;
        break;
    case PcType::MISSILE:
        // The missile character uses the node configured as the ice effect.
        path = &_props.iceEffect;
        break;
    case PcType::NONE:
        return nullptr;
    }
    return path != nullptr && !path->empty() ? GetNode().Find(*path) : nullptr;
}

void PcPowerUpEffectsViewManager::PlayPowerUpPsEffect(PcType pcType, glm::vec2 start,
                                                      glm::vec2 powerUpBubblePosition) {
    quill::Node* effect = EffectOf(pcType);
    if (effect == nullptr) {
        GetWorld().GetLog().Error("PcPowerUpEffectsViewManager on {}: no effect for this power character",
                                  GetNode().Name());
        return;
    }
    (void)Scope().Run(Fly(this, quill::NodeRef{effect}, start, powerUpBubblePosition));
}

quill::Task<> PcPowerUpEffectsViewManager::Fly(PcPowerUpEffectsViewManager* self, quill::NodeRef effect,
                                               glm::vec2 start, glm::vec2 end) {
    quill::Node* node = effect.Get();
    // Placed before it is shown, so that the spark does not appear for a moment where its last
    // flight ended.
    node->SetWorldPosition(glm::vec3{start, 0.0f});
    node->SetActive(true);
    self->_audio->Play(SoundNameType::REACHED_POWER_UP);
    co_await self->_tweens->JumpTo(effect, glm::vec3{end, 0.0f}, FLIGHT_ARC_HEIGHT, 1, FLIGHT_SECONDS,
                                   FLIGHT_EASE);
    // Resolved again because the node may have been destroyed while the flight was awaited.
    if (quill::Node* landed = effect.Get()) {
        landed->SetActive(false);
    }
}

} // namespace quillmoor
