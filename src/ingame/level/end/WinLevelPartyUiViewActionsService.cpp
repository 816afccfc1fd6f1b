/*
 * Finds the skip button and the win label in Awake, passes the button's clicks on to the event the
 * party listens to, and shows or hides both together. Each part is tested for null before use, so
 * the other still works without it.
 */
#include "ingame/level/end/WinLevelPartyUiViewActionsService.h"

#include "ingame/level/hud/HudParts.h"

namespace quillmoor {

namespace {
constexpr std::string_view VIEW_NAME = "WinLevelPartyUiViewActionsService";
}

void WinLevelPartyUiViewActionsService::Awake() {
    _skipButton = FindHudPart<quill::Button>(*this, VIEW_NAME, _props.skipButton);
    if (quill::Node* label = GetNode().Find(_props.winLabel)) {
        _winLabel = *label;
    } else {
        GetWorld().GetLog().Error("{} on {}: no win label at \"{}\"", VIEW_NAME, GetNode().Name(),
                                  _props.winLabel);
    }
    if (quill::Button* skip = _skipButton.Get()) {
        skip->OnClick.connect([this] {
            if (!_onSkipClicked.empty()) {
                _onSkipClicked();
            }
        });
    }
    SetPartyElementsActivation(false);
}

void WinLevelPartyUiViewActionsService::OnDestroy() {
    if (quill::Button* skip = _skipButton.Get()) {
        // Removes every slot on the button, including the one from Awake, which captures this
        // component and must not outlive it.
        skip->OnClick.disconnect_all_slots();
    }
}

void WinLevelPartyUiViewActionsService::SetPartyElementsActivation(bool isActive) {
    quill::Node* skip = _skipButton.Get() != nullptr ? &_skipButton.Get()->GetNode() : nullptr;
    for (quill::Node* node : {skip, _winLabel.Get()}) {
        if (node == nullptr) {
            continue;
        }
        // Activated before the clip starts, so the clip plays on an active node; hiding plays
        // nothing.
        node->SetActive(isActive);
        if (isActive) {
            PlayHudClip(node, _props.showClip);
        }
    }
}

} // namespace quillmoor
