#pragma once

#include "engine/tasks/Task.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"

#include <boost/describe.hpp>

namespace quillmoor {

/// Sizes the background image on its object to cover its root canvas, keeping the picture's shape:
/// it matches the canvas side that the image falls shorter of, and overflows along the other.
///
/// It resizes one frame after it starts and one frame after each time it is enabled. The rule compares
/// the gaps left by the image's current size, so the second resize of the first activation can still
/// change it: that is what makes an image that first matched the wrong side cover the canvas.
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
    quill::ComponentRef<quill::Canvas> _canvas;
};

} // namespace quillmoor
