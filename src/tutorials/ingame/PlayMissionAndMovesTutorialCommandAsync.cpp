/*
 * Points out two parts of the interface in turn under a single input lock, with PlayTutorial
 * choosing what to show and PlayStep drawing, waiting and clearing.
 */
#include "tutorials/ingame/PlayMissionAndMovesTutorialCommandAsync.h"

namespace quillmoor {

quill::Task<> PlayMissionAndMovesTutorialCommandAsync::PlayTutorial() {
    const ScopedInputLock lock{*_inputLocks, _inputLocks->LockAllInputs()};
    // With this pause and the two steps' own delays, the lesson lasts at least 500 + 2 x 1000 =
    // 2500 ms.
    co_await quill::Delay(std::chrono::milliseconds{WAIT_BEFORE_FIRST_STEP_MILLISECONDS});
    co_await PlayStep(_missionPanel->GetMissionRectCorners(), _viewSettings->MissionMaskShape,
                      MISSION_TOOLTIP_TEXT, _missionPanel->MissionTutorialTooltipPosition());
    co_await PlayStep(_moves->GetMissionRectCorners(), _viewSettings->MovesMaskShape, MOVES_TOOLTIP_TEXT,
                      _moves->MovesTutorialTooltipPosition());
}

// The reference parameters are not copied into the coroutine, so a caller passing temporaries must
// await the step in the same expression.
quill::Task<> PlayMissionAndMovesTutorialCommandAsync::PlayStep(const RectCorners& corners,
                                                                const std::string& shape, const char* text,
                                                                glm::vec2 tooltipPosition) {
    _overlay->ShowHighlightAreas({HighlightDataByUiParams{corners, shape, false}});
    _overlay->ShowTooltip(text, tooltipPosition);
    co_await quill::Delay(std::chrono::milliseconds{WAIT_BEFORE_TAP_MILLISECONDS});
    co_await _tap->WaitForTap(std::nullopt);
    _overlay->HideAll();
}

} // namespace quillmoor
