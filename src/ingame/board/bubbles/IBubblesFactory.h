#pragma once

#include "core/BombType.h"
#include "core/BubbleLifeCycleType.h"
#include "core/BubbleSetupData.h"
#include "core/PcType.h"
#include "engine/tasks/Task.h"
#include "ingame/board/cells/IBubbleLifeCycle.h"

#include <vector>

namespace quillmoor {

class BubbleViewBase;
class NormalBubbleView;
class BombBubbleViewBase;
class PowerUpBubbleViewBase;

/// Makes every bubble view of a level from its pools, and takes back the views that leave play.
class IBubblesFactory : public IBubbleLifeCycle {
public:
    /// The level's start bubbles, one creation id for all.
    virtual void StartLevel(const std::vector<BubbleSetupData>& bubbles) = 0;
    /// The next shooter bubble, coloured by the shooter's generator.
    virtual quill::Task<NormalBubbleView*> CreateUserShooterBubble() = 0;
    virtual NormalBubbleView* CreateUserShooterBubble(BubbleColor bubbleColor) = 0;
    /// A bubble made by the portal at `index`; null when the generator names an unknown type.
    virtual BubbleViewBase* CreateSpawnBubble(BoardIndex index) = 0;
    virtual BombBubbleViewBase* CreateBombBubble(BoardIndex index, BombType bombType) = 0;
    /// The power character's shot bubble; null for `NONE` and unknown values.
    virtual PowerUpBubbleViewBase* CreateUserShooterPowerUpBubble(PcType pcType) = 0;
};

/// Moves a bubble between the shooter, the board, the pool and the portals.
class IBubblesLifeCycleManager {
public:
    virtual ~IBubblesLifeCycleManager() = default;
    virtual void SetBubbleLifeCycle(BubbleViewBase* bubble, BubbleLifeCycleType lifeCycle) = 0;
};

} // namespace quillmoor
