/*
 * Shows one boost's button as locked, in stock or out of stock, and passes its taps on. Awake
 * resolves the configured parts, which Start and Refresh then use; a part that was not found is
 * skipped. Refresh rereads the provider and keeps the last shown stock to tell when the badge
 * should punch.
 */
#include "ingame/boosts/InGameBoostButtonView.h"

#include "engine/scene/World.h"

#include <string>

namespace quillmoor {

// An empty path means this button's own node. A wrong path is logged and gives null, so callers
// test the result.
quill::Node* InGameBoostButtonView::Part(const std::string& path) const {
    quill::Node* part = path.empty() ? &GetNode() : GetNode().Find(path);
    if (part == nullptr) {
        GetWorld().GetLog().Error("InGameBoostButtonView on {}: no part at \"{}\"", GetNode().Name(), path);
    }
    return part;
}

void InGameBoostButtonView::Awake() {
    if (quill::Node* node = Part(_props.unlockedButton)) {
        _unlockedButton = node->GetComponent<quill::Button>();
    }
    _lockedContainer = Part(_props.lockedContainer);
    _unlockedContainer = Part(_props.unlockedContainer);
    if (quill::Node* node = Part(_props.stockText)) {
        _stockText = node->GetComponent<quill::Label>();
    }
    _stockContainer = Part(_props.stockContainer);
    _plusContainer = Part(_props.plusContainer);
    if (quill::Node* node = Part(_props.maskRect)) {
        _maskRect = node->GetComponent<quill::RectTransform>();
    }
    if (quill::Node* node = Part(_props.a2BTarget)) {
        _a2BTarget = node->GetComponent<QoA2BService::A2BTargetView>();
    }
}

void InGameBoostButtonView::Start() {
    if (quill::Button* unlocked = _unlockedButton.Get()) {
        _unlockedClick = unlocked->OnClick.connect([this] { OnUnlockedClick(); });
    }
    Refresh();
}

void InGameBoostButtonView::OnDestroy() {
    // The click handler captures this, so it must be disconnected before the button is gone.
    _unlockedClick.disconnect();
    _stockPunch.Kill();
}

void InGameBoostButtonView::OnUnlockedClick() {
    _clicked->Create()->SetBoostType(_props.boostType).Execute();
}

void InGameBoostButtonView::Refresh() {
    const bool unlocked = _boosts->ShouldActivateBoost(_props.boostType);
    if (quill::Node* node = _lockedContainer.Get()) {
        node->SetActive(!unlocked);
    }
    if (quill::Node* node = _unlockedContainer.Get()) {
        node->SetActive(unlocked);
    }
    if (!unlocked) {
        // Forgetting the amount keeps the first refresh after an unlock from punching.
        _shownStock.reset();
        return;
    }
    const std::int32_t stock = _boosts->GetBoostInventoryAmount(_props.boostType);
    if (quill::Node* node = _stockContainer.Get()) {
        node->SetActive(stock > 0);
    }
    if (quill::Node* node = _plusContainer.Get()) {
        node->SetActive(stock <= 0);
    }
    if (stock > 0) {
        if (quill::Label* text = _stockText.Get()) {
            text->SetText(std::to_string(stock));
        }
        // Punches only on a change between two shown amounts: 3 to 2 or 0 to 5 does, 3 to 3 or a
        // first refresh does not. A drop to 0 never gets here, as the badge is hidden then.
        if (_shownStock && *_shownStock != stock) {
            PunchStock();
        }
    }
    _shownStock = stock;
}

void InGameBoostButtonView::PunchStock() {
    quill::Node* badge = _stockContainer.Get();
    if (badge == nullptr) {
        return;
    }
    // The running punch is ended before the scale is set; otherwise two tweens would drive the
    // same badge when the stock changes quickly. The badge jumps to the punch scale and eases back
    // to 1, passing it slightly because of OutBack.
    _stockPunch.Kill(true);
    badge->SetLocalScale({STOCK_PUNCH_SCALE, STOCK_PUNCH_SCALE, 1.0f});
    _stockPunch =
        _tweens->ScaleTo(quill::NodeRef{*badge}, glm::vec3{1.0f}, STOCK_PUNCH_SECONDS, quill::Ease::OutBack);
}

std::optional<QoA2BService::A2BTargetRef> InGameBoostButtonView::A2BTargetPosition() const {
    if (QoA2BService::A2BTargetView* target = _a2BTarget.Get()) {
        return QoA2BService::A2BTargetRef{*target};
    }
    return std::nullopt;
}

quill::RectTransform* InGameBoostButtonView::RectTransform() const {
    return _maskRect.Get();
}

} // namespace quillmoor
