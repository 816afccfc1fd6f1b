/*
 * Refits the tooltip whenever the label's laid-out size differs from the size fitted last, adding
 * the tail below the body for both rectangle and frame.
 */
#include "tutorials/overlay/TutorialTooltipFitter.h"

#include "engine/scene/Node.h"

namespace quillmoor {

void TutorialTooltipFitter::Awake() {
    _rect = GetNode().GetComponent<quill::RectTransform>();
    quill::Node* label = GetNode().Find(_props.label);
    _label = label != nullptr ? label->GetComponent<quill::TextRenderer>() : nullptr;
    quill::Node* frame = GetNode().Find(_props.frame);
    _frame = frame != nullptr ? frame->GetComponent<quill::SpriteRenderer>() : nullptr;
}

// With the default props a 3 by 0.5 text gives 3.9 by 1.2, while 1 by 0.2 is raised to the minimum
// 2 by 1.1.
glm::vec2 TutorialTooltipFitter::BodySizeFor(glm::vec2 textSize) const {
    return glm::max(textSize + 2.0f * _props.padding, _props.minimumSize);
}

void TutorialTooltipFitter::LateUpdate() {
    quill::TextRenderer* label = _label.Get();
    if (label == nullptr) {
        return;
    }
    const glm::vec2 textSize = label->CurrentLayout().size;
    if (textSize == _fittedTextSize) {
        return;
    }
    _fittedTextSize = textSize;
    const glm::vec2 body = BodySizeFor(textSize);
    const glm::vec2 whole{body.x, body.y + _props.tail};
    if (quill::RectTransform* rect = _rect.Get()) {
        rect->SetSizeDelta(whole);
        // Puts the pivot at the body's centre: body 1.2 and tail 0.4 give (0.6 + 0.4) / 1.6 =
        // 0.625.
        rect->SetPivot({0.5f, (body.y * 0.5f + _props.tail) / whole.y});
    }
    if (quill::SpriteRenderer* frame = _frame.Get()) {
        frame->SetSize(whole);
        frame->GetNode().SetLocalPosition({0.0f, -_props.tail * 0.5f, 0.0f});
    }
}

} // namespace quillmoor
