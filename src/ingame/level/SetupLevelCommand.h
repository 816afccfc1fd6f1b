/*
 * Turns one level's data into a running level and launches that work when the scene initialises.
 * LevelStarter asks the level provider for the current level, so the provider's own Initialize
 * must have run first, or the starter sees null and leaves for the main screen. Otherwise it
 * creates a SetupLevelCommand through the factory, hands it the level and executes it. The command
 * holds no level state of its own: it drives the injected services one after another and finishes
 * by switching the state to PLAYING.
 */
#pragma once

#include "commands/CommandImmediate.h"
#include "ingame/board/bubbles/IBubblesFactory.h"
#include "ingame/board/cells/IBoardTilesBuilder.h"
#include "ingame/board/cells/ICellsActionsService.h"
#include "ingame/board/gravity/ISpawnBubblesActionsService.h"
#include "ingame/level/ILevelDataProvider.h"
#include "ingame/level/end/IInGameAnalyticsService.h"
#include "ingame/level/hud/IMissionPanelView.h"
#include "ingame/level/layout/IInGameLayoutManager.h"
#include "ingame/level/missions/IMissionDataProvider.h"
#include "ingame/level/moves/IMovesCounter.h"
#include "ingame/level/state/IInGameStateProvider.h"
#include "ingame/shooting/IShooterPositionService.h"
#include "ingame/shooting/IShotCalculationService.h"
#include "ingame/shooting/IUserShooterManager.h"
#include "ingame/shooting/powerbar/IPcAvatarManager.h"
#include "ingame/shooting/powerbar/IPcPowerUpActionsService.h"
#include "master/playerdata/userstate/LifeUserState.h"
#include "master/playerdata/userstate/TutorialUserState.h"
#include "master/shell/scenes/IScenesLoadManager.h"
#include "master/shell/upperbars/IUpperBarsManager.h"
#include "tutorials/ingame/PlayTutorialByLevelStartedCommandAsync.h"

namespace quillmoor {

/// Builds a level in a fixed order (board, portals, tiles, moves, missions, start bubbles), starts the
/// level-start tutorials, takes a life once the next-level tutorial is recorded, and puts the level into
/// play.
class SetupLevelCommand final : public Marrowfield::Commands::CommandImmediate<SetupLevelCommand> {
public:
    explicit SetupLevelCommand(quill::Injector& in)
        : _upperBars(in), _cells(in), _layout(in), _spawn(in), _tiles(in), _moves(in), _missions(in),
          _missionPanel(in), _bubblesFactory(in), _avatar(in), _shooterPosition(in), _shots(in), _shooter(in),
          _powerUp(in), _life(in), _tutorials(in), _analytics(in), _state(in), _levelStartTutorials(in) {}

    // Keeps the address, not a copy, so the level must stay alive until Execute has run. Returns
    // the command itself so that the call chains into Execute.
    SetupLevelCommand& SetData(const LevelData& levelData) {
        _levelData = &levelData;
        return *this;
    }

    void Execute() override;

private:
    quill::Injected<IUpperBarsManager> _upperBars;
    // Used twice by Execute: its parameters are reset before the layout is initialised, and the
    // cells are built after it.
    quill::Injected<ICellsActionsService> _cells;
    quill::Injected<IInGameLayoutManager> _layout;
    quill::Injected<ISpawnBubblesActionsService> _spawn;
    quill::Injected<IBoardTilesBuilder> _tiles;
    quill::Injected<IMovesCounter> _moves;
    quill::Injected<IMissionActionsService> _missions;
    quill::Injected<IMissionPanelView> _missionPanel;
    quill::Injected<IBubblesFactory> _bubblesFactory;
    quill::Injected<IPcAvatarManager> _avatar;
    quill::Injected<IShooterPositionService> _shooterPosition;
    quill::Injected<IShotCalculationService> _shots;
    quill::Injected<IUserShooterManager> _shooter;
    quill::Injected<IPcPowerUpActionsService> _powerUp;
    quill::Injected<LifeUserState> _life;
    // Read only to see whether NEXT_LEVEL is among the finished tutorials; until then starting a
    // level costs no life.
    quill::Injected<TutorialUserState> _tutorials;
    // Initialised before the level-started event is sent, so that event already carries the new
    // attempt's id and clock.
    quill::Injected<IInGameAnalyticsService> _analytics;
    quill::Injected<IInGameStateActionsService> _state;
    quill::Injected<PlayTutorialByLevelStartedCommandAsync::Factory> _levelStartTutorials;
    // Null until SetData is called; Execute dereferences it without a test, so SetData must come
    // first.
    const LevelData* _levelData = nullptr;
};

/// Starts the scene's level as soon as the in-game container is initialised; without a level it
/// goes back to the main screen.
class LevelStarter final : public quill::IInitializable {
public:
    explicit LevelStarter(quill::Injector& in) : _setupLevel(in), _levelData(in), _scenes(in), _log(in) {}

    void Initialize() override;

private:
    quill::Injected<SetupLevelCommand::Factory> _setupLevel;
    quill::Injected<ILevelDataProvider> _levelData;
    quill::Injected<IScenesLoadManager> _scenes;
    quill::Injected<quill::Log> _log;
};

} // namespace quillmoor
