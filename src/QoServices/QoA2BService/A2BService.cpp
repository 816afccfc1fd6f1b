/*
 * Launches particles one after another and carries each through a flight: taken from a pool or
 * instantiated, dressed, tweened to the target, then hidden and pooled. PlayAsync starts Play in
 * the component's scope; Play prepares the particles and starts Fly for each, letting the earlier
 * flights run alongside and awaiting the last. Fly looks its particle and target up again after
 * waiting, since either may be destroyed meanwhile.
 */
#include "QoServices/QoA2BService/A2BService.h"

#include "engine/scene/World.h"
#include "engine/tasks/Waits.h"

namespace QoA2BService {

// An empty path means this node. A path that finds no node, or a node without a clip animation,
// makes the arrival silent and the flight goes on.
void A2BTargetView::PlayPostA2BAnimation() {
    quill::Node* node = _props.animation.empty() ? &GetNode() : GetNode().Find(_props.animation);
    if (auto* animation = node != nullptr ? node->GetComponent<quill::ClipAnimation>() : nullptr) {
        animation->Play(_props.animationKey);
    }
}

quill::SpriteRenderer* A2BParticleView::SpriteRenderer() const {
    quill::Node* node = _spritePath.empty() ? &GetNode() : GetNode().Find(_spritePath);
    return node != nullptr ? node->GetComponent<quill::SpriteRenderer>() : nullptr;
}

// A null sprite clears the renderer's sprite name, so a reused particle does not keep the picture
// of its last flight.
void A2BParticleView::SetSprite(bool show, const quill::Sprite* sprite) {
    if (quill::SpriteRenderer* renderer = SpriteRenderer()) {
        renderer->SetSprite(sprite != nullptr ? sprite->name : std::string{});
        renderer->SetEnabled(show);
    }
}

void A2BParticleView::SetSize(glm::vec2 size) {
    if (quill::SpriteRenderer* renderer = SpriteRenderer()) {
        renderer->GetNode().SetLocalScale(glm::vec3{size.x, size.y, 0.0f});
    }
}

// Keeps the current y scale, so that the separate x and y tweens started in Fly can run together
// without undoing each other.
void A2BParticleView::SetSizeX(float x) {
    if (quill::SpriteRenderer* renderer = SpriteRenderer()) {
        const glm::vec3 scale = renderer->GetNode().LocalScale();
        renderer->GetNode().SetLocalScale(glm::vec3{x, scale.y, 0.0f});
    }
}

void A2BParticleView::SetSizeY(float y) {
    if (quill::SpriteRenderer* renderer = SpriteRenderer()) {
        const glm::vec3 scale = renderer->GetNode().LocalScale();
        renderer->GetNode().SetLocalScale(glm::vec3{scale.x, y, 0.0f});
    }
}

// Sets each effect node either on or off, which also clears what an earlier flight left on. NONE
// turns them all off, even a view whose own type is NONE.
void A2BParticleView::SetEffect(A2BEffectType effect) {
    std::vector<A2BParticleEffectView*> effects;
    GetNode().GetComponentsInChildren(effects, true);
    for (A2BParticleEffectView* view : effects) {
        view->GetNode().SetActive(effect != A2BEffectType::NONE && view->EffectType == effect);
    }
}

quill::TaskHandle<> A2BService::PlayAsync(A2BData data) {
    return Scope().Run(Play(this, std::move(data)));
}

quill::Node* A2BService::TakeParticle() {
    // Takes the most recently landed particle first. References whose node has been destroyed are
    // dropped on the way, so the pool cleans itself as it is used.
    while (!_pool.empty()) {
        quill::NodeRef particle = _pool.back();
        _pool.pop_back();
        if (quill::Node* node = particle.Get()) {
            return node;
        }
    }
    quill::Node* container = _props.poolContainer.empty() ? &GetNode() : GetNode().Find(_props.poolContainer);
    if (container == nullptr) {
        GetWorld().GetLog().Error("A2BService: no pool container {}", _props.poolContainer);
        return nullptr;
    }
    // Particles are plain copies: nothing in them is injected.
    quill::Node& particle = GetWorld().Instantiate(_props.particleInstance, container, nullptr);
    // A new particle starts inactive, like a pooled one, so Play can dress either kind before it
    // shows.
    particle.SetActive(false);
    return &particle;
}

quill::Task<> A2BService::Play(A2BService* self, A2BData data) {
    for (int i = 0; i < data.Amount; ++i) {
        quill::Node* particle = self->TakeParticle();
        if (particle == nullptr) {
            co_return;
        }
        // The look is set before activation because a pooled particle still has the sprite, effect
        // and scale of its last flight.
        if (auto* view = particle->GetComponent<A2BParticleView>()) {
            view->SetSprite(data.Sprite != nullptr, data.Sprite);
            view->SetEffect(data.EffectType);
            view->SetSize(data.Size);
        }
        particle->SetActive(true);
        // With an Amount of 3, particles leave at about 0, 50 and 100 ms; the first two fly on
        // their own in the scope and the third is awaited. An Amount of zero or less skips the
        // loop and completes at once.
        if (i < data.Amount - 1) {
            self->Scope().Run(Fly(self, quill::NodeRef{particle}, data));
            co_await quill::Delay(quill::Milliseconds{WAIT_BETWEEN_PARTICLES_MILLISECONDS});
        } else {
            co_await Fly(self, quill::NodeRef{particle}, data);
        }
    }
}

quill::Task<> A2BService::Fly(A2BService* self, quill::NodeRef particle, A2BData data) {
    quill::Node* node = particle.Get();
    if (node == nullptr) {
        co_return;
    }
    node->SetWorldPosition(glm::vec3{data.StartWorldPosition, 0.0f});
    const float duration = data.DurationSec.value_or(DEFAULT_A_2_B_DURATION);
    if (data.TargetSize) {
        if (auto* view = node->GetComponent<A2BParticleView>()) {
            const quill::ComponentRef<A2BParticleView> viewRef{view};
            const auto owner = quill::TweenGuard{viewRef};
            self->_tweens->FloatTo([viewRef](float x) { viewRef->SetSizeX(x); }, data.Size.x,
                                   data.TargetSize->x, duration, quill::DEFAULT_TWEEN_EASE, owner);
            self->_tweens->FloatTo([viewRef](float y) { viewRef->SetSizeY(y); }, data.Size.y,
                                   data.TargetSize->y, duration, quill::DEFAULT_TWEEN_EASE, owner);
        }
    }
    // The destination is read once, so a target that moves later is not followed. If the target is
    // already gone, the particle stays at its start point and the waits below still run.
    IA2BTarget* target = data.Target.Get();
    const glm::vec3 destination = target != nullptr ? target->TargetPosition() : node->WorldPosition();
    if (data.ShouldJump) {
        self->_tweens->JumpTo(particle, destination, 1.0f, 1, duration);
    } else {
        self->_tweens->MoveTo(particle, destination, duration);
    }
    // Splits the flight time around the arrival animation: 1 s gives 720 ms before it and 280 ms
    // after. A flight of 0.25 s gives max(250 - 280, 0) = 0, so the animation plays at once and
    // the full 250 ms follow.
    const int milliseconds = static_cast<int>(duration * 1000.0f);
    const int early = std::max(milliseconds - EARLY_PLAY_POST_ANIMATION_MILLISECONDS, 0);
    co_await quill::Delay(quill::Milliseconds{early});
    // The target may have gone with its scene while the particle flew.
    if (IA2BTarget* arrival = data.Target.Get()) {
        arrival->PlayPostA2BAnimation();
    }
    co_await quill::Delay(quill::Milliseconds{milliseconds - early});
    if (data.DelayHideMilliseconds != 0) {
        co_await quill::Delay(quill::Milliseconds{data.DelayHideMilliseconds});
    }
    // Only a particle that still exists is pooled, and it is hidden first, since pooled particles
    // are expected to be inactive.
    if (quill::Node* landed = particle.Get()) {
        landed->SetActive(false);
        self->_pool.push_back(particle);
    }
}

} // namespace QoA2BService
