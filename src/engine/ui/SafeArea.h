#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Node.h"

namespace quill {

/// Fits its node's rectangle to the part of the screen clear of notches and rounded corners, again
/// whenever the screen is resized. Its parent's rectangle should cover the screen, as a canvas's does.
class SafeArea : public Component {
public:
    explicit SafeArea(Node& node) : Component(node) {}

    void Fit();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Subscription _resized;
};

} // namespace quill
