#pragma once

#include "engine/tasks/Task.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"

#include <boost/describe.hpp>

namespace quillmoor {

/// Sizes the background image on its object to cover its root canvas, keeping the picture's shape:
/// it matches the canvas side that the picture falls shorter of, and overflows along the other.
class SaveBgResulotion : public quill::Component {
public:
    struct Props {
        glm::vec2 textureSize{1.0f, 1.0f}; // width and height of the background picture
    };
    BOOST_DESCRIBE_CLASS(Props, (), (textureSize), (), ())

    explicit SaveBgResulotion(quill::Node& node) : Component(node) {}
    void Configure(const Props& props) { textureSize = props.textureSize; }

    glm::vec2 textureSize{1.0f, 1.0f};

protected:
    void Start() override;
    void OnEnable() override;

private:
    /// Waits a frame, so that the canvas has its size for the screen, then sizes the image.
    static quill::Task<> Resize(SaveBgResulotion* self);

    float _textureRatio = 1.0f;
    quill::ComponentRef<quill::UiImage> _bg;
    quill::ComponentRef<quill::RectTransform> _canvas;
};

} // namespace quillmoor
