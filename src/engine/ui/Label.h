#pragma once

#include "engine/render/text/TextLayout.h"
#include "engine/ui/Graphic.h"

#include <boost/describe.hpp>
#include <optional>
#include <string>

namespace quill {

/// A text set in its node's rectangle by the engine's text engine, sized in canvas units. It
/// understands the text engine's rich-text tags. It is no raycast target unless asked.
class Label : public Graphic {
public:
    struct Props {
        std::string text;
        float fontSize = 48.0f; // canvas units
        Color color = Color::White();
        Color outlineColor = Color::Black();
        float outlineWidth = 0.0f; // canvas units
        bool wrap = true;
        TextAlign align = TextAlign::Center;
        TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
        float lineSpacing = 1.0f;
        bool autoSize = false; // shrink down to minSize until the text fits the rectangle
        float minSize = 16.0f; // canvas units
        bool raycastTarget = false;
        MaskInteraction maskInteraction = MaskInteraction::None;
    };
    BOOST_DESCRIBE_CLASS(Props, (),
                         (text, fontSize, color, outlineColor, outlineWidth, wrap, align, verticalAlign,
                          lineSpacing, autoSize, minSize, raycastTarget, maskInteraction),
                         (), ())

    explicit Label(Node& node);
    void Configure(const Props& props);

    const std::string& Text() const { return _text; }
    void SetText(std::string text);
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size);
    Color OutlineColor() const { return _outlineColor; }
    void SetOutlineColor(Color color) { _outlineColor = color; }
    float OutlineWidth() const { return _outlineWidth; }
    void SetOutlineWidth(float width);
    void SetWrap(bool wrap);
    void SetAlignment(TextAlign align, TextVerticalAlign verticalAlign);
    void SetAutoSize(bool autoSize, float minSize);

    /// The text as laid out for its rectangle, around the rectangle's centre and in the world units where
    /// it is drawn; null without a text engine. It is laid out again only when the text, its style, its
    /// box or its canvas's scale changed.
    const TextLayout* Layout();

    void EmitGraphic(QuadBatcher& batcher, SpriteStore& sprites, float groupAlpha) override;

private:
    /// World units per canvas unit where the label is drawn: its canvas's scale, not its own, so that
    /// animating the label's scale does not lay it out again.
    float UnitScale() const;

    std::string _text;
    float _fontSize = 48.0f;
    Color _outlineColor = Color::Black();
    float _outlineWidth = 0.0f;
    bool _wrap = true;
    TextAlign _align = TextAlign::Center;
    TextVerticalAlign _verticalAlign = TextVerticalAlign::Middle;
    float _lineSpacing = 1.0f;
    bool _autoSize = false;
    float _minSize = 16.0f;

    TextEngine* _engine = nullptr;
    bool _engineMissingLogged = false;
    std::optional<TextLayout> _layout;
    bool _dirty = true;
    glm::vec2 _laidOutBox{0.0f};
    float _laidOutScale = 0.0f;
};

} // namespace quill
