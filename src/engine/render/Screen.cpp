/*
 * Fits a canvas of fixed aspect into the drawable and converts between their coordinates.
 * ChooseShape fixes the aspect and then calls Resize, which derives the viewport and safe area
 * from it.
 */
#include "engine/render/Screen.h"

#include <algorithm>
#include <cmath>

namespace quill {

void Screen::ChooseShape(glm::ivec2 drawable, glm::ivec4 safeArea, float pixelDensity) {
    _pixelDensity = pixelDensity > 0.0f ? pixelDensity : 1.0f;
    // A drawable without height falls back to 9:16 instead of dividing by zero.
    const float aspect =
        drawable.y > 0 ? static_cast<float>(drawable.x) / static_cast<float>(drawable.y) : 9.0f / 16.0f;
    _aspect = std::clamp(aspect, NARROWEST_ASPECT, WIDEST_ASPECT);
    Resize(drawable, safeArea);
}

void Screen::Resize(glm::ivec2 drawable, glm::ivec4 safeArea) {
    _drawable = drawable;
    const float width = static_cast<float>(drawable.x);
    const float height = static_cast<float>(drawable.y);
    int viewportWidth = drawable.x;
    int viewportHeight = drawable.y;
    // Too wide a drawable gets side margins, otherwise they go above and below. At aspect 0.75,
    // 1920 by 1080 gives a canvas of 810 by 1080 starting at x 555.
    if (width > height * _aspect) {
        viewportWidth = static_cast<int>(std::lround(height * _aspect));
    } else {
        viewportHeight = static_cast<int>(std::lround(width / _aspect));
    }
    _viewport = {(drawable.x - viewportWidth) / 2, (drawable.y - viewportHeight) / 2, viewportWidth,
                 viewportHeight};
    // The safe area arrives in drawable pixels; clip it to the canvas and make it canvas-relative.
    const float left = std::max(static_cast<float>(safeArea.x - _viewport.x), 0.0f);
    const float bottom = std::max(static_cast<float>(safeArea.y - _viewport.y), 0.0f);
    const float right = std::min(static_cast<float>(safeArea.x + safeArea.z - _viewport.x),
                                 static_cast<float>(viewportWidth));
    const float top = std::min(static_cast<float>(safeArea.y + safeArea.w - _viewport.y),
                               static_cast<float>(viewportHeight));
    // A safe area wholly outside the canvas gets size zero, not a negative one.
    _safeArea = {left, bottom, std::max(right - left, 0.0f), std::max(top - bottom, 0.0f)};
    // Raised last, so listeners read the finished layout.
    OnResized();
}

// Flips y, then subtracts the margin; points on the letterbox fall outside the canvas and are not
// clamped.
glm::vec2 Screen::DrawableToScreen(glm::vec2 drawablePixel) const {
    const float fromBottom = static_cast<float>(_drawable.y) - drawablePixel.y;
    return {drawablePixel.x - static_cast<float>(_viewport.x), fromBottom - static_cast<float>(_viewport.y)};
}

} // namespace quill
