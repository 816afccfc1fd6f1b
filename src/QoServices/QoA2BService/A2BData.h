#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"

#include <boost/describe.hpp>
#include <glm/glm.hpp>
#include <memory>
#include <optional>

namespace QoA2BService {

enum class A2BEffectType : int {
    NONE = 0,
    MOVES_TO_BOMBS = 1,
    BUBBLE_MOVE_FAST = 2,
    MATCHES_TO_POWER_BAR = 3
};
BOOST_DESCRIBE_ENUM(A2BEffectType, NONE, MOVES_TO_BOMBS, BUBBLE_MOVE_FAST, MATCHES_TO_POWER_BAR)

/// Where flying particles land, and what plays as each arrives.
class IA2BTarget {
public:
    virtual ~IA2BTarget() = default;
    virtual glm::vec3 TargetPosition() const = 0;
    virtual void PlayPostA2BAnimation() = 0;
};

/// A flight's target, held weakly when it is a scene object (its scene may unload mid-flight) and
/// kept alive when it is a plain object made for the flight.
class A2BTargetRef {
public:
    A2BTargetRef() = default;
    /// A plain target that the flight keeps for as long as it flies.
    explicit A2BTargetRef(std::shared_ptr<IA2BTarget> owned) : _owned(owned), _target(owned) {}
    /// A scene object that is a target; it reads as gone once the object is destroyed.
    template <class TComponent>
        requires std::is_base_of_v<quill::Component, TComponent> && std::is_base_of_v<IA2BTarget, TComponent>
    explicit A2BTargetRef(TComponent& component)
        : _target(std::shared_ptr<IA2BTarget>(component.shared_from_this(),
                                              static_cast<IA2BTarget*>(&component))),
          _component(std::shared_ptr<quill::Component>(component.shared_from_this(), &component)) {}

    IA2BTarget* Get() const {
        if (const auto component = _component.lock();
            component && (component->IsDestroyed() || component->GetNode().IsDestroyed())) {
            return nullptr;
        }
        return _target.lock().get();
    }

private:
    std::shared_ptr<IA2BTarget> _owned;
    std::weak_ptr<IA2BTarget> _target;
    std::weak_ptr<quill::Component> _component;
};

/// One flight request: how many particles leave where, for which target, how they look and move.
class A2BData {
public:
    A2BData(A2BTargetRef target, glm::vec2 startWorldPosition, int amount, glm::vec2 size)
        : Target(std::move(target)), StartWorldPosition(startWorldPosition), Amount(amount), Size(size) {}

    A2BData& SetTargetSize(glm::vec2 size) {
        TargetSize = size;
        return *this;
    }
    A2BData& SetShouldJump(bool shouldJump) {
        ShouldJump = shouldJump;
        return *this;
    }
    A2BData& SetDurationSec(float seconds) {
        DurationSec = seconds;
        return *this;
    }
    A2BData& SetSprite(const quill::Sprite* sprite) {
        Sprite = sprite;
        return *this;
    }
    A2BData& SetDelayHideMilliseconds(int milliseconds) {
        DelayHideMilliseconds = milliseconds;
        return *this;
    }
    A2BData& SetEffectType(A2BEffectType effect) {
        EffectType = effect;
        return *this;
    }

    A2BTargetRef Target;
    glm::vec2 StartWorldPosition;
    int Amount;
    glm::vec2 Size;
    std::optional<glm::vec2> TargetSize;
    bool ShouldJump = false;
    std::optional<float> DurationSec;
    const quill::Sprite* Sprite = nullptr;
    int DelayHideMilliseconds = 0;
    A2BEffectType EffectType = A2BEffectType::NONE;
};

} // namespace QoA2BService
