/*
 * Runs the reward sequence between a full power bar and a power-up bubble in the barrel.
 * PlayRewardAsync starts the PlayReward coroutine in the injected scope and returns its handle.
 * That coroutine locks input, empties the drawn bar, plays the avatar and shooter animations,
 * waits for the barrel to settle and then calls the caller's loader.
 */
#pragma once

#include "core/InputLockService.h"
#include "engine/injection/Container.h"
#include "ingame/level/ILevelDataProvider.h"
#include "ingame/shooting/IUserShooterManager.h"
#include "ingame/shooting/powerbar/IPcAvatarManager.h"
#include "ingame/shooting/powerbar/IPcPowerUpEffectsViewManager.h"
#include "ingame/shooting/powerbar/IPcPowerUpRewardService.h"
#include "ingame/shooting/powerbar/IPowerUpProgressViewManager.h"
#include "ingame/shooting/powerbar/IShooterPowerUpAnimationManager.h"

namespace quillmoor {

/// Plays the shooter's power-up reward (see `IPcPowerUpRewardService`) in the in-game scene's scope.
class PcPowerUpRewardService final : public IPcPowerUpRewardService {
public:
    explicit PcPowerUpRewardService(quill::Injector& in)
        : _inputLocks(in), _progressView(in), _avatar(in), _effects(in), _shooterAnimation(in), _shooter(in),
          _levelData(in), _scope(in.Scope()) {}

    // The loader is called last, while input is still locked, and the delay counts from the start
    // of the shooter's animation.
    quill::TaskHandle<> PlayRewardAsync(std::function<void()> loadPowerUpBubble,
                                        int delayFromAnimationToRewardMilliseconds) override;

    /// The barrel holds a bubble and nothing moves it: no flight, swap, replacement or new next bubble.
    static bool IsBarrelLoadedAndIdle(const IUserShooterManager& shooter);

private:
    // Takes the loader by value, so the coroutine's frame owns it until the end of the sequence.
    static quill::Task<> PlayReward(PcPowerUpRewardService* self, std::function<void()> loadPowerUpBubble,
                                    int delayMilliseconds);

    quill::Injected<IInputLockService> _inputLocks;
    quill::Injected<IPowerUpProgressViewManager> _progressView;
    quill::Injected<IPcAvatarManager> _avatar;
    quill::Injected<IPcPowerUpEffectsViewManager> _effects;
    quill::Injected<IShooterPowerUpAnimationManager> _shooterAnimation;
    quill::Injected<IUserShooterManager> _shooter;
    quill::Injected<ILevelDataProvider> _levelData;
    quill::TaskScope& _scope;
};

} // namespace quillmoor
