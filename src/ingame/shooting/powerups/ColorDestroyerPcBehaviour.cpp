/*
 * Carries out the colour destroyer's shot from launch to explosion. ShootPowerUpBubbleAsync awaits
 * the flight and then stores a copy of the first bubble on the path. OnFinishPowerUpShootAsync
 * settles the shot bubble on the board, and WaitAndExplode uses the stored copy to find what
 * explodes with it. The copy must therefore be taken before the finish step and is cleared once
 * used.
 */
#include "ingame/shooting/powerups/ColorDestroyerPcBehaviour.h"

#include "engine/tasks/Waits.h"
#include "ingame/board/bubbles/BubbleViewBase.h"
#include "ingame/board/bubbles/IBubblesFactory.h"
#include "ingame/board/cells/ICellsDataProvider.h"
#include "ingame/board/explosions/IExplosionsActionsService.h"
#include "ingame/board/gravity/IFallingBubblesActionsService.h"
#include "ingame/shooting/IUserShooterManager.h"
#include "ingame/shooting/powerups/IPowerUpBubblesCalculationService.h"
#include "ingame/shooting/powerups/PowerUpShotEffects.h"

namespace quillmoor {

ColorDestroyerPcBehaviour::ColorDestroyerPcBehaviour(quill::Injector& in)
    : PcBehaviourBase(in), _powerUpBubblesCalculationService(in), _effects(in) {}

quill::Task<> ColorDestroyerPcBehaviour::ShootPowerUpBubbleAsync(BubbleViewBase* shotBubble) {
    // Start and direction are read before the shot, because the flight moves the bubble and the
    // path has to be computed from where it began.
    const glm::vec3 startPosition = shotBubble->StateData().Position;
    const glm::vec3 direction = Shooter().ShootingDirection();
    co_await ShootBubbleAsync(std::nullopt);
    CacheFirstBubbleToMeet(startPosition, direction);
}

void ColorDestroyerPcBehaviour::CacheFirstBubbleToMeet(glm::vec3 startPosition, glm::vec3 direction) {
    const CalculateShotTargetResults path =
        _shotCalculationService->CalculateShotTargets(direction, startPosition, PcType::COLOR_DESTROYER);
    const glm::vec3 obstacle = path.ObstaclePosition;
    // Outside the grid, or a cell only reserved by a falling bubble, there is nothing to match against.
    const InGameCellStateBase* cell =
        _cellsDataProvider->GetCell(_cellsDataProvider->PositionToBoardIndex({obstacle.x, obstacle.y}));
    if (cell != nullptr && cell->Bubble != nullptr) {
        _firstBubbleToMeet = *cell->Bubble;
    } else {
        // Cleared so that a bubble stored by an earlier shot cannot choose this one's targets.
        _firstBubbleToMeet.reset();
    }
}

// The bubble is stopped and given the board life cycle first, so that it is at rest as a board
// bubble when its cell explodes.
quill::Task<> ColorDestroyerPcBehaviour::OnFinishPowerUpShootAsync(BubbleViewBase* shotBubble) {
    _fallingBubblesActionsService->StopBubbleFromMove(*shotBubble);
    _bubblesLifeCycleManager->SetBubbleLifeCycle(shotBubble, BubbleLifeCycleType::BOARD);
    co_await WaitAndExplode(shotBubble);
}

quill::Task<> ColorDestroyerPcBehaviour::WaitAndExplode(BubbleViewBase* shotBubble) {
    co_await quill::Delay(EXPLOSION_DELAY);
    // The landed bubble's own cell explodes whether or not a first bubble was met.
    const BoardIndex ownCell = _cellsDataProvider->GetBubbleIndex(shotBubble->StateData());
    _explosionsActionsService->TryExplodeBubbleInIndex({ownCell, ExplosionTrigger::COLOR_DESTROYER});
    // Collected after the landed bubble's explosion was tried, so the calculation sees the board
    // as that left it.
    const std::vector<BoardIndex> targets = GetBubblesToExplode();
    std::vector<glm::vec3> targetPositions;
    targetPositions.reserve(targets.size());
    for (const BoardIndex index : targets) {
        _explosionsActionsService->TryExplodeBubbleInIndex({index, ExplosionTrigger::COLOR_DESTROYER});
        // The position comes from the cell index rather than the bubble, so it can still be found
        // after the explosion.
        targetPositions.emplace_back(_cellsDataProvider->BoardIndexToPosition(index), 0.0f);
    }
    _effects->PlayColorWave(*shotBubble, targetPositions);
    _firstBubbleToMeet.reset();
    // Comes last, so the shooter counts as being on a power-up through the delay and the
    // explosions.
    Shooter().SetIsPcOnPowerUp(false);
}

std::vector<BoardIndex> ColorDestroyerPcBehaviour::GetBubblesToExplode() const {
    // Null tells the calculation that the path met no bubble.
    return _powerUpBubblesCalculationService->GetBubblesToExplodeByColorPowerUp(
        _firstBubbleToMeet ? &*_firstBubbleToMeet : nullptr);
}

} // namespace quillmoor
