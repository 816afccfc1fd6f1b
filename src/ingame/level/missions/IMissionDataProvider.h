#pragma once

#include <vector>

namespace quillmoor {

/// The amount still to reach for each mission element, never below 0.
class IMissionDataProvider {
public:
    virtual ~IMissionDataProvider() = default;
    /// 0, with an error, for an index past the mission.
    virtual int GetRemainingToRichMission(int missionIndex) const = 0;
    virtual bool IsMissionCompleted(int missionIndex) const = 0;
};

/// Write access to the remaining amounts.
class IMissionDataSetter {
public:
    virtual ~IMissionDataSetter() = default;
    virtual std::vector<int>& RemainingToRichMission() = 0;
};

/// Keeps the remaining amounts current after every explosion and collected leaf.
class IMissionActionsService {
public:
    virtual ~IMissionActionsService() = default;
    virtual void Initialize() = 0;
};

} // namespace quillmoor
