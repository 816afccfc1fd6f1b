#include "popups/PopupsSceneInstaller.h"

#include "engine/injection/Container.h"
#include "popups/PopupsSceneSetupManager.h"
#include "popups/economy/NoticePopupViews.h"

namespace quillmoor {

void InstallPopupsScene(quill::Container& container, quill::Scene&) {
    container.Bind<PopupsSceneSetupManager>();
    // Both the main screen and the level open these two, so they live here, beside them.
    container.Bind<StoreComingSoonPopupListener, IStoreComingSoonPopupListener>();
    container.Bind<NoCoinsPopupListener, INoCoinsPopupListener>();
}

} // namespace quillmoor
