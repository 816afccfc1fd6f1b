/*
 * Darkens the screen and opens one hole per key bubble plus one over the mission panel, then waits
 * for a tap. Its test needs no waiting: it checks the finished list and the current level's
 * mission elements. The holes are gathered into a single list first and handed to the overlay in
 * one call.
 */
#include "tutorials/ingame/FtTargetMissionTutorialCommandAsync.h"

#include "ingame/board/bubbles/BubbleStateData.h"
#include "tutorials/ingame/TutorialSteps.h"

namespace quillmoor {

quill::Task<bool> FtTargetMissionTutorialCommandAsync::ShouldPlayTutorial() {
    co_return !IsTutorialFinished(GetTutorialType()) &&
        HasMissionElement(_level->CurrentLevelData(), MissionElementType::EXPLODE_KEY_BUBBLE);
}

quill::Task<> FtTargetMissionTutorialCommandAsync::PlayTutorial() {
    // Taken before the first wait, so input is already locked during the frames before the holes
    // appear; leaving this step by any path releases it.
    const ScopedInputLock lock{*_inputLocks, _inputLocks->LockAllInputs()};
    _overlay->ToggleDarkBg(true);
    co_await quill::DelayFrames(FRAMES_BEFORE_HIGHLIGHTS);
    const InGameTutorialViewSettings& view = *_viewSettings;
    std::vector<HighlightData> highlights;
    // Three key bubbles give four highlights in total; with none on the board, only the mission
    // panel is lit.
    for (const BubbleStateData* key : _cells->GetBubblesStates(
             [](const BubbleStateData& bubble) { return bubble.Type == BubbleType::KEY; })) {
        highlights.emplace_back(HighlightDataByWorldParams{glm::vec2{key->Position},
                                                           view.TargetMissionFtBubbleMaskScale,
                                                           view.TargetMissionFtBubbleMaskShape, true});
    }
    // The panel is given by its UI rect corners, while bubbles use world positions, hence the
    // different parameter type.
    highlights.emplace_back(HighlightDataByUiParams{_missionPanel->GetMissionRectCorners(),
                                                    view.TargetMissionFtMissionPanelMaskShape, false});
    _overlay->ShowHighlightAreas(std::move(highlights));
    _overlay->ShowTooltip(TOOLTIP, view.TargetMissionFtToolTipPosition);
    co_await quill::Delay(std::chrono::milliseconds{WAIT_BEFORE_TAP_MILLISECONDS});
    // Listening starts only after the delay, so an earlier tap doesn't close the tutorial.
    co_await _tap->WaitForTap(std::nullopt);
    _overlay->HideAll();
    _overlay->ToggleDarkBg(false);
}

} // namespace quillmoor
