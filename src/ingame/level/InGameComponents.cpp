/*
 * Gathers the in-game scene's component registrations in one call: a few are made directly, the
 * rest by passing the same registry to each feature's own function.
 */
#include "ingame/level/InGameComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "ingame/board/cells/CellsActionsService.h"
#include "ingame/boosts/InGameBoostsInstaller.h"
#include "ingame/level/end/LevelEndInstaller.h"
#include "ingame/level/freeze/FreezeModeViews.h"
#include "ingame/level/popups/InGamePopupsInstaller.h"
#include "ingame/shooting/ShooterInstaller.h"
#include "ingame/shooting/powerbar/PowerBarInstaller.h"
#include "ingame/shooting/powerups/PowerUpShotsInstaller.h"

namespace quillmoor {

void RegisterInGameComponents(quill::ComponentRegistry& registry) {
    // Other code knows this component by its interface; the boosts' dimmed screen, for one, masks
    // the cells through it.
    registry.Register<CellsActionsService, ICellsActionsService>("CellsActionsService");
    registry.Register<FreezeButtonsViewManager, IFreezeButtonsViewManager>("FreezeButtonsViewManager");
    registry.Register<FreezeModeIndicationsManager, IFreezeModeIndicationsManager>(
        "FreezeModeIndicationsManager");
    // A new component of one of these features belongs in that feature's function, not in this
    // list.
    RegisterShooterComponents(registry);
    RegisterPowerUpShotsComponents(registry);
    RegisterLevelEndComponents(registry);
    RegisterPowerBarComponents(registry);
    RegisterInGameBoostsComponents(registry);
}

} // namespace quillmoor
