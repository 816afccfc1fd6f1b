#pragma once

#include "ingame/shooting/PcBehaviourBase.h"

#include <vector>

namespace quillmoor {

struct BubbleStateData;
class IPowerUpBubblesCalculationService;
class PowerUpShotEffects;

/// The ice character's shot: the bubble lands like a normal one, then bursts and takes every bubble
/// within the ice radius with it.
class MissilePcBehaviour : public PcBehaviourBase {
public:
    explicit MissilePcBehaviour(quill::Injector& in);

    quillmoor::PcType PcType() const override { return PcType::MISSILE; }
    quill::Task<> ShootPowerUpBubbleAsync(BubbleViewBase* shotBubble) override;
    quill::Task<> OnFinishPowerUpShootAsync(BubbleViewBase* shotBubble) override;

    /// The cells the burst reaches from where the ice bubble stands; its own cell among them.
    virtual std::vector<BoardIndex> GetBubblesToExplode(const BubbleStateData& shotBubble) const;

protected:
    quill::Injected<IPowerUpBubblesCalculationService> _powerUpBubblesCalculationService;
    quill::Injected<PowerUpShotEffects> _effects;
};

} // namespace quillmoor
