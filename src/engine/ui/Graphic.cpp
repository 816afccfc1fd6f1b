/*
 * Gives drawn interface elements their shared behaviour: colour animation by property name, hit
 * testing against the rectangle, and the final colour and stencil mode to draw with.
 */
#include "engine/ui/Graphic.h"

namespace quill {

bool Graphic::AnimateProperty(std::string_view property, float value) {
    if (property == "color.a" || property == "alpha") {
        _color.a = value;
    } else if (property == "color.r") {
        _color.r = value;
    } else if (property == "color.g") {
        _color.g = value;
    } else if (property == "color.b") {
        _color.b = value;
    } else {
        // An unknown name changes nothing and is reported to the caller.
        return false;
    }
    return true;
}

bool Graphic::Raycast(glm::vec2 localPoint) const {
    const RectTransform* rect = GetRectTransform();
    return rect != nullptr && rect->Rect().Contains(localPoint);
}

Color Graphic::DrawColor(float groupAlpha) const {
    Color color = _color * _tint;
    // Groups fade only alpha: 0.8 after tinting, under a group at 0.5, draws at 0.4.
    color.a *= groupAlpha;
    return color;
}

StencilMode Graphic::Stencil() const {
    switch (_maskInteraction) {
    case MaskInteraction::VisibleInsideMask:
        return StencilMode::InsideMask;
    case MaskInteraction::VisibleOutsideMask:
        return StencilMode::OutsideMask;
    default:
        return StencilMode::None;
    }
}

} // namespace quill
