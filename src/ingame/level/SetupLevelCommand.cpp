#include "ingame/level/SetupLevelCommand.h"

#include "ingame/level/end/InGameAnalyticsEvents.h"
#include "master/shell/scenes/ISceneSetupData.h"

#include <algorithm>

namespace quillmoor {

namespace {
/// Copies of the bubbles of the cells that start with one, in the order of the level's cells.
std::vector<BubbleSetupData> StartBubbles(const LevelData& level) {
    std::vector<BubbleSetupData> bubbles;
    for (const CellSetupState& cell : level.boardCellsStates) {
        if (cell.HoldingBubble) {
            bubbles.push_back(cell.BubbleState);
        }
    }
    return bubbles;
}
} // namespace

void SetupLevelCommand::Execute() {
    const LevelData& level = *_levelData;
    _upperBars->ToggleBars(false);
    _cells->ResetParams();
    _layout->Init(level);
    _cells->Init(level);
    _spawn->InitSpawnCells(level.boardCellsStates);
    _tiles->BuildTiles();
    _moves->InitLimitedMoves(level.mission.movesCount, level.mission.isInfinityMoves);
    _missions->Initialize();
    _missionPanel->Init(level.mission);
    _avatar->Init(level.Pc);
    _bubblesFactory->StartLevel(StartBubbles(level));
    _shooterPosition->Init();
    _shots->Init();
    // Left running: on level 1 its first tutorial holds the slot before the shooter makes its first
    // bubbles, whose colours depend on it.
    (void)_levelStartTutorials->Create()->SetLevel(level.levelNumber).SetPcType(level.Pc).Execute();
    _shooter->Init(level.Pc);
    _powerUp->Init(level.Pc);

    const std::vector<TutorialType>& finished = _tutorials->FinishedTutorials;
    if (std::find(finished.begin(), finished.end(), TutorialType::NEXT_LEVEL) != finished.end()) {
        _life->TryRemoveOneLifeUnit();
        _life->Sync();
    }
    _analytics->Init();
    _analytics->SendEvent(LevelStartedAnalyticsEvent{});
    _state->SetCurrentState(InGameStateType::PLAYING);
}

void LevelStarter::Initialize() {
    const LevelData* level = _levelData->CurrentLevelData();
    if (level == nullptr) {
        _log->Error("There is no level to play; back to the main screen");
        (void)_scenes->LoadScene(SceneType::MAIN_SCREEN, std::make_shared<MainScreenSetupData>());
        return;
    }
    _setupLevel->Create()->SetData(*level).Execute();
}

} // namespace quillmoor
