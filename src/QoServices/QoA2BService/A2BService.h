#pragma once

#include "QoServices/QoA2BService/A2BData.h"
#include "engine/animation/ClipAnimation.h"
#include "engine/animation/TweenRunner.h"
#include "engine/injection/Container.h"
#include "engine/render/SpriteRenderer.h"

#include <string>
#include <vector>

namespace QoA2BService {

/// Flies a number of small sprites from a start point to a target, one every 50 ms; the target plays
/// its arrival animation 280 ms before each lands. Flights run in the service's scope.
class IA2BService {
public:
    virtual ~IA2BService() = default;
    /// Done when the last particle has landed, waited its hide delay and gone back to the pool.
    virtual quill::TaskHandle<> PlayAsync(A2BData data) = 0;
};

/// A target in the scene: its own position, and a clip it plays as each particle arrives.
class A2BTargetView : public quill::Component, public IA2BTarget {
public:
    struct Props {
        std::string animation; // the node, under this one, that has the clip animation; "" for this node
        std::string animationKey;
    };
    BOOST_DESCRIBE_CLASS(Props, (), (animation, animationKey), (), ())

    explicit A2BTargetView(quill::Node& node) : Component(node) {}
    void Configure(const Props& props) { _props = props; }

    glm::vec3 TargetPosition() const override { return GetNode().WorldPosition(); }
    void PlayPostA2BAnimation() override;

private:
    Props _props;
};

/// A target at a fixed point that plays nothing.
class NonAnimatedA2BTarget final : public IA2BTarget {
public:
    explicit NonAnimatedA2BTarget(glm::vec3 position) : _position(position) {}
    glm::vec3 TargetPosition() const override { return _position; }
    void PlayPostA2BAnimation() override {}

private:
    glm::vec3 _position;
};

/// One effect child of a particle, shown for flights of its effect type.
class A2BParticleEffectView : public quill::Component {
public:
    struct Props {
        A2BEffectType effectType = A2BEffectType::NONE;
    };
    BOOST_DESCRIBE_CLASS(Props, (), (effectType), (), ())

    explicit A2BParticleEffectView(quill::Node& node) : Component(node) {}
    void Configure(const Props& props) { EffectType = props.effectType; }

    A2BEffectType EffectType = A2BEffectType::NONE;
};

/// The particle template's view: its sprite, its size and its effects.
class A2BParticleView : public quill::Component {
public:
    struct Props {
        std::string sprite; // the node, under this one, with the sprite renderer
    };
    BOOST_DESCRIBE_CLASS(Props, (), (sprite), (), ())

    explicit A2BParticleView(quill::Node& node) : Component(node) {}
    void Configure(const Props& props) { _spritePath = props.sprite; }

    void SetSprite(bool show, const quill::Sprite* sprite);
    void SetSize(glm::vec2 size);
    void SetSizeX(float x);
    void SetSizeY(float y);
    void SetEffect(A2BEffectType effect);
    quill::SpriteRenderer* SpriteRenderer() const;

private:
    std::string _spritePath;
};

class A2BService : public quill::Component, public IA2BService {
public:
    static constexpr int WAIT_BETWEEN_PARTICLES_MILLISECONDS = 50;
    static constexpr float DEFAULT_A_2_B_DURATION = 1.0f;
    static constexpr int EARLY_PLAY_POST_ANIMATION_MILLISECONDS = 280;

    struct Props {
        std::string poolContainer;    // the node, under this one, that holds every particle
        std::string particleInstance; // the particle's template
    };
    BOOST_DESCRIBE_CLASS(Props, (), (poolContainer, particleInstance), (), ())

    A2BService(quill::Node& node, quill::Injector& in) : Component(node), _tweens(in) {}
    void Configure(const Props& props) { _props = props; }

    quill::TaskHandle<> PlayAsync(A2BData data) override;

    std::size_t PooledCount() const { return _pool.size(); }

private:
    static quill::Task<> Play(A2BService* self, A2BData data);
    static quill::Task<> Fly(A2BService* self, quill::NodeRef particle, A2BData data);
    quill::Node* TakeParticle();

    quill::Injected<quill::TweenRunner> _tweens;
    Props _props;
    std::vector<quill::NodeRef> _pool;
};

} // namespace QoA2BService
