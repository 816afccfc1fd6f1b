/*
 * Forwards a button's clicks to the haptic service, which is looked up once on waking and may be
 * absent.
 */
#include "master/shell/input/HapticFeedbackButton.h"

#include "engine/scene/World.h"

namespace quillmoor {

void HapticFeedbackButton::Awake() {
    // The exchange clears the injector as it is used, so nothing can resolve through it later.
    _hapticFeedbackService = std::exchange(_injector, nullptr)->TryResolve<IHapticFeedbackService>();
    _button = GetNode().GetComponent<quill::Button>();
}

void HapticFeedbackButton::Start() {
    _button = GetNode().GetComponent<quill::Button>();
    if (quill::Button* button = _button.Get()) {
        _onClick = button->OnClick.connect([this] { OnClick(); });
    }
}

void HapticFeedbackButton::OnDestroy() {
    // The click handler captures this object, so the connection must end with it.
    _onClick.disconnect();
}

void HapticFeedbackButton::OnClick() {
    if (_hapticFeedbackService == nullptr) {
        GetWorld().GetLog().Warning(NO_SERVICE_WARNING);
        return;
    }
    _hapticFeedbackService->PlayFeedback(HapticFeedbackType::MEDIUM);
}

} // namespace quillmoor
