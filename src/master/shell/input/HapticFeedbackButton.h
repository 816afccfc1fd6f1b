#pragma once

#include "engine/core/Event.h"
#include "engine/injection/Container.h"
#include "engine/ui/Button.h"
#include "master/shell/input/HapticFeedbackService.h"

#include <string_view>

namespace quillmoor {

/// Asks for a medium buzz each time the button on its object is clicked.
class HapticFeedbackButton : public quill::Component {
public:
    static constexpr std::string_view NO_SERVICE_WARNING =
        "Cannot perform haptic feedback since _hapticFeedbackService == null";

    /// The service is looked up when the object wakes, once its scene's services exist; a scene
    /// without one still works, and only warns on each click.
    HapticFeedbackButton(quill::Node& node, quill::Injector& in) : Component(node), _injector(&in) {}

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnClick();

    quill::Injector* _injector; // only until the object wakes
    IHapticFeedbackService* _hapticFeedbackService = nullptr;
    quill::ComponentRef<quill::Button> _button;
    quill::Subscription _onClick;
};

} // namespace quillmoor
