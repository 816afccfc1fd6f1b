#pragma once

#include "core/PcType.h"
#include "ingame/shooting/ShootingAreaTouchType.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace quill {
class Node;
} // namespace quill

namespace quillmoor {

struct BubbleStateData;

/// The shooter: its two-bubble queue, the shot, the aim and the gates that decide which touches it obeys.
///
/// The three "during" flags are false until `Init` has set the level's shot behaviour. The two
/// permissions are written only by the inputs-activation command, which recomputes them from the flags.
class IUserShooterManager {
public:
    virtual ~IUserShooterManager() = default;

    /// A shot bubble is in flight, or its power-up is still acting.
    virtual bool IsDuringShooting() const = 0;
    virtual bool IsDuringBubbleSwitching() const = 0;
    /// A new next bubble is being made.
    virtual bool IsDuringBubblesCreation() const = 0;
    /// The shooter holds the power character's power-up.
    virtual bool OnPower() const = 0;
    /// The parent of the shooter's bubbles.
    virtual quill::Node* BubblesContainer() const = 0;
    /// The barrel's world right axis.
    virtual glm::vec3 ShootingDirection() const = 0;
    virtual quillmoor::PcType PcType() const = 0;
    /// The loaded bubble; null while the barrel is empty.
    virtual BubbleStateData* PreShotBubble() const = 0;
    /// The next bubble; null before the first one exists.
    virtual BubbleStateData* NextShotBubble() const = 0;
    /// World position of the loaded bubble's anchor on the barrel.
    virtual glm::vec2 PreShotBubblePosition() const = 0;
    /// World position of the next bubble's anchor.
    virtual glm::vec2 NextBubblePosition() const = 0;
    /// A behaviour is set and no flight, swap, replacement or creation runs.
    virtual bool IsReadyToShot() const = 0;
    /// Places the shooter over the power-character cells and starts its queue; once per level, after
    /// the shooter position and the reachable targets are known. Throws for `NONE` or an unknown type.
    virtual void Init(quillmoor::PcType pcType) = 0;
    virtual void HandleUserTouch(ShootingAreaTouchType type) = 0;
    /// Turning on gives the loaded bubble's place to the power-up bubble once the barrel is loaded and idle.
    virtual void SetIsPcOnPowerUp(bool shouldPowerUp) = 0;
    virtual void ToggleShouldAllowShooting(bool shouldAllow) = 0;
    virtual void ToggleShouldAllowBubbleSwitching(bool shouldAllow) = 0;
};

} // namespace quillmoor
