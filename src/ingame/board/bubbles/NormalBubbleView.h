/*
 * Declares the coloured bubble's view, whose overrides extend the shared bubble behaviour with a
 * colour sprite, animator parameters and a shooting effect, and whose tasks let callers await its
 * explosion or its merging into a bomb.
 */
#pragma once

#include "ingame/board/bubbles/BubbleViewBase.h"
#include "ingame/board/bubbles/NormalBubblesColorsSpritesSettings.h"
#include "ingame/board/explosions/ExplosionTrigger.h"
#include "master/shell/audio/IAudioManager.h"
#include "master/shell/input/HapticFeedbackService.h"

namespace quill {
class Animator;
class Log;
} // namespace quill

namespace quillmoor {

/// A coloured bubble: it explodes by trigger, and gathers into or turns into a bomb.
class NormalBubbleView : public BubbleViewBase {
public:
    // Each duration is how long AnimateExplosionAsync waits for that kind of explosion, in
    // milliseconds.
    static constexpr int FIRE_EXPLOSION_DURATION_MILLISECONDS = 250;
    static constexpr int ICE_EXPLOSION_DURATION_MILLISECONDS = 500;
    static constexpr int COLOR_DESTROYER_EXPLOSION_DURATION_MILLISECONDS = 800;
    static constexpr int EXPLOSION_ANIMATION_DURATION_MILLISECONDS = 400;

    NormalBubbleView(quill::Node& node, quill::Injector& in);

    void Setup(const BubbleSetupData& setupData, boost::uuids::uuid creationGuid, glm::vec3 position,
               float cellSize) override;
    void ToggleCandidateToExplodeIndication(bool shouldActivate, PcType preShootingBubblePowerUp) override;
    // Reads the life cycle from the state, so the state must be updated before this call.
    void UpdateViewByLifeCycle() override;
    void ZeroView() override;

    quill::Task<> AnimateExplosionAsync(ExplosionTrigger explosionTrigger);
    // Shrinks the bubble where it stands, while the gathering task below also moves its sprite to
    // the bomb.
    quill::Task<> AnimatePreBombPreparingAsync();
    quill::Task<> AnimateGatheringToCreateABomb(glm::vec3 bombPosition);

    // Both parts lie below the scale container, so shrinking that container shrinks them as well.
    static constexpr const char* SPRITE_POSITION_PATH = "ScaleContainer/SpritePosition";
    static constexpr const char* SHOOTING_EFFECT_PATH = "ScaleContainer/ShootingEffect";

protected:
    void Awake() override;

private:
    quill::Animator* GetAnimator() const;

    quill::Injected<NormalBubblesColorsSpritesSettings> _colorsSprites;
    quill::Injected<IAudioManager> _audioManager;
    quill::Injected<IHapticFeedbackService> _hapticFeedback;
    quill::Injected<quill::Log> _log;
    // Found in Awake and null when the template lacks the part, so each use checks first.
    quill::Node* _spritePosition = nullptr;
    quill::Node* _shootingEffect = nullptr;
};

} // namespace quillmoor
