/*
 * Ties each component class of the in-game screen to a string name in the registry, in most cases
 * together with the interface it implements.
 */
#include "ingame/level/hud/HudComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "ingame/level/hud/BubbleMissionElementViewer.h"
#include "ingame/level/hud/FeedbackLabelsManager.h"
#include "ingame/level/hud/MissionPanelView.h"
#include "ingame/level/hud/RemainingMovesViewManager.h"
#include "ingame/level/layout/InGameCamera.h"
#include "ingame/level/layout/InGameCanvas.h"
#include "ingame/level/layout/InGameLayoutManager.h"
#include "ingame/level/layout/InGameTopCanvasLayoutManager.h"

namespace quillmoor {

void RegisterHudComponents(quill::ComponentRegistry& registry) {
    // Scenes and templates refer to the string, so renaming a class must leave its string as it
    // is.
    registry.Register<InGameLayoutManager, IInGameLayoutManager>("InGameLayoutManager");
    registry.Register<InGameCanvas, IInGameCanvas>("InGameCanvas");
    registry.Register<InGameTopCanvasLayoutManager, IInGameTopCanvasLayoutManager>(
        "InGameTopCanvasLayoutManager");
    registry.Register<InGameCamera, IInGameCamera>("InGameCamera");
    registry.Register<MissionPanelView, IMissionPanelView>("MissionPanelView");
    // Registered without an interface, because MissionPanelView looks up its slots by this
    // concrete class.
    registry.Register<BubbleMissionElementViewer>("BubbleMissionElementViewer");
    registry.Register<RemainingMovesViewManager, IRemainingMovesViewManager>("RemainingMovesViewManager");
    registry.Register<FeedbackLabelsManager, IFeedbackLabelsManager>("FeedbackLabelsManager");
}

} // namespace quillmoor
