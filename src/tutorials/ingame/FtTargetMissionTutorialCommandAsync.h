#pragma once

#include "core/InputLockService.h"
#include "ingame/board/cells/ICellsDataProvider.h"
#include "ingame/level/ILevelDataProvider.h"
#include "ingame/level/hud/IMissionPanelView.h"
#include "master/shell/input/TapDetectorUserInputUtil.h"
#include "tutorials/InGameTutorialViewSettings.h"
#include "tutorials/framework/TutorialCommandBaseAsync.h"

namespace quillmoor {

/// The first level that asks for flowers: the board darkens around every flower and the mission panel,
/// with a tooltip on how flowers are collected, until a tap after two seconds.
class FtTargetMissionTutorialCommandAsync final
    : public TutorialCommandBaseAsync<FtTargetMissionTutorialCommandAsync> {
public:
    static constexpr const char* TOOLTIP = "Collect Flowers by shooting\ndirectly or matching nearby";
    static constexpr int WAIT_BEFORE_TAP_MILLISECONDS = 2000;
    /// The dark layer is laid out before the holes are placed in it.
    static constexpr int FRAMES_BEFORE_HIGHLIGHTS = 2;

    explicit FtTargetMissionTutorialCommandAsync(quill::Injector& in)
        : TutorialCommandBaseAsync(in), _inputLocks(in), _tap(in), _missionPanel(in), _viewSettings(in),
          _level(in), _overlay(in), _cells(in) {}

protected:
    TutorialType GetTutorialType() const override { return TutorialType::FT_TARGET_MISSION; }
    quill::Task<bool> ShouldPlayTutorial() override;
    quill::Task<> PlayTutorial() override;

private:
    quill::Injected<IInputLockService> _inputLocks;
    quill::Injected<ITapDetectorUserInputUtil> _tap;
    quill::Injected<IMissionPanelView> _missionPanel;
    quill::Injected<InGameTutorialViewSettings> _viewSettings;
    quill::Injected<ILevelDataProvider> _level;
    quill::Injected<ITutorialViewManager> _overlay;
    quill::Injected<ICellsDataProvider> _cells;
};

} // namespace quillmoor
