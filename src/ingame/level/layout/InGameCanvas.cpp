#include "ingame/level/layout/InGameCanvas.h"

#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"

namespace quillmoor {

quill::Canvas* InGameCanvas::Resolve() const {
    if (quill::Canvas* canvas = _canvas.Get()) {
        return canvas;
    }
    // Looked up on first use: the layout asks for it while the level is set up, before every object has
    // woken.
    const quill::Scene* scene = GetNode().GetScene();
    const quill::Node* node = _canvasPath.empty() ? &GetNode()
                              : scene != nullptr  ? scene->Find(_canvasPath)
                                                  : nullptr;
    _canvas = node != nullptr ? node->GetComponent<quill::Canvas>() : nullptr;
    if (!_canvas && !_missingLogged) {
        _missingLogged = true;
        GetWorld().GetLog().Error("InGameCanvas on {}: no Canvas at \"{}\"", GetNode().Name(), _canvasPath);
    }
    return _canvas.Get();
}

quill::Canvas* InGameCanvas::Canvas() const {
    return Resolve();
}

glm::vec4 InGameCanvas::PixelRect() const {
    quill::Canvas* canvas = Resolve();
    const quill::RectTransform* rect =
        canvas != nullptr ? canvas->GetNode().GetComponent<quill::RectTransform>() : nullptr;
    if (rect == nullptr) {
        return glm::vec4{0.0f};
    }
    const glm::vec2 pixels = rect->Size() * canvas->ScaleFactor();
    return {0.0f, 0.0f, pixels.x, pixels.y};
}

quill::RectTransform& InGameCanvas::RectTransform() const {
    const quill::Canvas* canvas = Resolve();
    const quill::Node& node = canvas != nullptr ? canvas->GetNode() : GetNode();
    if (quill::RectTransform* rect = node.GetComponent<quill::RectTransform>()) {
        return *rect;
    }
    // A canvas always has a rectangle; an object without one gets one rather than a dangling answer.
    return const_cast<quill::Node&>(node).AddComponent<quill::RectTransform>();
}

} // namespace quillmoor
