/*
 * Enters the shell's scene components in the registry, so that content can create them by name. In
 * each call the first type is the component class, any further types are the interfaces it is
 * offered under, and the string is the name that content uses.
 */
#include "master/shell/ShellComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "master/shell/MasterCanvas.h"
#include "master/shell/audio/AudioManager.h"
#include "master/shell/cameras/GameCamera.h"
#include "master/shell/input/HapticFeedbackButton.h"
#include "master/shell/notifications/NotificationRemoverOnResumeGame.h"
#include "master/shell/popups/MasterDarkBgViewService.h"
#include "master/shell/scenes/AppLoaderView.h"
#include "master/shell/scenes/SceneLoadingAnimations.h"
#include "master/shell/upperbars/CoinsUpperBar.h"
#include "master/shell/upperbars/LifeUpperBar.h"
#include "master/shell/upperbars/UpperBarsManager.h"

namespace quillmoor {

void RegisterShellComponents(quill::ComponentRegistry& registry) {
    // The camera is offered under two interfaces, so code can ask for either IGameCamera or
    // ICamera.
    registry.Register<GameCamera, IGameCamera, ICamera>("GameCamera");
    // No interface is listed for this one, as for the other helpers below that are registered by
    // class alone.
    registry.Register<NotificationRemoverOnResumeGame>("NotificationRemoverOnResumeGame");
    registry.Register<CameraSubscriber>("CameraSubscriber");
    registry.Register<ShakeWithCamera>("ShakeWithCamera");
    registry.Register<ScaleBackground>("ScaleBackground");
    registry.Register<HapticFeedbackButton>("HapticFeedbackButton");
    // Each name here equals its class name, but the two are not linked: renaming a class leaves
    // the string, and the content that uses it, unchanged.
    registry.Register<MasterCanvas, IMasterCanvas>("MasterCanvas");
    registry.Register<SceneLoadingAnimations, ISceneLoadingAnimations>("SceneLoadingAnimations");
    registry.Register<AppLoaderView, IAppLoaderView>("AppLoaderView");
    registry.Register<LoadingIconAnimation>("LoadingIconAnimation");
    registry.Register<MasterDarkBgViewService, IMasterDarkBgViewService>("MasterDarkBgViewService");
    registry.Register<AudioManager, IAudioManager>("AudioManager");
    registry.Register<UpperBarsManager, IUpperBarsManager>("UpperBarsManager");
    registry.Register<CoinsUpperBar, ICoinsUpperBar>("CoinsUpperBar");
    registry.Register<LifeUpperBar, ILifeUpperBar>("LifeUpperBar");
}

} // namespace quillmoor
