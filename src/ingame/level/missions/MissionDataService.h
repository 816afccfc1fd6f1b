#pragma once

#include "engine/core/Log.h"
#include "engine/injection/Container.h"
#include "ingame/level/missions/IMissionDataProvider.h"

#include <vector>

namespace quillmoor {

/// Holds the amount still to reach for each of the level's mission elements.
class MissionDataService final : public IMissionDataProvider, public IMissionDataSetter {
public:
    explicit MissionDataService(quill::Injector& in) : _log(in) {}

    int GetRemainingToRichMission(int missionIndex) const override;
    bool IsMissionCompleted(int missionIndex) const override;
    std::vector<int>& RemainingToRichMission() override { return _remainingToRichMission; }

private:
    quill::Injected<quill::Log> _log;
    std::vector<int> _remainingToRichMission;
};

} // namespace quillmoor
