/*
 * Flies the ice bubble through the base class's ordinary shot, then bursts it where it stands. On
 * finishing, the bubble joins the board and stops moving before its cell is looked up, then its
 * own cell and those in reach are exploded with the ICE trigger. The burst effect and the end of
 * the power-up state come last.
 */
#include "ingame/shooting/powerups/MissilePcBehaviour.h"

#include "ingame/board/bubbles/BubbleViewBase.h"
#include "ingame/board/bubbles/IBubblesFactory.h"
#include "ingame/board/cells/ICellsDataProvider.h"
#include "ingame/board/explosions/IExplosionsActionsService.h"
#include "ingame/board/gravity/IFallingBubblesActionsService.h"
#include "ingame/shooting/IUserShooterManager.h"
#include "ingame/shooting/powerups/IPowerUpBubblesCalculationService.h"
#include "ingame/shooting/powerups/PowerUpShotEffects.h"

namespace quillmoor {

MissilePcBehaviour::MissilePcBehaviour(quill::Injector& in)
    : PcBehaviourBase(in), _powerUpBubblesCalculationService(in), _effects(in) {}

quill::Task<> MissilePcBehaviour::ShootPowerUpBubbleAsync(BubbleViewBase*) {
    co_await ShootBubbleAsync(std::nullopt);
}

quill::Task<> MissilePcBehaviour::OnFinishPowerUpShootAsync(BubbleViewBase* shotBubble) {
    _bubblesLifeCycleManager->SetBubbleLifeCycle(shotBubble, BubbleLifeCycleType::BOARD);
    _fallingBubblesActionsService->StopBubbleFromMove(*shotBubble);
    // Neither queued for a match nor stuck to a neighbour: the burst takes the ice bubble itself first.
    const BubbleStateData& ice = shotBubble->StateData();
    _explosionsActionsService->TryExplodeBubbleInIndex(
        {_cellsDataProvider->GetBubbleIndex(ice), ExplosionTrigger::ICE});
    // The list is worked out once, before the loop's first explosion, so bubbles removed during
    // the loop do not change it.
    for (const BoardIndex index : GetBubblesToExplode(ice)) {
        _explosionsActionsService->TryExplodeBubbleInIndex({index, ExplosionTrigger::ICE});
    }
    _effects->PlayIceBurst(*shotBubble);
    Shooter().SetIsPcOnPowerUp(false);
    co_return;
}

// The distance test is strict: with a cell size of 1 the radius is 4.5, so a bubble 4.4 away goes
// and one at 4.5 stays.
std::vector<BoardIndex> MissilePcBehaviour::GetBubblesToExplode(const BubbleStateData& shotBubble) const {
    return _powerUpBubblesCalculationService->GetBubblesToExplodeByIcePowerUp(
        {shotBubble.Position.x, shotBubble.Position.y});
}

} // namespace quillmoor
