#pragma once

#include "ingame/board/bubbles/BubbleViewBase.h"
#include "ingame/board/explosions/ExplosionTrigger.h"
#include "master/shell/audio/IAudioManager.h"
#include "master/shell/input/HapticFeedbackService.h"

namespace quill {
class Animator;
class Log;
} // namespace quill

namespace quillmoor {

/// A key bubble (a flower): it counts for key missions and explodes by trigger.
class MissionTargetBubbleView : public BubbleViewBase {
public:
    static constexpr int FIRE_EXPLOSION_DURATION_MILLISECONDS = 250;
    static constexpr int ICE_EXPLOSION_DURATION_MILLISECONDS = 500;
    static constexpr int COLOR_DESTROYER_EXPLOSION_DURATION_MILLISECONDS = 800;
    static constexpr int EXPLOSION_ANIMATION_DURATION_MILLISECONDS = 400;
    /// The sprite its animations play with, sized like the bubble but outside its scale container.
    static constexpr const char* EXTRA_SPRITE_PATH = "ExtraSprite";

    MissionTargetBubbleView(quill::Node& node, quill::Injector& in);

    void Setup(const BubbleSetupData& setupData, boost::uuids::uuid creationGuid, glm::vec3 position,
               float cellSize) override;

    quill::Task<> AnimateExplosionAsync(ExplosionTrigger explosionTrigger);

protected:
    void Awake() override;

private:
    quill::Animator* GetAnimator() const;

    quill::Injected<IAudioManager> _audioManager;
    quill::Injected<IHapticFeedbackService> _hapticFeedback;
    quill::Injected<quill::Log> _log;
    quill::Node* _extraSprite = nullptr;
};

} // namespace quillmoor
