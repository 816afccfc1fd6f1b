/*
 * Finds a level button's parts from authored paths in Awake, then pushes the level's number and
 * state into a label and an animator. Setup stores both values before it draws, so UpdateView can
 * draw them again without arguments. Each part is checked before use, so a button with a missing
 * part logs one error and still shows what it can.
 */
#include "mainscreen/map/LevelButtonView.h"

#include "engine/scene/World.h"

#include <string>

namespace quillmoor {

namespace {
quill::Node* Below(quill::Node& node, const std::string& path) {
    return path.empty() ? &node : node.Find(path);
}
} // namespace

void LevelButtonView::Awake() {
    quill::Node& node = GetNode();
    quill::Node* animated = Below(node, _props.viewAnimator);
    _viewAnimator = animated != nullptr ? animated->GetComponent<quill::Animator>() : nullptr;
    _spritePosition = Below(node, _props.spritePosition);
    quill::Node* number = Below(node, _props.numberLabel);
    _numberLabel = number != nullptr ? number->GetComponent<quill::Label>() : nullptr;
    if (!_viewAnimator || !_spritePosition || !_numberLabel) {
        GetWorld().GetLog().Error("LevelButtonView on {}: missing its animator, position or number label",
                                  node.Name());
    }
}

glm::vec3 LevelButtonView::Position() const {
    const quill::Node* position = _spritePosition.Get();
    // Without the authored node the button's own node stands in, so callers get a usable position.
    return position != nullptr ? position->WorldPosition() : GetNode().WorldPosition();
}

void LevelButtonView::Setup(LevelStateType state, std::int32_t levelNumber) {
    _levelState = state;
    _levelNumber = levelNumber;
    UpdateView();
}

void LevelButtonView::UpdateView() {
    if (quill::Label* number = _numberLabel.Get()) {
        number->SetText(std::to_string(_levelNumber));
    }
    if (quill::Animator* animator = _viewAnimator.Get()) {
        animator->SetBool(CURRENT_LEVEL_PARAMETER, _levelState == LevelStateType::CURRENT);
        animator->SetBool(LEVEL_DONE_PARAMETER, _levelState == LevelStateType::DONE);
    }
}

} // namespace quillmoor
