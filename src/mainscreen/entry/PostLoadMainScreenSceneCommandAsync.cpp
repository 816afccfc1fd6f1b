#include "mainscreen/entry/PostLoadMainScreenSceneCommandAsync.h"

#include "engine/tasks/Waits.h"
#include "mainscreen/buttons/MainScreenButtons.h"

#include <algorithm>
#include <chrono>
#include <memory>

namespace quillmoor {

quill::Task<> PostLoadMainScreenSceneCommandAsync::ExecuteAsync() {
    // Released on every way out, the early one for wrong setup data included.
    ScopedInputLock lock{*_inputLocks, _inputLocks->LockAllExcept({InputLockTag::POPUPS})};
    _upperBars->ToggleBars(true);
    const auto setup = std::dynamic_pointer_cast<const MainScreenSetupData>(
        _scenes->GetSceneSetupData(SceneType::MAIN_SCREEN));
    if (!setup) {
        _log->Error("Cannot setup main screen scene. Setup data is not MainScreenSetupData");
        co_return;
    }
    if (setup->WinLevelData) {
        co_await PlayAfterWinSequence(*setup->WinLevelData);
    } else {
        _map->SetCurrentLevel(_progression->LevelNumber, false);
    }
    lock.Release();
    _map->SetCurrentLevel(_progression->LevelNumber, false);
    co_await _outOfContent->Create()->Execute();
    if (!IsNextLevelTutorialFinished()) {
        co_await _nextLevelTutorial->Create()->Execute();
    }
}

quill::Task<> PostLoadMainScreenSceneCommandAsync::PlayAfterWinSequence(WinLevelData win) {
    const std::int32_t wonLevel = win.LevelData.levelNumber;
    _map->SetCurrentLevel(wonLevel, true);
    // The scene's load holds every tag, popups too, until its clouds have opened: the player is to see
    // the coins fly and the map move on, so the sequence waits for the screen to show.
    IInputLockService* locks = _inputLocks.Get();
    co_await quill::WaitWhile([locks] { return locks->IsTagLocked(InputLockTag::POPUPS); });
    (void)_rewardAfterWin->Create()->SetWinLevelData(std::move(win)).Execute();
    co_await quill::Delay(std::chrono::milliseconds{WAIT_BETWEEN_PREVIOUS_LEVEL_TO_NEW_MILLISECONDS});
    co_await _episodeGift->Create()->SetWinedLevel(wonLevel).Execute();
    _map->ToggleGiftAppearance(true);
    _map->SetCurrentLevel(_progression->LevelNumber, false);
    co_await quill::Delay(std::chrono::milliseconds{WAIT_BETWEEN_MILESTONES_ANIMATION_TO_OPEN_NEXT_POPUP});
    OpenLevelOrOutOfContentPopup(*_popups, *_levels, _progression->LevelNumber, *_startLevelListener,
                                 *_outOfContentListener);
}

bool PostLoadMainScreenSceneCommandAsync::IsNextLevelTutorialFinished() const {
    const std::vector<TutorialType>& finished = _tutorials->FinishedTutorials;
    return std::find(finished.begin(), finished.end(), TutorialType::NEXT_LEVEL) != finished.end();
}

} // namespace quillmoor
