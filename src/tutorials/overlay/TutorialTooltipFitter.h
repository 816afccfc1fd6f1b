#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/render/text/TextRenderer.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

#include <boost/describe.hpp>
#include <string>

namespace quillmoor {

/// Sizes the tutorial tooltip around its text: its sliced frame, whose tail reaches below the text's
/// body, and its own rectangle, which covers the frame so that the overlay can keep it all inside the
/// view. The node stands at the centre of the text. It refits at the end of every frame in which the
/// text's extent changed.
class TutorialTooltipFitter final : public quill::Component {
public:
    struct Props {
        std::string label = "Bubble/Label";
        std::string frame = "Bubble/Frame";
        glm::vec2 padding{0.45f, 0.35f};   // world units between the text and the frame's edge, per side
        glm::vec2 minimumSize{2.0f, 1.1f}; // world units, of the body around the text
        float tail = 0.0f;                 // world units the frame's tail reaches below the body
    };
    BOOST_DESCRIBE_CLASS(Props, (), (label, frame, padding, minimumSize, tail), (), ())

    explicit TutorialTooltipFitter(quill::Node& node) : Component(node) {}
    void Configure(const Props& props) { _props = props; }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    /// The size of the body around a text of that extent; the frame and the rectangle add the tail.
    glm::vec2 BodySizeFor(glm::vec2 textSize) const;

    Props _props;
    quill::ComponentRef<quill::RectTransform> _rect;
    quill::ComponentRef<quill::TextRenderer> _label;
    quill::ComponentRef<quill::SpriteRenderer> _frame;
    glm::vec2 _fittedTextSize{-1.0f};
};

} // namespace quillmoor
