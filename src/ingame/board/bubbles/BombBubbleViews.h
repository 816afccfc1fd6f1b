#pragma once

#include "core/BombType.h"
#include "ingame/board/bubbles/BombsExplosionsViewSettings.h"
#include "ingame/board/bubbles/BubbleViewBase.h"
#include "master/shell/audio/IAudioManager.h"
#include "master/shell/cameras/GameCamera.h"
#include "master/shell/input/HapticFeedbackService.h"

namespace quill {
class Animator;
class Log;
} // namespace quill

namespace quillmoor {

/// A bomb: it grows in where its match group gathered and blows up its area with a camera shake.
class BombBubbleViewBase : public BubbleViewBase {
public:
    static constexpr int EXPLOSION_ANIMATION_DURATION_MILLISECONDS = 360;

    BombBubbleViewBase(quill::Node& node, quill::Injector& in);

    virtual quillmoor::BombType BombType() const = 0;
    void Setup(const BubbleSetupData& setupData, boost::uuids::uuid creationGuid, glm::vec3 position,
               float cellSize) override;

    quill::Task<> AnimateBombCreation(bool shouldPlaySound);
    quill::Task<> AnimateExplosionAsync();
    void AnimateCameraShakeOnExplosion();

private:
    quill::Animator* GetAnimator() const;

    quill::Injected<IAudioManager> _audioManager;
    quill::Injected<IGameCamera> _gameCamera;
    quill::Injected<BombsExplosionsViewSettings> _explosionsSettings;
    quill::Injected<IHapticFeedbackService> _hapticFeedback;
    quill::Injected<quill::Log> _log;
};

/// The bomb of a group of four.
class SmallBombBubbleView final : public BombBubbleViewBase {
public:
    using BombBubbleViewBase::BombBubbleViewBase;
    quillmoor::BombType BombType() const override { return BombType::SMALL; }
};

/// The bomb of a group of five.
class MediumBombBubbleView final : public BombBubbleViewBase {
public:
    using BombBubbleViewBase::BombBubbleViewBase;
    quillmoor::BombType BombType() const override { return BombType::MEDUME; }
};

/// The bomb of a group of six or more.
class LargeBombBubbleViewBase final : public BombBubbleViewBase {
public:
    using BombBubbleViewBase::BombBubbleViewBase;
    quillmoor::BombType BombType() const override { return BombType::LARGE; }
};

} // namespace quillmoor
