#pragma once

#include "commands/CommandAsync.h"
#include "core/ILevelsDataContainer.h"
#include "core/InputLockService.h"
#include "engine/core/Log.h"
#include "mainscreen/entry/HandleOutOfContentCommandAsync.h"
#include "mainscreen/entry/PlayNextLevelTutorialCommandAsync.h"
#include "mainscreen/entry/PlayRewardUserAfterWinLevelCommandAsync.h"
#include "mainscreen/gifts/PlayAndRewardEpisodeGiftCommandAsync.h"
#include "mainscreen/map/LevelsMapManager.h"
#include "mainscreen/popups/IMainScreenPopupListeners.h"
#include "master/playerdata/userstate/ProgressionUserState.h"
#include "master/playerdata/userstate/TutorialUserState.h"
#include "master/shell/popups/IPopupsService.h"
#include "master/shell/scenes/IScenesLoadManager.h"
#include "master/shell/upperbars/IUpperBarsManager.h"

namespace quillmoor {

/// The main screen's entry, once per load: under a lock of everything but popups it shows the bars and,
/// after a win, marks the level done, flies its coins, hands out an episode gift and opens the next
/// level's popup; then it checks that levels remain and records the next-level tutorial once.
class PostLoadMainScreenSceneCommandAsync final
    : public Commands::CommandAsync<PostLoadMainScreenSceneCommandAsync> {
public:
    static constexpr std::int32_t WAIT_BETWEEN_PREVIOUS_LEVEL_TO_NEW_MILLISECONDS = 600;
    static constexpr std::int32_t WAIT_BETWEEN_MILESTONES_ANIMATION_TO_OPEN_NEXT_POPUP = 600; // milliseconds

    explicit PostLoadMainScreenSceneCommandAsync(quill::Injector& in)
        : CommandAsync(in), _outOfContentListener(in), _startLevelListener(in), _levels(in), _popups(in),
          _outOfContent(in), _episodeGift(in), _rewardAfterWin(in), _nextLevelTutorial(in), _inputLocks(in),
          _upperBars(in), _scenes(in), _map(in), _tutorials(in), _progression(in), _log(in) {}

    quill::Task<> ExecuteAsync() override;

private:
    quill::Task<> PlayAfterWinSequence(WinLevelData win);
    bool IsNextLevelTutorialFinished() const;

    quill::Injected<IOutOfContentPopupListener> _outOfContentListener;
    quill::Injected<IMainScreenStartLevelPopupListener> _startLevelListener;
    quill::Injected<ILevelsDataContainer> _levels;
    quill::Injected<IPopupsService> _popups;
    quill::Injected<HandleOutOfContentCommandAsync::Factory> _outOfContent;
    quill::Injected<PlayAndRewardEpisodeGiftCommandAsync::Factory> _episodeGift;
    quill::Injected<PlayRewardUserAfterWinLevelCommandAsync::Factory> _rewardAfterWin;
    quill::Injected<PlayNextLevelTutorialCommandAsync::Factory> _nextLevelTutorial;
    quill::Injected<IInputLockService> _inputLocks;
    quill::Injected<IUpperBarsManager> _upperBars;
    quill::Injected<IScenesLoadManager> _scenes;
    quill::Injected<ILevelsMapManager> _map;
    quill::Injected<TutorialUserState> _tutorials;
    quill::Injected<ProgressionUserState> _progression;
    quill::Injected<quill::Log> _log;
};

} // namespace quillmoor
