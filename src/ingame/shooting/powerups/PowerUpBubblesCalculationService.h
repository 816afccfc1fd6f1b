#pragma once

#include "engine/injection/Container.h"
#include "ingame/shooting/powerups/IPowerUpBubblesCalculationService.h"

namespace quillmoor {

class ICellsDataProvider;

/// Works out the cells that the fire, ice and colour-destroyer bubbles explode, over the board as it
/// stands at the call.
class PowerUpBubblesCalculationService final : public IPowerUpBubblesCalculationService {
public:
    /// Reach of the ice burst, in cell sizes; a bubble exactly this far away survives.
    static constexpr float ICE_POWER_UP_RADIUS_TO_EXPLODE = 4.5f;

    explicit PowerUpBubblesCalculationService(quill::Injector& in);

    std::vector<BoardIndex> GetBubblesToExplodeByIcePowerUp(glm::vec2 iceBubblePosition) const override;
    std::vector<BoardIndex>
    GetBubblesToExplodeByColorPowerUp(const BubbleStateData* firstBubbleToMeet) const override;
    std::vector<BoardIndex> GetBubblesToExplodeByFirePowerUp(glm::vec2 fireBubblePosition) const override;

private:
    quill::Injected<ICellsDataProvider> _cellsDataProvider;
};

} // namespace quillmoor
