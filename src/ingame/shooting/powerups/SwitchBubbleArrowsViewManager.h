#pragma once

#include "engine/core/Log.h"
#include "engine/injection/Container.h"
#include "engine/scene/Component.h"
#include "ingame/shooting/powerups/ISwitchBubbleArrowsActionService.h"

namespace quill {
class ClipAnimation;
}

namespace quillmoor {

/// The shooter's swap arrows, which bounce to suggest a swap. It sits beside its own clip player on the
/// arrows' node; the bounce moves the node only, so an idle clip may go on turning and scaling it.
class SwitchBubbleArrowsViewManager final : public quill::Component, public ISwitchBubbleArrowsViewManager {
public:
    static constexpr const char* BOUNCE_ARROWS_ANIMATION_KEY = "SwitchBubbleArrowsBounce";

    SwitchBubbleArrowsViewManager(quill::Node& node, quill::Injector& in) : Component(node), _log(in) {}

    void PlayBounceAnimation() override;

protected:
    void Awake() override;

private:
    quill::Injected<quill::Log> _log;
    quill::ClipAnimation* _animation = nullptr;
};

} // namespace quillmoor
