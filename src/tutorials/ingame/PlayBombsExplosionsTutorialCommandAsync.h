#pragma once

#include "core/BoardIndex.h"
#include "core/InputLockService.h"
#include "ingame/board/cells/ICellsDataProvider.h"
#include "ingame/level/ILevelDataProvider.h"
#include "ingame/level/moves/IUserMovesDataProvider.h"
#include "ingame/level/state/IInGameStateProvider.h"
#include "master/shell/input/TapDetectorUserInputUtil.h"
#include "tutorials/InGameTutorialSettings.h"
#include "tutorials/InGameTutorialViewSettings.h"
#include "tutorials/framework/TutorialCommandBaseAsync.h"

#include <optional>

namespace quillmoor {

/// The first bomb on the board of a bombs level: once the move has ended, the bomb is lit in the dark
/// with a tooltip on how to set it off, until a tap after a second.
class PlayBombsExplosionsTutorialCommandAsync final
    : public TutorialCommandBaseAsync<PlayBombsExplosionsTutorialCommandAsync> {
public:
    static constexpr const char* TOOLTIP =
        "To explode the bomb,\n create a match nearby or \n shoot it directly";
    static constexpr int WAIT_BEFORE_TAP_MILLISECONDS = 1000;

    explicit PlayBombsExplosionsTutorialCommandAsync(quill::Injector& in)
        : TutorialCommandBaseAsync(in), _settings(in), _viewSettings(in), _level(in), _inputLocks(in),
          _state(in), _moves(in), _tap(in), _overlay(in), _cells(in) {}

protected:
    TutorialType GetTutorialType() const override { return TutorialType::BOMBS_EXPLOSION; }
    /// Remembers the first bomb in cell scan order; that cell is lit even if the bomb goes off meanwhile.
    quill::Task<bool> ShouldPlayTutorial() override;
    quill::Task<> PlayTutorial() override;

private:
    quill::Injected<InGameTutorialSettings> _settings;
    quill::Injected<InGameTutorialViewSettings> _viewSettings;
    quill::Injected<ILevelDataProvider> _level;
    quill::Injected<IInputLockService> _inputLocks;
    quill::Injected<IInGameStateProvider> _state;
    quill::Injected<IUserMovesDataProvider> _moves;
    quill::Injected<ITapDetectorUserInputUtil> _tap;
    quill::Injected<ITutorialViewManager> _overlay;
    quill::Injected<ICellsDataProvider> _cells;
    std::optional<BoardIndex> _bombCell;
};

} // namespace quillmoor
