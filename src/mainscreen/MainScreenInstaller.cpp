/*
 * Wires the main screen into the engine along two paths: scene components are registered by name,
 * and the installer is handed to the world as a named function that takes a container. When it
 * runs, it binds the music manager and the popup and bar listeners, then the screen's commands.
 * Commands are bound through factories, which is why the entry code injects a Factory and calls
 * Create before Execute.
 */
#include "mainscreen/MainScreenInstaller.h"

#include "commands/CommandBinderExtensions.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "mainscreen/buttons/MainScreenButtons.h"
#include "mainscreen/buttons/MainScreenUpperBarInputListener.h"
#include "mainscreen/entry/MainScreenSceneInitiator.h"
#include "mainscreen/entry/PostLoadMainScreenSceneCommandAsync.h"
#include "mainscreen/map/LevelsMapManager.h"
#include "mainscreen/popups/MainScreenPopupListeners.h"
#include "master/shell/audio/SceneMusicManagers.h"

namespace quillmoor {

namespace {

/// The main screen's commands, one factory each.
void MainScreenCommandsInstaller(quill::Container& container) {
    using Async = Commands::CommandAsyncBinderExtensions;
    Async::BindCommand<PostLoadMainScreenSceneCommandAsync>(container);
    Async::BindCommand<HandleOutOfContentCommandAsync>(container);
    Async::BindCommand<PlayRewardUserAfterWinLevelCommandAsync>(container);
    Async::BindCommand<PlayAndRewardInMainScreenCommandAsync>(container);
    Async::BindCommand<PlayAndRewardEpisodeGiftCommandAsync>(container);
    Async::BindCommand<PlayNextLevelTutorialCommandAsync>(container);
    // Bound with its result type, since this command hands back a CoinsPurchaseErrorType directly
    // instead of a task to await.
    Commands::CommandBinderExtensions::BindCommandWithImmediateResult<CoinsPurchaseErrorType,
                                                                      MainScreenCoinsPurchaseCommand>(
        container);
}

void InstallMainScreen(quill::Container& container, quill::Scene&) {
    container.Bind<MainScreenMusicManager>();
    container.Bind<MainScreenStartLevelPopupListener, IMainScreenStartLevelPopupListener>();
    container.Bind<MainScreenSettingsPopupListener, IMainScreenSettingsPopupListener>();
    container.Bind<GiftPopupListener, IGiftPopupListener>();
    container.Bind<OutOfContentPopupListener, IOutOfContentPopupListener>();
    // Subscribes to bar clicks in its Initialize, not in its constructor, so binding it alone
    // connects nothing.
    container.Bind<MainScreenUpperBarInputListener>();
    MainScreenCommandsInstaller(container);
}

} // namespace

void RegisterMainScreenComponents(quill::ComponentRegistry& registry) {
    registry.Register<LevelsMapManager, ILevelsMapManager>("LevelsMapManager");
    registry.Register<LevelButtonView>("LevelButtonView");
    registry.Register<MainScreenButtons, IMainScreenButtons>("MainScreenButtons");
    // Its Start launches the entry sequence, so the main screen's content needs this component for
    // the sequence to begin.
    registry.Register<MainScreenSceneInitiator>("MainScreenSceneInitiator");
}

void RegisterMainScreenInstallers(quill::World& world) {
    world.RegisterInstaller("MainScreenInstaller", InstallMainScreen);
}

} // namespace quillmoor
