/*
 * Text and style changes only mark the layout stale; CurrentLayout rebuilds it the next time
 * someone asks. Colours and masking are not part of the layout and are passed along at draw time,
 * so fading or animating a text never lays it out again.
 */
#include "engine/render/text/TextRenderer.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"

namespace quill {

void TextRenderer::Configure(const Props& props) {
    SetText(props.text);
    // `tagUnitScale` is left out and so stays 1: absolute `<size=N>` tags count in world units
    // here.
    SetStyle(TextStyle{
        .fontSize = props.fontSize,
        .box = props.box,
        .wrap = props.wrap,
        .align = props.align,
        .verticalAlign = props.verticalAlign,
        .lineSpacing = props.lineSpacing,
        .outlineWidth = props.outlineWidth,
        .autoSize = props.autoSize,
        .minSize = props.minSize,
    });
    _color = props.color;
    _outlineColor = props.outlineColor;
    SetSortingLayer(props.sortingLayer);
    SetSortingOrder(props.order);
    _maskInteraction = props.maskInteraction;
}

void TextRenderer::SetText(std::string text) {
    if (text != _text) {
        _text = std::move(text);
        _stale = true;
    }
}

void TextRenderer::SetStyle(const TextStyle& style) {
    // Setting an equal style keeps the layout, so SetFontSize and SetBox cost little when called
    // repeatedly with the same value.
    if (!(style == _style)) {
        _style = style;
        _stale = true;
    }
}

void TextRenderer::SetFontSize(float size) {
    TextStyle style = _style;
    style.fontSize = size;
    SetStyle(style);
}

void TextRenderer::SetBox(glm::vec2 box) {
    TextStyle style = _style;
    style.box = box;
    SetStyle(style);
}

const TextLayout& TextRenderer::CurrentLayout() {
    if (!_stale) {
        return _layout;
    }
    auto* engine = GetWorld().EngineContainer().TryResolve<TextEngine>();
    if (engine == nullptr) {
        // The error is logged once per component, but `_stale` stays set, so each later call looks
        // again and picks up an engine bound in the meantime.
        if (!_missingEngineLogged) {
            _missingEngineLogged = true;
            GetWorld().GetLog().Error("{}: no text engine is bound, so its text is not drawn",
                                      GetNode().Name());
        }
        return _layout;
    }
    _layout = engine->Layout(_text, _style);
    _stale = false;
    return _layout;
}

bool TextRenderer::AnimateProperty(std::string_view property, float value) {
    if (property == "color.a" || property == "alpha") {
        _color.a = value;
    } else if (property == "color.r") {
        _color.r = value;
    } else if (property == "color.g") {
        _color.g = value;
    } else if (property == "color.b") {
        _color.b = value;
    } else {
        return false;
    }
    return true;
}

void TextRenderer::BeforeRender() {
    CurrentLayout();
}

void TextRenderer::Emit(QuadBatcher& batcher, RenderContext& context) {
    // The outline fades with this alpha too, so at zero there is nothing left to draw.
    if (_color.a <= 0.0f) {
        return;
    }
    auto* engine = GetWorld().EngineContainer().TryResolve<TextEngine>();
    const TextLayout& layout = CurrentLayout();
    if (engine == nullptr || layout.glyphs.empty()) {
        return;
    }
    // Only the stencil mode is used from this state. The texture is just the first glyph's page;
    // each placed glyph carries its own.
    const QuadState state = StateFor(_maskInteraction, layout.texture, MaterialKind::Text);
    engine->Emit(batcher, layout, GetNode().WorldMatrix(), _color, _outlineColor, state.stencil);
}

void RegisterTextComponents(ComponentRegistry& registry) {
    registry.Register<TextRenderer>("TextRenderer");
}

} // namespace quill
