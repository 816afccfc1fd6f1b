#include "popups/PopupsSceneInstaller.h"

#include "engine/injection/Container.h"
#include "popups/PopupsSceneSetupManager.h"

namespace quillmoor {

void InstallPopupsScene(quill::Container& container, quill::Scene&) {
    container.Bind<PopupsSceneSetupManager>();
}

} // namespace quillmoor
