#pragma once

#include "ingame/board/bubbles/BubbleStateData.h"
#include "ingame/shooting/IShotCalculationService.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>

namespace quillmoor {

/// Marks, while the player aims, the board bubbles that the aimed shot would explode.
///
/// Calls may overlap (one per aim refresh); each applies its own set when it finishes, so the last one
/// to finish decides what is shown.
class IExplosionCandidateBubblesIndicationsService {
public:
    virtual ~IExplosionCandidateBubblesIndicationsService() = default;

    /// Starts a redraw and returns at once. With no aim shown, pass no result, no dot position, no bubble
    /// and zero vectors: the marks are cleared. `preShootingBubble` is the loaded bubble's state, read
    /// during the call.
    virtual void DrawIndicationOnAiming(std::optional<CalculateShotTargetResults> aimCalculationResult,
                                        std::optional<glm::vec2> lastActiveAimPiecePosition,
                                        const BubbleStateData* preShootingBubble,
                                        glm::vec2 userBubblePosition, glm::vec3 shooterDirection) = 0;
};

} // namespace quillmoor
