/*
 * Marks the level FINISHED first, then reports the loss and plays its sound for whatever trigger
 * was set, and opens a popup for just two of the triggers.
 */
#include "ingame/level/end/LostLevelCommand.h"

#include "ingame/level/end/InGameAnalyticsEvents.h"
#include "popups/level/LostLevelPopupView.h"

namespace quillmoor {

void LostLevelCommand::Execute() {
    _state->SetCurrentState(InGameStateType::FINISHED);
    _analytics->SendEvent(LostLevelAnalyticsEvent{_trigger});
    _audio->Play(SoundNameType::LOST_LEVEL_SOUND);
    // The default trigger NONE also returns here, so a command run without SetTrigger sends the
    // event and plays the sound but opens nothing.
    if (_trigger != LostTrigger::NO_MOVES && _trigger != LostTrigger::STUCK_BUBBLE) {
        return;
    }
    const LevelData& level = *_level->CurrentLevelData();
    std::vector<MissionElementStateData> missionStates;
    for (std::size_t i = 0; i < level.mission.missionElements.size(); ++i) {
        const int index = static_cast<int>(i);
        missionStates.push_back({index, _missions->GetRemainingToRichMission(index)});
    }
    (void)_popups->OpenPopup(std::make_shared<LostLevelPopupData>(_trigger, level, std::move(missionStates)),
                             *_lostListener);
}

} // namespace quillmoor
