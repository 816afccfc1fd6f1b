/*
 * Sets up the burst over the barrel and plays it together with a camera shake. Start places the
 * node and leaves active just the burst that fits the level's power character, so
 * PlayPowerUpAnimation can play one clip without choosing among them.
 */
#include "ingame/shooting/powerbar/ShooterPowerUpAnimationManager.h"

#include "QoServices/QoCore/AnimationsAsyncUtils.h"
#include "engine/scene/World.h"
#include "ingame/shooting/powerbar/PowerUpProgressViewManager.h"

namespace quillmoor {

void ShooterPowerUpAnimationManager::Start() {
    // Uses the power bar's own constant so that both keep the same size: with cells of 0.8 units
    // the scale is 0.8 * 1.25 = 1.
    const float size = _cells->CellSize() * PowerUpProgressViewManager::SHOOTER_SIZE_IN_CELLS;
    GetNode().SetWorldPosition(glm::vec3{_shooterPosition->ShooterPosition(), 0.0f});
    GetNode().SetLocalScale({size, size, 1.0f});

    const LevelData* level = _levelDataProvider->CurrentLevelData();
    // Without a level the type is NONE, which matches no row below, so all the bursts found are
    // hidden.
    const PcType pc = level != nullptr ? level->Pc : PcType::NONE;
    const std::pair<const std::string*, PcType> bursts[] = {{&_props.colorBubble, PcType::COLOR_DESTROYER},
                                                            {&_props.fireBubble, PcType::FIRE},
                                                            {&_props.iceBubble, PcType::MISSILE}};
    for (const auto& [path, type] : bursts) {
        if (quill::Node* burst = GetNode().Find(*path)) {
            burst->SetActive(type == pc);
        }
    }
}

// The returned handle covers the clip alone; the shake runs beside it and may end earlier or
// later.
quill::TaskHandle<> ShooterPowerUpAnimationManager::PlayPowerUpAnimation() {
    (void)_gameCamera->ShakePositionAsync(_props.cameraShakeDuration, _props.cameraStrengthDuration,
                                          _props.cameraShakeVibrato, CAMERA_SHAKE_RANDOMNESS_DEGREES, false,
                                          ShakeRandomnessMode::Full);
    quill::Node* animated = _props.animation.empty() ? &GetNode() : GetNode().Find(_props.animation);
    quill::ComponentRef<quill::ClipAnimation> animation{
        animated != nullptr ? animated->GetComponent<quill::ClipAnimation>() : nullptr};
    return Scope().Run(QoCore::AnimationsAsyncUtils::PlayAsync(animation, _props.animationKey));
}

} // namespace quillmoor
