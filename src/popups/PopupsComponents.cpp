#include "popups/PopupsComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "popups/PopupsSceneCameraActivator.h"
#include "popups/PopupsSceneCanvas.h"
#include "popups/economy/NoticePopupViews.h"
#include "popups/gates/ForceUpdatePopupView.h"
#include "popups/gates/GdprPopupView.h"
#include "popups/settings/MainScreenSettingsPopupView.h"

namespace quillmoor {

void RegisterPopupsComponents(quill::ComponentRegistry& registry) {
    registry.Register<PopupsSceneCanvas, IPopupsSceneCanvas>("PopupsSceneCanvas");
    registry.Register<PopupsSceneCameraActivator>("PopupsSceneCameraActivator");

    registry.Register<GdprPopupView>("GdprPopupView");
    registry.Register<ForceUpdatePopupView>("ForceUpdatePopupView");
    registry.Register<NoCoinsPopupView>("NoCoinsPopupView");
    registry.Register<StoreComingSoonPopupView>("StoreComingSoonPopupView");
    registry.Register<MainScreenSettingsPopupView>("MainScreenSettingsPopupView");
}

} // namespace quillmoor
