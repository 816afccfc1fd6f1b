#pragma once

#include "engine/scene/Component.h"
#include "ingame/shooting/IUserShooterManager.h"

namespace quillmoor {

/// The shooter of the in-game scene. It holds the shot in flight; the board waits for it to land.
class UserShooterManager final : public quill::Component, public IUserShooterManager {
public:
    using Component::Component;

    bool IsDuringShooting() const override { return _isDuringShooting; }
    BubbleViewBase* PreShotBubble() const override { return _preShotBubble; }

private:
    bool _isDuringShooting = false;
    BubbleViewBase* _preShotBubble = nullptr; // a pooled view, which lives as long as the scene
};

} // namespace quillmoor
