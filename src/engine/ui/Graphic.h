#pragma once

#include "engine/core/Color.h"
#include "engine/render/QuadBatcher.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"

namespace quill {

class SpriteStore;

/// Something a canvas draws inside its node's rectangle. When it is a raycast target, the event system
/// hits it there, and it hides whatever is behind it from the pointer.
class Graphic : public Component {
public:
    explicit Graphic(Node& node) : Component(node) {}

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    void SetAlpha(float alpha) { _color.a = alpha; }
    /// A second colour multiplied into the first, for state looks such as a button's pressed tint.
    Color GetTint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }

    bool IsRaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }
    MaskInteraction GetMaskInteraction() const { return _maskInteraction; }
    void SetMaskInteraction(MaskInteraction interaction) { _maskInteraction = interaction; }

    RectTransform* GetRectTransform() const { return GetNode().GetComponent<RectTransform>(); }

    /// "color.r", "color.g", "color.b", "color.a" and "alpha" set the colour.
    bool AnimateProperty(std::string_view property, float value) override;

    /// Whether a point of the node's local space hits the graphic.
    virtual bool Raycast(glm::vec2 localPoint) const;
    /// Appends the graphic's quads; `groupAlpha` is what the canvas groups above it multiply in.
    virtual void EmitGraphic(QuadBatcher& batcher, SpriteStore& sprites, float groupAlpha) = 0;

protected:
    /// The colour to draw with: colour times tint, faded by the groups.
    Color DrawColor(float groupAlpha) const;
    StencilMode Stencil() const;

    Color _color = Color::White();
    Color _tint = Color::White();
    bool _raycastTarget = true;
    MaskInteraction _maskInteraction = MaskInteraction::None;
};

} // namespace quill
