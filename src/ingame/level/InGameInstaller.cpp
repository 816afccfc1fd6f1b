/*
 * Sets up the in-game scene's containers through two installers that the world knows by name. One
 * binds services, features and commands; the other binds settings records, tutorial settings and
 * the board's views. Order carries meaning in the first: services are initialised as they are
 * bound, and the level is built partway through that sequence. Moving a binding across
 * `LevelStarter` therefore changes whether its service is initialised before or after the level
 * exists.
 */
#include "ingame/level/InGameInstaller.h"

#include "commands/CommandBinderExtensions.h"
#include "core/SettingsRecordBinding.h"
#include "engine/content/ContentStore.h"
#include "engine/content/Record.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "ingame/board/BoardComponents.h"
#include "ingame/board/cells/BoardCalculationsService.h"
#include "ingame/board/cells/CellsDataService.h"
#include "ingame/board/cells/HoverCellsCalculationService.h"
#include "ingame/board/explosions/BombsCreatorActionsService.h"
#include "ingame/board/explosions/BombsCreatorDataService.h"
#include "ingame/board/explosions/ExplosionsActionsService.h"
#include "ingame/board/explosions/ExplosionsDataService.h"
#include "ingame/board/explosions/ExplosionsFinder.h"
#include "ingame/board/generators/BubbleStatesGeneratorActionService.h"
#include "ingame/board/generators/BubblesGenerateSettings.h"
#include "ingame/board/generators/FallingBubblesPredictionService.h"
#include "ingame/board/generators/GenerateNewUserBubbleStateCommand.h"
#include "ingame/board/generators/SpawnedBubblesGeneratorActionsService.h"
#include "ingame/board/gravity/BoardGravitySettings.h"
#include "ingame/board/gravity/CollectableLeafsActionsService.h"
#include "ingame/board/gravity/CollectableLeafsDataService.h"
#include "ingame/board/gravity/FallingBubblesActionsService.h"
#include "ingame/board/gravity/SettledBoardService.h"
#include "ingame/board/gravity/SpawnBubblesActionsService.h"
#include "ingame/board/missionflights/BoardToMissionA2BService.h"
#include "ingame/boosts/InGameBoostsInstaller.h"
#include "ingame/level/LevelDataProvider.h"
#include "ingame/level/SetupLevelCommand.h"
#include "ingame/level/end/LevelEndInstaller.h"
#include "ingame/level/freeze/FreezeModeDataService.h"
#include "ingame/level/freeze/ToggleFreezeModeCommand.h"
#include "ingame/level/missions/MissionActionsService.h"
#include "ingame/level/missions/MissionDataService.h"
#include "ingame/level/moves/HandleBoardChainReactionCommandAsync.h"
#include "ingame/level/moves/MovesCounter.h"
#include "ingame/level/moves/UserMoveCommandAsync.h"
#include "ingame/level/moves/UserMovesActionsService.h"
#include "ingame/level/moves/UserMovesDataService.h"
#include "ingame/level/popups/InGamePopupsInstaller.h"
#include "ingame/level/state/InGameStateDataService.h"
#include "ingame/shooting/ShooterInstaller.h"
#include "ingame/shooting/ShooterPositionService.h"
#include "ingame/shooting/ShotCalculationService.h"
#include "ingame/shooting/UserShooterDataService.h"
#include "ingame/shooting/powerbar/PowerBarInstaller.h"
#include "ingame/shooting/powerups/PowerUpShotsInstaller.h"
#include "tutorials/ingame/InGameTutorialsInstaller.h"

