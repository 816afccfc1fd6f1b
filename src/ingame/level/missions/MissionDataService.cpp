/*
 * Answers queries about the remaining amounts by index, with a bounds check ahead of each read.
 */
#include "ingame/level/missions/MissionDataService.h"

namespace quillmoor {

int MissionDataService::GetRemainingToRichMission(int missionIndex) const {
    if (missionIndex >= 0 && static_cast<std::size_t>(missionIndex) < _remainingToRichMission.size()) {
        return _remainingToRichMission[static_cast<std::size_t>(missionIndex)];
    }
    _log->Error("Cannot find missionIndex: {} ", missionIndex);
    return 0;
}

// An index outside the list also counts as completed, since the lookup logs an error and answers
// 0.
bool MissionDataService::IsMissionCompleted(int missionIndex) const {
    return GetRemainingToRichMission(missionIndex) <= 0;
}

} // namespace quillmoor
