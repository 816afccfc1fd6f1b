#pragma once

namespace quillmoor {

class BubbleViewBase;

/// The shooter: its two-bubble queue, touch handling and shooting gates.
class IUserShooterManager {
public:
    virtual ~IUserShooterManager() = default;
    /// A shot bubble is in flight.
    virtual bool IsDuringShooting() const = 0;
    /// The loaded bubble, ready to shoot; null when the barrel is empty.
    virtual BubbleViewBase* PreShotBubble() const = 0;
};

} // namespace quillmoor
