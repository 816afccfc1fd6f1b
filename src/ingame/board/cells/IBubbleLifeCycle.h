#pragma once

namespace quillmoor {

class BubbleViewBase;

/// The receiver of one bubble life cycle: it takes every bubble that enters that life cycle.
class IBubbleLifeCycle {
public:
    virtual ~IBubbleLifeCycle() = default;
    virtual void AddBubble(BubbleViewBase& bubble) = 0;
};

} // namespace quillmoor
