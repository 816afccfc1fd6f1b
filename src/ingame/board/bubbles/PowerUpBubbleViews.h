#pragma once

#include "ingame/board/bubbles/BubbleViewBase.h"
#include "ingame/board/explosions/IndexExplosionData.h"

namespace quillmoor {

/// The shot bubble of a power character; it explodes itself when its shot ends.
class PowerUpBubbleViewBase : public BubbleViewBase {
public:
    using BubbleViewBase::BubbleViewBase;
    virtual quill::Task<> PlaySelfExplosionAnimation(IndexExplosionData indexExplosionData) = 0;
};

/// The fire power character's bubble.
class FireBubbleView final : public PowerUpBubbleViewBase {
public:
    FireBubbleView(quill::Node& node, quill::Injector& in);
    quill::Task<> PlaySelfExplosionAnimation(IndexExplosionData indexExplosionData) override;
};

/// The ice power character's bubble.
class IceBubbleView final : public PowerUpBubbleViewBase {
public:
    static constexpr int EXPLOSION_DURATION_MILLISECONDS = 500;
    IceBubbleView(quill::Node& node, quill::Injector& in);
    void Setup(const BubbleSetupData& setupData, boost::uuids::uuid creationGuid, glm::vec3 position,
               float cellSize) override;
    quill::Task<> PlaySelfExplosionAnimation(IndexExplosionData indexExplosionData) override;
};

/// The colour destroyer's bubble.
class ColorDestroyerBubbleView final : public PowerUpBubbleViewBase {
public:
    static constexpr int EXPLOSION_DURATION_MILLISECONDS = 800;
    ColorDestroyerBubbleView(quill::Node& node, quill::Injector& in);
    void Setup(const BubbleSetupData& setupData, boost::uuids::uuid creationGuid, glm::vec3 position,
               float cellSize) override;
    quill::Task<> PlaySelfExplosionAnimation(IndexExplosionData indexExplosionData) override;
};

} // namespace quillmoor
