/*
 * Resolves the configured paths to button views once, in `Awake`, and from then on routes each
 * request by boost type through `Find`. Refreshing the whole bar walks the same list. When a boost
 * has no button, a refresh or a flight target request logs an error, while the mask lookup just
 * answers null.
 */
#include "ingame/boosts/InGameBoostsBarViewManager.h"

#include "engine/content/Record.h"
#include "engine/scene/World.h"

namespace quillmoor {

void InGameBoostsBarViewManager::Awake() {
    for (const std::string& path : _props.buttons) {
        quill::Node* node = GetNode().Find(path);
        InGameBoostButtonView* button =
            node != nullptr ? node->GetComponent<InGameBoostButtonView>() : nullptr;
        // A wrong path and a node without the button component end the same way: one logged error,
        // and the remaining paths are still tried.
        if (button == nullptr) {
            GetWorld().GetLog().Error("InGameBoostsBarViewManager on {}: no boost button at \"{}\"",
                                      GetNode().Name(), path);
            continue;
        }
        _buttons.emplace_back(button);
    }
}

InGameBoostButtonView* InGameBoostsBarViewManager::Find(InGameBoostType boost) const {
    for (const auto& ref : _buttons) {
        // References that yield null are passed over; if two buttons share a type, the first in
        // path order wins.
        if (InGameBoostButtonView* button = ref.Get(); button != nullptr && button->BoostType() == boost) {
            return button;
        }
    }
    return nullptr;
}

void InGameBoostsBarViewManager::LogMissing(InGameBoostType boost) const {
    GetWorld().GetLog().Error("couldn't find boost button for boostType {}", quill::EnumName(boost));
}

void InGameBoostsBarViewManager::UpdateBoostsBarView() {
    for (const auto& ref : _buttons) {
        if (InGameBoostButtonView* button = ref.Get()) {
            button->Refresh();
        }
    }
}

void InGameBoostsBarViewManager::UpdateBoostButton(InGameBoostType boost) {
    if (InGameBoostButtonView* button = Find(boost)) {
        button->Refresh();
    } else {
        LogMissing(boost);
    }
}

quill::RectTransform* InGameBoostsBarViewManager::GetRectFormMask(InGameBoostType boost) {
    const InGameBoostButtonView* button = Find(boost);
    // Null is a normal answer here: the dimmed screen then switches its button mask off.
    return button != nullptr ? button->RectTransform() : nullptr;
}

std::optional<QoA2BService::A2BTargetRef>
InGameBoostsBarViewManager::GetA2BTargetPosition(InGameBoostType boost) {
    if (const InGameBoostButtonView* button = Find(boost)) {
        return button->A2BTargetPosition();
    }
    LogMissing(boost);
    return std::nullopt;
}

} // namespace quillmoor
