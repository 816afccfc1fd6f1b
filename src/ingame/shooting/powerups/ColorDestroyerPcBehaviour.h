#pragma once

#include "ingame/board/bubbles/BubbleStateData.h"
#include "ingame/shooting/PcBehaviourBase.h"

#include <chrono>
#include <glm/vec3.hpp>
#include <optional>
#include <vector>

namespace quillmoor {

class IPowerUpBubblesCalculationService;
class PowerUpShotEffects;

/// The colour destroyer's shot: the bubble lands, and a moment later every bubble like the first one its
/// path met explodes with it.
class ColorDestroyerPcBehaviour : public PcBehaviourBase {
public:
    /// Between the landing and the explosions, so that the landing reads before the wave.
    static constexpr std::chrono::milliseconds EXPLOSION_DELAY{100};

    explicit ColorDestroyerPcBehaviour(quill::Injector& in);

    quillmoor::PcType PcType() const override { return PcType::COLOR_DESTROYER; }
    quill::Task<> ShootPowerUpBubbleAsync(BubbleViewBase* shotBubble) override;
    quill::Task<> OnFinishPowerUpShootAsync(BubbleViewBase* shotBubble) override;

    /// Every cell whose bubble is like the first one met, in cell scan order.
    virtual std::vector<BoardIndex> GetBubblesToExplode() const;

protected:
    quill::Injected<IPowerUpBubblesCalculationService> _powerUpBubblesCalculationService;
    quill::Injected<PowerUpShotEffects> _effects;

private:
    /// Waits a moment, then explodes the landed bubble's cell and every bubble of the colour it met.
    quill::Task<> WaitAndExplode(BubbleViewBase* shotBubble);
    void CacheFirstBubbleToMeet(glm::vec3 startPosition, glm::vec3 direction);

    /// A copy of the first bubble met as it stood at the landing: the bubble itself may leave the board
    /// and its pooled state be reused before the explosions.
    std::optional<BubbleStateData> _firstBubbleToMeet;
};

} // namespace quillmoor
