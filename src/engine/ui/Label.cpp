/*
 * Lays text out through the text engine, caches the result and draws it in the node's rectangle.
 * Setters that affect the layout mark it dirty, and the next Layout call rebuilds it, also when
 * the box or canvas scale has changed. Colours are passed only when drawing, so changing or fading
 * them keeps the cached layout.
 */
#include "engine/ui/Label.h"

#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"

#include <glm/gtc/matrix_transform.hpp>

namespace quill {

Label::Label(Node& node) : Graphic(node) {
    _raycastTarget = false;
}

void Label::Configure(const Props& props) {
    _text = props.text;
    _fontSize = props.fontSize;
    _color = props.color;
    _outlineColor = props.outlineColor;
    _outlineWidth = props.outlineWidth;
    _wrap = props.wrap;
    _align = props.align;
    _verticalAlign = props.verticalAlign;
    _lineSpacing = props.lineSpacing;
    _autoSize = props.autoSize;
    _minSize = props.minSize;
    _raycastTarget = props.raycastTarget;
    _maskInteraction = props.maskInteraction;
    _dirty = true;
}

void Label::SetText(std::string text) {
    if (text != _text) {
        _text = std::move(text);
        _dirty = true;
    }
}

void Label::SetFontSize(float size) {
    _fontSize = size;
    _dirty = true;
}

void Label::SetOutlineWidth(float width) {
    _outlineWidth = width;
    _dirty = true;
}

void Label::SetWrap(bool wrap) {
    _wrap = wrap;
    _dirty = true;
}

void Label::SetAlignment(TextAlign align, TextVerticalAlign verticalAlign) {
    _align = align;
    _verticalAlign = verticalAlign;
    _dirty = true;
}

void Label::SetAutoSize(bool autoSize, float minSize) {
    _autoSize = autoSize;
    _minSize = minSize;
    _dirty = true;
}

// Measures the root canvas when there is one, otherwise the label's own node. A zero scale becomes
// 1, because EmitGraphic divides by the result.
float Label::UnitScale() const {
    const Node* scaled = &GetNode();
    if (const Canvas* canvas = Canvas::Of(GetNode())) {
        scaled = &canvas->RootCanvas().GetNode();
    }
    const float scale = std::abs(scaled->WorldScale().y);
    return scale > 0.0f ? scale : 1.0f;
}

const TextLayout* Label::Layout() {
    if (_engine == nullptr) {
        // Looked up on each call until an engine is found, then kept. The error is logged once per
        // label, not every frame.
        _engine = GetWorld().EngineContainer().TryResolve<TextEngine>();
        if (_engine == nullptr) {
            if (!_engineMissingLogged) {
                _engineMissingLogged = true;
                GetWorld().GetLog().Error("{}: a label needs a text engine, and none is bound",
                                          GetNode().Name());
            }
            return nullptr;
        }
    }
    const RectTransform* rect = GetRectTransform();
    const glm::vec2 box = rect != nullptr ? rect->Size() : glm::vec2{0.0f};
    const float scale = UnitScale();
    if (_dirty || !_layout || box != _laidOutBox || scale != _laidOutScale) {
        // The engine sizes its glyphs for world units, so the style goes to it in world units.
        TextStyle style;
        // At a canvas scale of 0.01, a font size of 48 becomes 0.48 world units.
        style.fontSize = _fontSize * scale;
        style.box = box * scale;
        style.wrap = _wrap;
        style.align = _align;
        style.verticalAlign = _verticalAlign;
        style.lineSpacing = _lineSpacing;
        style.outlineWidth = _outlineWidth * scale;
        style.autoSize = _autoSize;
        style.minSize = _minSize * scale;
        style.tagUnitScale = scale;
        _layout = _engine->Layout(_text, style);
        _laidOutBox = box;
        _laidOutScale = scale;
        _dirty = false;
    }
    // Points into the cache, so the next rebuild replaces what the caller sees.
    return &*_layout;
}

void Label::EmitGraphic(QuadBatcher& batcher, SpriteStore&, float groupAlpha) {
    const RectTransform* rect = GetRectTransform();
    const Color color = DrawColor(groupAlpha);
    // Checked before Layout, so empty or fully transparent text costs no layout and needs no
    // engine.
    if (rect == nullptr || _text.empty() || color.a <= 0.0f) {
        return;
    }
    const TextLayout* layout = Layout();
    if (layout == nullptr || layout->glyphs.empty()) {
        return;
    }
    Color outline = _outlineColor * _tint;
    outline.a *= groupAlpha;
    // Must follow the Layout call, which sets this scale; it starts at zero.
    const float toCanvas = 1.0f / _laidOutScale;
    // The node's matrix already contains the canvas scale, so the world-sized glyphs are first
    // shrunk or enlarged back to canvas units, by 100 for a scale of 0.01. Otherwise the scale
    // would apply twice. The translation moves the layout's origin to the rectangle's centre.
    const glm::mat4 transform =
        glm::scale(glm::translate(GetNode().WorldMatrix(), glm::vec3{rect->Rect().Center(), 0.0f}),
                   glm::vec3{toCanvas, toCanvas, 1.0f});
    _engine->Emit(batcher, *layout, transform, color, outline, Stencil());
}

} // namespace quill
