/*
 * Puts the tutorial services into the container, then binds the overlay component already living
 * in the scene, so a scene without one fails during installation and not when a tutorial first
 * runs.
 */
#include "tutorials/TutorialFrameworkInstaller.h"

#include "engine/injection/Container.h"
#include "engine/scene/Scene.h"
#include "tutorials/framework/TutorialActionsService.h"
#include "tutorials/framework/TutorialDataService.h"
#include "tutorials/overlay/TutorialViewManager.h"

namespace quillmoor {

void InstallTutorialFramework(quill::Container& container, quill::Scene& scene) {
    container.Bind<TutorialDataService, ITutorialServiceDataProvider, ITutorialServiceDataSetter>();
    container.Bind<TutorialActionsService, ITutorialActionsService>();
    auto* overlay = scene.FindComponent<TutorialViewManager>();
    if (overlay == nullptr) {
        throw quill::BindingError(fmt::format(
            "{}: the scene holds no TutorialViewManager to bind as ITutorialViewManager", scene.Name()));
    }
    // Binding dereferences the found component, so it must stay below the null test.
    container.BindInstance<ITutorialViewManager>(*overlay);
}

} // namespace quillmoor
