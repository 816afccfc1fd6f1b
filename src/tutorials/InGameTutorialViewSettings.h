#pragma once

#include "engine/content/Record.h"

#include <boost/describe.hpp>
#include <glm/glm.hpp>
#include <string>

namespace quillmoor {

/// The designer-set look of the in-game tutorials: the shapes and scales of the holes cut into the dark
/// layer and where the tooltips stand, in world units. Shapes are sprite names.
struct InGameTutorialViewSettings {
    glm::vec2 SwitchTooltipPositionDifFromShooter{0.0f};
    std::string MissionMaskShape;
    std::string MovesMaskShape;
    glm::vec2 BombsTooltipPositionDifFromBombPosition{0.0f};
    std::string BombsCellMaskShape;
    glm::vec2 BombsCellMaskScale{1.0f};
    glm::vec2 PowerUpFtTooltipPositionDifFromShooter{0.0f};
    std::string PowerUpFtShooterMaskShape;
    glm::vec2 PowerUpFtShooterMaskScale{1.0f};
    glm::vec2 PowerUpFtPcAvatarMaskScale{1.0f};
    std::string PowerUpFtPcAvatarMaskShape;
    glm::vec2 TargetMissionFtToolTipPosition{0.0f};
    std::string TargetMissionFtBubbleMaskShape;
    glm::vec2 TargetMissionFtBubbleMaskScale{1.0f};
    std::string TargetMissionFtMissionPanelMaskShape;
};
BOOST_DESCRIBE_STRUCT(InGameTutorialViewSettings, (),
                      (SwitchTooltipPositionDifFromShooter, MissionMaskShape, MovesMaskShape,
                       BombsTooltipPositionDifFromBombPosition, BombsCellMaskShape, BombsCellMaskScale,
                       PowerUpFtTooltipPositionDifFromShooter, PowerUpFtShooterMaskShape,
                       PowerUpFtShooterMaskScale, PowerUpFtPcAvatarMaskScale, PowerUpFtPcAvatarMaskShape,
                       TargetMissionFtToolTipPosition, TargetMissionFtBubbleMaskShape,
                       TargetMissionFtBubbleMaskScale, TargetMissionFtMissionPanelMaskShape))

} // namespace quillmoor
