#pragma once

#include "engine/tasks/TaskScope.h"
#include "ingame/shooting/PcBehaviourBase.h"

#include <glm/vec3.hpp>

namespace quillmoor {

class IPowerUpBubblesCalculationService;
class PowerUpShotEffects;

/// The fire character's shot: the bubble burns the block of cells around it on every frame of its
/// flight, flies on to the edge of the grid and never lands.
class FirePcBehaviour final : public PcBehaviourBase {
public:
    explicit FirePcBehaviour(quill::Injector& in);

    quillmoor::PcType PcType() const override { return PcType::FIRE; }
    quill::Task<> ShootPowerUpBubbleAsync(BubbleViewBase* shotBubble) override;
    quill::Task<> OnFinishPowerUpShootAsync(BubbleViewBase* shotBubble) override;

private:
    /// Burns around the bubble's position once per frame for as long as the flight lasts.
    quill::Task<> FireCloseBubbles(BubbleViewBase* shotBubble);
    static quill::Task<> FlyTo(BubbleViewBase* shotBubble, glm::vec3 point);

    bool _shouldFireCloseBubbles = false;
    quill::Injected<IPowerUpBubblesCalculationService> _powerUpBubblesCalculationService;
    quill::Injected<PowerUpShotEffects> _effects;
    /// Last, so that the burning loop ends before anything it uses.
    quill::TaskScope _scope;
};

} // namespace quillmoor
