#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/text/TextLayout.h"

namespace quill {

class ComponentRegistry;

/// Draws a text at its node, in world units, with the engine's `TextEngine`: its style, colour and
/// outline. The text is laid out again only when it or its style changes.
class TextRenderer : public Renderer {
public:
    struct Props {
        std::string text;
        float fontSize = TextStyle{}.fontSize;
        Color color = Color::White();
        Color outlineColor = Color::Black();
        float outlineWidth = 0.0f;
        glm::vec2 box{0.0f};
        bool wrap = true;
        TextAlign align = TextAlign::Center;
        TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
        bool autoSize = false;
        float minSize = TextStyle{}.minSize;
        float lineSpacing = 1.0f;
        std::string sortingLayer = "Default";
        int order = 0;
        MaskInteraction maskInteraction = MaskInteraction::None;
    };
    BOOST_DESCRIBE_CLASS(Props, (),
                         (text, fontSize, color, outlineColor, outlineWidth, box, wrap, align, verticalAlign,
                          autoSize, minSize, lineSpacing, sortingLayer, order, maskInteraction),
                         (), ())

    explicit TextRenderer(Node& node) : Renderer(node) {}
    void Configure(const Props& props);

    const std::string& Text() const { return _text; }
    void SetText(std::string text);
    const TextStyle& Style() const { return _style; }
    void SetStyle(const TextStyle& style);
    void SetFontSize(float size);
    void SetBox(glm::vec2 box);
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    void SetAlpha(float alpha) { _color.a = alpha; }
    Color OutlineColor() const { return _outlineColor; }
    void SetOutlineColor(Color color) { _outlineColor = color; }
    MaskInteraction GetMaskInteraction() const { return _maskInteraction; }
    void SetMaskInteraction(MaskInteraction interaction) { _maskInteraction = interaction; }

    /// The text as laid out now, laid out first if it changed; empty when the engine has no text engine.
    const TextLayout& CurrentLayout();

    bool AnimateProperty(std::string_view property, float value) override;
    void BeforeRender() override;
    void Emit(QuadBatcher& batcher, RenderContext& context) override;

private:
    std::string _text;
    TextStyle _style;
    Color _color = Color::White();
    Color _outlineColor = Color::Black();
    MaskInteraction _maskInteraction = MaskInteraction::None;
    TextLayout _layout;
    bool _stale = true;
    bool _missingEngineLogged = false;
};

/// Makes the text components known to content by name.
void RegisterTextComponents(ComponentRegistry& registry);

} // namespace quill
