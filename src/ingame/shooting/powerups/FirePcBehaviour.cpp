/*
 * Flies the fire bubble along its calculated route while a second coroutine burns the cells around
 * it frame by frame. The two share only the bubble and the _shouldFireCloseBubbles flag: the
 * flight raises the flag before starting the loop and lowers it on arrival, which ends the loop at
 * its next check. Finishing the shot hands the bubble over to the factory life cycle and ends the
 * shooter's power-up state.
 */
#include "ingame/shooting/powerups/FirePcBehaviour.h"

#include "engine/tasks/Waits.h"
#include "ingame/board/bubbles/BubbleViewBase.h"
#include "ingame/board/bubbles/IBubblesFactory.h"
#include "ingame/board/explosions/IExplosionsActionsService.h"
#include "ingame/shooting/IUserShooterManager.h"
#include "ingame/shooting/powerups/IPowerUpBubblesCalculationService.h"
#include "ingame/shooting/powerups/PowerUpShotEffects.h"

#include <glm/geometric.hpp>

namespace quillmoor {

FirePcBehaviour::FirePcBehaviour(quill::Injector& in)
    : PcBehaviourBase(in), _powerUpBubblesCalculationService(in), _effects(in) {}

quill::Task<> FirePcBehaviour::ShootPowerUpBubbleAsync(BubbleViewBase* shotBubble) {
    // The flag must be up before the loop starts, or its first check would end it. The trail is
    // reset first too, so that the last shot's final flame cannot hold back this one's first.
    _shouldFireCloseBubbles = true;
    _effects->ResetFireTrail();
    _scope.Run(FireCloseBubbles(shotBubble));

    const glm::vec3 direction = Shooter().ShootingDirection();
    const glm::vec3 start = shotBubble->StateData().Position;
    const CalculateShotTargetResults fire =
        _shotCalculationService->CalculateShotTargets(direction, start, PcType::FIRE);
    // The flame turns at a wall only where a normal bubble aimed the same way would reach it too.
    const bool turns = !fire.BouncePositions.empty() &&
                       !_shotCalculationService->CalculateShotTargets(direction, start, PcType::NONE)
                            .BouncePositions.empty();
    if (turns) {
        co_await FlyTo(shotBubble, fire.BouncePositions.front());
    }
    co_await FlyTo(shotBubble, fire.FakeTargetPosition);
    _shouldFireCloseBubbles = false;
}

// Reads the position anew on each pass, so the burnt block follows the moving bubble. Slow flight
// tries the same cell on several frames.
quill::Task<> FirePcBehaviour::FireCloseBubbles(BubbleViewBase* shotBubble) {
    while (_shouldFireCloseBubbles) {
        const glm::vec3 position = shotBubble->StateData().Position;
        for (const BoardIndex index :
             _powerUpBubblesCalculationService->GetBubblesToExplodeByFirePowerUp({position.x, position.y})) {
            _explosionsActionsService->TryExplodeBubbleInIndex({index, ExplosionTrigger::FIRE});
        }
        _effects->EmitFireTrail(*shotBubble);
        co_await quill::NextFrame();
    }
}

// Dividing the distance by the speed keeps the pace equal on both stretches: twice the way takes
// twice the time.
quill::Task<> FirePcBehaviour::FlyTo(BubbleViewBase* shotBubble, glm::vec3 point) {
    const glm::vec3 from = shotBubble->StateData().Position;
    co_await shotBubble->MoveToAsync(from, point, glm::distance(from, point) / SHOOTING_SPEED);
}

quill::Task<> FirePcBehaviour::OnFinishPowerUpShootAsync(BubbleViewBase* shotBubble) {
    // The flame burns out at the edge: it never joins the board.
    _bubblesLifeCycleManager->SetBubbleLifeCycle(shotBubble, BubbleLifeCycleType::BUBBLES_FACTORY);
    Shooter().SetIsPcOnPowerUp(false);
    co_return;
}

} // namespace quillmoor
