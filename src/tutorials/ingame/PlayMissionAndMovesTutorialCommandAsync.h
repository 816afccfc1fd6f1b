#pragma once

#include "core/InputLockService.h"
#include "ingame/level/hud/IMissionPanelView.h"
#include "ingame/level/hud/IRemainingMovesViewManager.h"
#include "master/shell/input/TapDetectorUserInputUtil.h"
#include "tutorials/InGameTutorialViewSettings.h"
#include "tutorials/framework/TutorialCommandBaseAsync.h"

namespace quillmoor {

/// At the start of level 2, until it has once played: the mission panel, then the moves counter, each
/// lit in the dark with a tooltip, each until a tap.
class PlayMissionAndMovesTutorialCommandAsync final
    : public TutorialCommandBaseAsync<PlayMissionAndMovesTutorialCommandAsync> {
public:
    static constexpr const char* MISSION_TOOLTIP_TEXT = "Track your Mission \n progress here";
    static constexpr const char* MOVES_TOOLTIP_TEXT = "Track your Moves here";
    static constexpr int WAIT_BEFORE_FIRST_STEP_MILLISECONDS = 500;
    static constexpr int WAIT_BEFORE_TAP_MILLISECONDS = 1000;

    explicit PlayMissionAndMovesTutorialCommandAsync(quill::Injector& in)
        : TutorialCommandBaseAsync(in), _inputLocks(in), _tap(in), _missionPanel(in), _moves(in),
          _overlay(in), _viewSettings(in) {}

protected:
    TutorialType GetTutorialType() const override { return TutorialType::MISSION_AND_MOVES; }
    /// The level-start sequence decides: level 2, until recorded.
    quill::Task<bool> ShouldPlayTutorial() override { co_return true; }
    quill::Task<> PlayTutorial() override;

private:
    /// Lights one part of the screen with its tooltip and waits for the tap that ends the step.
    quill::Task<> PlayStep(const RectCorners& corners, const std::string& shape, const char* text,
                           glm::vec2 tooltipPosition);

    quill::Injected<IInputLockService> _inputLocks;
    quill::Injected<ITapDetectorUserInputUtil> _tap;
    quill::Injected<IMissionPanelView> _missionPanel;
    quill::Injected<IRemainingMovesViewManager> _moves;
    quill::Injected<ITutorialViewManager> _overlay;
    quill::Injected<InGameTutorialViewSettings> _viewSettings;
};

} // namespace quillmoor
