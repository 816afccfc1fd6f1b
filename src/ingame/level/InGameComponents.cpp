#include "ingame/level/InGameComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "ingame/board/cells/CellsActionsService.h"
#include "ingame/level/freeze/FreezeModeViews.h"
#include "ingame/shooting/UserShooterManager.h"

namespace quillmoor {

void RegisterInGameComponents(quill::ComponentRegistry& registry) {
    registry.Register<CellsActionsService, ICellsActionsService>("CellsActionsService");
    registry.Register<UserShooterManager, IUserShooterManager>("UserShooterManager");
    registry.Register<FreezeButtonsViewManager, IFreezeButtonsViewManager>("FreezeButtonsViewManager");
    registry.Register<FreezeModeIndicationsManager, IFreezeModeIndicationsManager>(
        "FreezeModeIndicationsManager");
}

} // namespace quillmoor
