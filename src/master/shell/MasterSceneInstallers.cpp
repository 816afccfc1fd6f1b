/*
 * Decides what the master scene's containers hold. RegisterMasterSceneInstallers ties three
 * functions to names, and the world can then run each by its name with a container and a scene.
 * InstallMasterScene binds the services and calls the installers of other areas,
 * InstallMasterSceneSettings binds data read from content, and InstallAppInitiator binds the
 * start-up object with its commands and popup listeners.
 */
#include "master/shell/MasterSceneInstallers.h"

#include "QoServices/QoProjectConfigurationService/ProjectConfigurationService.h"
#include "QoServices/QoProjectConfigurationService/ProjectConfigurations.h"
#include "commands/CommandBinderExtensions.h"
#include "core/BoardElementsSpritesProvider.h"
#include "core/InputLockService.h"
#include "core/LevelsDataContainer.h"
#include "core/SettingsRecordBinding.h"
#include "engine/content/Record.h"
#include "engine/scene/World.h"
#include "master/playerdata/PlayerDataInstaller.h"
#include "master/playerdata/economy/RewardSkusCommand.h"
#include "master/shell/BarsAudioNotificationsInstaller.h"
#include "master/shell/ProjectLinksSettings.h"
#include "master/shell/cameras/StackCamerasService.h"
#include "master/shell/input/HapticFeedbackService.h"
#include "master/shell/input/TapDetectorUserInputUtil.h"
#include "master/shell/scenes/ScenesInstaller.h"
#include "master/shell/startup/StartupCommands.h"
#include "tutorials/TutorialFrameworkInstaller.h"

namespace quillmoor {

namespace {

/// The game's input lock service under all of its interfaces, then the lock utility.
void InputLockServiceInstaller(quill::Container& container) {
    // One Bind call names both interfaces, the lock itself and its subscription side, so both
    // belong to the same binding of InputLockService.
    container.Bind<InputLockService, IInputLockService, IInputLockServiceSubscription>();
    container.Bind<InputLockUtility, IInputLockUtility>();
}

void InstallMasterScene(quill::Container& container, quill::Scene& scene) {
    InstallScenes(container, scene);
    InstallBarsAudioNotifications(container, scene);
    container.Bind<StackCamerasService>();
    container.Bind<TapDetectorUserInputUtil, ITapDetectorUserInputUtil>();
    container.Bind<DragDetectorUserInputUtil, IDragDetectorUserInputUtil>();
    container.Bind<HapticFeedbackService, IHapticFeedbackService>();
    container.Bind<BoardElementsSpritesProvider>();
    container.Bind<ProjectConfigurationService>();
    // The commands are bound into the same container as the services above.
    MasterSceneCommandsInstaller(container);
    InstallTutorialFramework(container, scene);
    InstallPlayerData(container);
    InputLockServiceInstaller(container);
}

void InstallMasterSceneSettings(quill::Container& container, quill::Scene&) {
    // The content store is resolved, not bound, so the container must be able to supply it before
    // this installer runs.
    quill::ContentStore& content = container.Resolve<quill::ContentStore>();
    // Every file in the levels folder is a level; a build without levels has an empty container.
    const std::filesystem::path levels = content.PathOf("levels");
    // ILevelsDataContainer is bound in either case, so code that asks for it need not handle a
    // missing binding. A path that is absent or is a plain file takes the empty list.
    container.BindInstance<ILevelsDataContainer>(
        std::filesystem::is_directory(levels)
            ? std::make_shared<LevelsDataContainer>(levels)
            : std::make_shared<LevelsDataContainer>(std::vector<LevelData>{}));
    InstallPlayerDataSettings(container);
    // The string names the record to read, apart from the type it is read into; here the two are
    // spelled alike.
    BindSettingsRecord<ProjectLinksSettings>(container, "ProjectLinksSettings");
    BindSettingsRecord<ProjectConfigurations>(container, "ProjectConfigurations");
}

// The three commands are bound through the async binder, as their types are awaited commands,
// while the initiator and the listeners are plain bindings.
void InstallAppInitiator(quill::Container& container, quill::Scene&) {
    container.Bind<AppInitiator>();
    Commands::CommandAsyncBinderExtensions::BindCommand<InitializeAppCommandAsync>(container);
    Commands::CommandAsyncBinderExtensions::BindCommand<HandleForceUpdateRequestCommandAsync>(container);
    Commands::CommandAsyncBinderExtensions::BindCommand<HandleGdprPopupCommandAsync>(container);
    container.Bind<ForceUpdatePopupListener, IForceUpdatePopupListener>();
    container.Bind<GdprPopupListener, IGdprPopupListener>();
}

} // namespace

void MasterSceneCommandsInstaller(quill::Container& container) {
    // Two binders are used here: the reward and daily reminder commands are immediate, while the
    // permission request is asynchronous.
    Commands::CommandBinderExtensions::BindCommandImmediate<RewardSkusCommand>(container);
    Commands::CommandAsyncBinderExtensions::BindCommand<TryRequestNotificationPermissionCommandAsync>(
        container);
    Commands::CommandBinderExtensions::BindCommandImmediate<ScheduleDailyNotificationCommand>(container);
}

// The three functions are local to this source file, so these names are the way to reach them from
// outside. Changing a string here means changing the scenes that use it.
void RegisterMasterSceneInstallers(quill::World& world) {
    world.RegisterInstaller("MasterSceneInstaller", InstallMasterScene);
    world.RegisterInstaller("MasterSceneSettingsInstaller", InstallMasterSceneSettings);
    world.RegisterInstaller("AppInitiatorInstaller", InstallAppInitiator);
}

} // namespace quillmoor
