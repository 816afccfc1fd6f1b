#pragma once

#include "core/LevelData.h"

#include <array>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace quillmoor {

/// Four world corners in the order bottom-left, top-left, top-right, bottom-right.
using RectCorners = std::array<glm::vec3, 4>;

/// The mission panel: one slot per mission element, or the explode-any display. Its numbers lag the
/// true amounts and change when the flights to it land.
class IMissionPanelView {
public:
    virtual ~IMissionPanelView() = default;

    virtual glm::vec2 MissionTutorialTooltipPosition() const = 0;
    virtual void Init(const LevelMissionData& levelMission) = 0;
    virtual void UpdateAllMissionsVisualProgress() = 0;
    virtual void UpdateMissionVisualProgress(int missionIndex) = 0;
    virtual glm::vec2 GetMissionA2BTargetPosition(int missionIndex) const = 0;
    virtual int GetShownRemainingForMission(int missionIndex) const = 0;
    virtual bool GetIsMissionShownAsCompleted(int missionIndex) const = 0;
    virtual glm::vec2 GetMissionPanelPosition() const = 0;
    virtual RectCorners GetMissionRectCorners() const = 0;
    virtual RectCorners GetPcAvatarRectCorners() const = 0;
};

} // namespace quillmoor
