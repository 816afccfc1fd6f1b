/*
 * Turns pointer events into clicks, a pressed tint and a scale ease. The handlers keep two sets of
 * pointer ids, those holding the button and those over it; RefreshLook takes the pressed look from
 * their overlap and starts a transition when it flips. Update then advances the scale and repeats
 * the tint, so a change in a canvas group above shows without any event.
 */
#include "engine/ui/Button.h"

#include "engine/animation/Easing.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

#include <algorithm>

namespace quill {

void Button::Configure(const Props& props) {
    _interactable = props.interactable;
    _pressedScale = props.pressedScale;
    _transitionSeconds = props.transitionSeconds;
    _pressedTint = props.pressedTint;
    _disabledTint = props.disabledTint;
    _targetPath = props.targetGraphic;
}

bool Button::IsInteractable() const {
    return _interactable && CanvasGroup::StateAt(GetNode()).interactable;
}

Graphic* Button::TargetGraphic() const {
    const Node* target = _targetPath.empty() ? &GetNode() : GetNode().Find(_targetPath);
    return target != nullptr ? target->GetComponent<Graphic>() : nullptr;
}

void Button::OnPointerDown(PointerEventData& data) {
    if (!IsInteractable()) {
        return;
    }
    _holding.insert(data.pointerId);
    // A button enabled again under a resting pointer may get no new enter after OnDisable emptied
    // this set, so the press itself counts as being over.
    _over.insert(data.pointerId);
    RefreshLook();
}

void Button::OnPointerUp(PointerEventData& data) {
    _holding.erase(data.pointerId);
    RefreshLook();
}

void Button::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) {
        OnClick();
    }
}

void Button::OnPointerEnter(PointerEventData& data) {
    _over.insert(data.pointerId);
    RefreshLook();
}

void Button::OnPointerExit(PointerEventData& data) {
    _over.erase(data.pointerId);
    RefreshLook();
}

void Button::RefreshLook() {
    if (!IsInteractable()) {
        // Forgetting the holds here means a press does not come back when the button becomes
        // interactable again.
        _holding.clear();
    }
    const bool pressed =
        std::any_of(_holding.begin(), _holding.end(), [this](int id) { return _over.contains(id); });
    if (pressed != _pressedLook) {
        _pressedLook = pressed;
        if (!_animating && _scale == 1.0f) {
            _restScale = GetNode().LocalScale(); // at rest: whatever set the scale since is the new rest
        }
        // Starting from the current factor avoids a jump on a reversal: released at 0.95, it eases
        // from 0.95 back to 1.
        _scaleFrom = _scale;
        _elapsed = 0.0f;
        _animating = true;
    }
    ApplyTint();
}

void Button::ApplyTint() {
    if (Graphic* graphic = TargetGraphic()) {
        graphic->SetTint(!IsInteractable() ? _disabledTint : _pressedLook ? _pressedTint : Color::White());
    }
}

void Button::Update() {
    if (!IsInteractable() && !_holding.empty()) {
        RefreshLook();
    }
    ApplyTint();
    if (!_animating) {
        return;
    }
    _elapsed += GetWorld().GetScheduler().GetTime().UnscaledDeltaSeconds();
    // A duration of zero or less finishes at once and avoids the division.
    const float progress = _transitionSeconds > 0.0f ? std::min(_elapsed / _transitionSeconds, 1.0f) : 1.0f;
    const float target = _pressedLook ? _pressedScale : 1.0f;
    _scale =
        progress < 1.0f ? _scaleFrom + (target - _scaleFrom) * Evaluate(Ease::OutQuad, progress) : target;
    GetNode().SetLocalScale({_restScale.x * _scale, _restScale.y * _scale, _restScale.z});
    _animating = progress < 1.0f;
}

void Button::OnDisable() {
    _holding.clear();
    _over.clear();
    _pressedLook = false;
    // At rest the node's scale may belong to another animation, and _restScale may be stale, so it
    // is written back only while the button's factor is applied.
    if (_animating || _scale != 1.0f) {
        GetNode().SetLocalScale(_restScale);
    }
    _scale = 1.0f;
    _animating = false;
    if (Graphic* graphic = TargetGraphic()) {
        graphic->SetTint(Color::White());
    }
}

} // namespace quill
