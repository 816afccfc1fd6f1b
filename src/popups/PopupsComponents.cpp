/*
 * Ties content names to C++ types for the popups scene: its canvas holder, its camera switch, and
 * the views its popups are built from. One function makes the registrations in a single pass and
 * keeps no state of its own. Every name is a literal spelled like its class, so renaming a class
 * leaves the content's name as it was, while editing a literal cuts off content that still uses
 * the old spelling.
 */
#include "popups/PopupsComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "popups/PopupsSceneCameraActivator.h"
#include "popups/PopupsSceneCanvas.h"
#include "popups/economy/GiftPopupView.h"
#include "popups/economy/NoticePopupViews.h"
#include "popups/economy/OutOfContentPopupView.h"
#include "popups/economy/SkuPurchasePopupView.h"
#include "popups/gates/ForceUpdatePopupView.h"
#include "popups/gates/GdprPopupView.h"
#include "popups/level/LostLevelPopupView.h"
#include "popups/level/PauseLevelPopupView.h"
#include "popups/level/QuitLevelConfirmationPopupView.h"
#include "popups/level/StartLevelPopupView.h"
#include "popups/level/WinLevelPopupView.h"
#include "popups/settings/MainScreenSettingsPopupView.h"
#include "popups/tutorials/DragTutorialPopupView.h"
#include "popups/tutorials/InGameBoostFtTutorialPopupView.h"
#include "popups/tutorials/PcFtTutorialPopupView.h"
#include "popups/tutorials/TutorialPopupViews.h"

namespace quillmoor {

void RegisterPopupsComponents(quill::ComponentRegistry& registry) {
    // The one entry that names an interface as well: the scene binds this component as
    // IPopupsSceneCanvas, which is the type PopupsSceneSetupManager has injected.
    registry.Register<PopupsSceneCanvas, IPopupsSceneCanvas>("PopupsSceneCanvas");
    registry.Register<PopupsSceneCameraActivator>("PopupsSceneCameraActivator");

    registry.Register<GdprPopupView>("GdprPopupView");
    registry.Register<ForceUpdatePopupView>("ForceUpdatePopupView");
    // This view and the next derive from the same NoticePopupView template, yet each has its own
    // entry because its popup type, data and listener differ.
    registry.Register<NoCoinsPopupView>("NoCoinsPopupView");
    registry.Register<StoreComingSoonPopupView>("StoreComingSoonPopupView");
    registry.Register<SkuPurchasePopupView>("SkuPurchasePopupView");
    registry.Register<GiftPopupView>("GiftPopupView");
    registry.Register<OutOfContentPopupView>("OutOfContentPopupView");
    registry.Register<MainScreenSettingsPopupView>("MainScreenSettingsPopupView");

    registry.Register<StartLevelPopupView>("StartLevelPopupView");
    registry.Register<StartLevelPopupBubblesMissionView>("StartLevelPopupBubblesMissionView");
    registry.Register<LostLevelPopupView>("LostLevelPopupView");
    registry.Register<LostLevelPopupMissionView>("LostLevelPopupMissionView");
    registry.Register<WinLevelPopupView>("WinLevelPopupView");
    registry.Register<PauseLevelPopupView>("PauseLevelPopupView");
    registry.Register<QuitLevelConfirmationPopupView>("QuitLevelConfirmationPopupView");

    registry.Register<DragTutorialPopupView>("DragTutorialPopupView");
    registry.Register<PcFtTutorialPopupView>("PcFtTutorialPopupView");
    registry.Register<BombsCreationTutorialPopupView>("BombsCreationTutorialPopupView");
    registry.Register<InGameBoostFtTutorialPopupView>("InGameBoostFtTutorialPopupView");
    registry.Register<LeafsMissionFtTutorialPopupView>("LeafsMissionFtTutorialPopupView");
}

} // namespace quillmoor
