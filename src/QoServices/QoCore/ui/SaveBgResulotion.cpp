#include "QoServices/QoCore/ui/SaveBgResulotion.h"

#include "engine/tasks/Waits.h"
#include "engine/ui/Canvas.h"

namespace quillmoor {

void SaveBgResulotion::Start() {
    if (quill::Canvas* canvas = quill::Canvas::Of(GetNode())) {
        _canvas = &canvas->RootCanvas();
    }
    _textureRatio = textureSize.x / textureSize.y;
    _bg = GetNode().GetComponent<quill::UiImage>();
    Scope().Run(Resize(this));
}

void SaveBgResulotion::OnEnable() {
    Scope().Run(Resize(this));
}

quill::Task<> SaveBgResulotion::Resize(SaveBgResulotion* self) {
    co_await quill::NextFrame();
    quill::Canvas* canvas = self->_canvas.Get();
    const quill::UiImage* bg = self->_bg.Get();
    quill::RectTransform* rect = bg != nullptr ? bg->GetRectTransform() : nullptr;
    const quill::RectTransform* canvasRect =
        canvas != nullptr ? canvas->GetNode().GetComponent<quill::RectTransform>() : nullptr;
    if (canvasRect == nullptr || rect == nullptr) {
        co_return; // not started yet, or nothing to size: the start's own resize follows
    }
    // A background switched on before the first frame is drawn would read a canvas not yet laid out.
    canvas->UpdateLayout();
    const glm::vec2 screen = canvasRect->Size();
    const glm::vec2 current = rect->Size();
    const glm::vec2 size = screen.y - current.y > screen.x - current.x
                               ? glm::vec2{screen.y * self->_textureRatio, screen.y}
                               : glm::vec2{screen.x, screen.x / self->_textureRatio};
    rect->SetSizeWithCurrentAnchors(quill::RectAxis::Horizontal, size.x);
    rect->SetSizeWithCurrentAnchors(quill::RectAxis::Vertical, size.y);
}

} // namespace quillmoor
