#include "ingame/shooting/powerbar/PcPowerUpRewardService.h"

#include "engine/tasks/Waits.h"

#include <chrono>

namespace quillmoor {

bool PcPowerUpRewardService::IsBarrelLoadedAndIdle(const IUserShooterManager& shooter) {
    return shooter.PreShotBubble() != nullptr && !shooter.IsDuringShooting() &&
           !shooter.IsDuringBubbleSwitching() && !shooter.IsDuringBubblesCreation();
}

quill::TaskHandle<> PcPowerUpRewardService::PlayRewardAsync(std::function<void()> loadPowerUpBubble,
                                                            int delayFromAnimationToRewardMilliseconds) {
    return _scope.Run(PlayReward(this, std::move(loadPowerUpBubble), delayFromAnimationToRewardMilliseconds));
}

quill::Task<> PcPowerUpRewardService::PlayReward(PcPowerUpRewardService* self,
                                                 std::function<void()> loadPowerUpBubble,
                                                 int delayMilliseconds) {
    const ScopedInputLock lock{*self->_inputLocks, self->_inputLocks->LockAllInputs()};
    // The bar is drawn empty now although its value stays full until the power-up's move ends.
    (void)self->_progressView->SetPowerBarValueAsync(0.0f);
    const glm::vec2 barrel = self->_shooter->PreShotBubblePosition();
    // The power character sends its spark from the avatar down to the barrel.
    if (const LevelData* level = self->_levelData->CurrentLevelData()) {
        self->_effects->PlayPowerUpPsEffect(level->Pc, self->_avatar->PcAvatarPosition(), barrel);
    }
    co_await self->_avatar->PlayPowerUpAnimation(barrel);
    (void)self->_shooterAnimation->PlayPowerUpAnimation();
    co_await quill::Delay(std::chrono::milliseconds{delayMilliseconds});
    // A reward that comes mid-shot or mid-swap would replace nothing or a bubble on the move; the lock
    // above lets no new shot or swap begin, so the running one settles and the barrel loads.
    co_await quill::WaitUntil([shooter = self->_shooter.Get()] { return IsBarrelLoadedAndIdle(*shooter); });
    self->_progressView->TogglePowerUpIndication(false);
    loadPowerUpBubble();
}

} // namespace quillmoor