namespace quillmoor {

namespace {

/// The in-game commands, in the order the scene binds them.
void InGameCommandsInstaller(quill::Container& container) {
    using Immediate = Commands::CommandBinderExtensions;
    using Async = Commands::CommandAsyncBinderExtensions;
    // The only command in this function bound as immediate; the others go through the asynchronous
    // binder.
    Immediate::BindCommandImmediate<SetupLevelCommand>(container);
    Async::BindCommand<ToggleFreezeModeCommand>(container);
    Async::BindCommand<UserMoveCommandAsync>(container);
    Async::BindCommand<HandleBoardChainReactionCommandAsync>(container);
    // Bound with a result type because its caller gets a `BubbleSetupData` back; the commands
    // above are bound without one.
    Async::BindCommandWithResult<BubbleSetupData, GenerateNewUserBubbleStateCommand>(container);
    InstallInGameTutorialCommands(container);
}

/// The plain services in binding order: the container creates and initialises them in this order, and
/// the level is built from `LevelStarter`'s initialise hook, after `LevelDataProvider`'s.
void InstallServices(quill::Container& container) {
    // First in the list, so the cells' data are initialised ahead of the level lookup and the
    // build that follow.
    container.Bind<CellsDataService, ICellsDataProvider, ICellsDataSetter>();
    container.Bind<LevelDataProvider, ILevelDataProvider>();
    // The power bar initialises after the level is known and before it is built.
    InstallPowerBar(container);
    // From here down to `LevelStarter`, services are initialised once the level is known but
    // before it is built. A service whose initialise hook prepares something for the build belongs
    // in this stretch.
    container.Bind<MissionDataService, IMissionDataProvider, IMissionDataSetter>();
    container.Bind<MissionActionsService, IMissionActionsService>();
    container.Bind<ExplosionsFinder, IExplosionsFinder>();
    container.Bind<MovesCounter, IMovesCounter>();
    container.Bind<UserMovesActionsService, IUserMovesActionsService>();
    // Bound under its own type alone, as its part is played in its initialise hook. Hooks of the
    // services bound below run after the level has been built, so none of them can prepare data
    // for it.
    container.Bind<LevelStarter>();
    // Data services are bound under a provider and a setter interface at once. Code that only
    // reads asks for the provider and so cannot change the state, yet both interfaces must lead to
    // the same service for readers to see what was written.
    container.Bind<InGameStateDataService, IInGameStateProvider, IInGameStateSetter>();
    container.Bind<InGameStateActionsService, IInGameStateActionsService>();
    container.Bind<UserShooterDataService, IUserShooterDataProvider, IUserShooterDataSetter>();
    container.Bind<UserMovesDataService, IUserMovesDataProvider, IUserMovesDataSetter>();
    container.Bind<ShooterPositionService, IShooterPositionService>();
    container.Bind<ShotCalculationService, IShotCalculationService>();
    container.Bind<FreezeModeDataService, IFreezeModeDataProvider, IFreezeModeDataSetter>();
    container.Bind<FreezeModeActionsService, IFreezeModeActionsService>();
    // The actions service stands before its data service here and for the explosions further down,
    // while missions, game state and freeze mode have the data first. An initialise hook in either
    // of these two actions services would run ahead of the one in its data service.
    container.Bind<BombsCreatorActionsService, IBombsCreatorActionsService>();
    container.Bind<BombsCreatorDataService, IBombsCreatorDataProvider, IBombsCreatorDataSetter>();
    container.Bind<BoardCalculationsService, IBoardCalculationsService>();
    container.Bind<BubbleStatesGeneratorActionService, IBubbleStatesGeneratorActionService>();
    container.Bind<SpawnedBubblesGeneratorActionsService, ISpawnedBubblesGeneratorActionsService>();
    container.Bind<FallingBubblesActionsService, IFallingBubblesActionsService>();
    container.Bind<SpawnBubblesActionsService, ISpawnBubblesActionsService>();
    container.Bind<FallingBubblesPredictionService, IFallingBubblesPredictionService>();
    container.Bind<ExplosionsActionsService, IExplosionsActionsService>();
    container.Bind<ExplosionsDataService, IExplosionsDataProvider, IExplosionsDataSetter>();
    container.Bind<HoverCellsCalculationService, IHoverCellsCalculationService>();
    container.Bind<SettledBoardService, ISettledBoardService>();
    container.Bind<BoardToMissionA2BService, IBoardToMissionA2BService>();
    container.Bind<CollectableLeafsDataService, ICollectableLeafsDataProvider, ICollectableLeafsDataSetter>();
    container.Bind<CollectableLeafsActionsService, ICollectableLeafsActionsService>();
}

// The unnamed scene parameter is there to fit the signature shared by both installers; only the
// container is used.
void InstallInGame(quill::Container& container, quill::Scene&) {
    // Comes first so that the features below initialise their services after the level is built.
    // The power bar needs the opposite and is therefore bound inside `InstallServices`, not in
    // this list.
    InstallServices(container);
    InstallShooter(container);
    InstallPowerUpShots(container);
    InstallLevelEnd(container);
    InstallInGamePopupListeners(container);
    // Brings the boosts' own commands along with their services, which is why no boost command
    // appears in `InGameCommandsInstaller`.
    InstallInGameBoosts(container);
    // Holds only the commands of the level flow and the tutorials.
    InGameCommandsInstaller(container);
}

void InstallInGameSettings(quill::Container& container, quill::Scene&) {
    // Type and record name are given separately, so renaming the type does not rename the record
    // it is bound to.
    BindSettingsRecord<BoardGravitySettings>(container, "BoardGravitySettings");
    BindSettingsRecord<BubblesGenerateSettings>(container, "BubblesGenerateSettings");
    InstallInGameTutorialSettings(container);
    // The board's views are bound with the settings, so a scene that runs only `InGameInstaller`
    // goes without them.
    InstallBoardViews(container);
}

} // namespace

// Hands the two functions to the world without calling them, so nothing is bound at this point.
// The strings are the keys the installers are registered under, and whatever refers to an
// installer by name has to use the same spelling.
void RegisterInGameInstallers(quill::World& world) {
    world.RegisterInstaller("InGameInstaller", InstallInGame);
    world.RegisterInstaller("InGameSettingsInstaller", InstallInGameSettings);
}

} // namespace quillmoor
