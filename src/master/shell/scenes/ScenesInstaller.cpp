/*
 * Registers the popups service and the scene service in the given container, pairing each class
 * with the interface it serves.
 */
#include "master/shell/scenes/ScenesInstaller.h"

#include "engine/injection/Container.h"
#include "master/shell/popups/PopupsService.h"
#include "master/shell/scenes/ScenesLoadManager.h"

namespace quillmoor {

void InstallScenes(quill::Container& container, quill::Scene&) {
    container.Bind<PopupsService, IPopupsService>();
    container.Bind<ScenesLoadManager, IScenesLoadManager>();
}

} // namespace quillmoor
