#pragma once

#include "engine/core/Event.h"

#include <glm/glm.hpp>

namespace quill {

/// The game's portrait canvas inside the drawable. Its shape is chosen once, at launch, from the
/// window's, between 9:21 and 3:4; afterwards resizing scales it, and the margins are letterboxed.
/// Screen coordinates are pixels of the canvas from its bottom-left corner.
class Screen {
public:
    static constexpr float NARROWEST_ASPECT = 9.0f / 21.0f;
    static constexpr float WIDEST_ASPECT = 3.0f / 4.0f;

    /// Sets the canvas shape from the first drawable size and lays it out.
    void ChooseShape(glm::ivec2 drawable, glm::ivec4 safeArea, float pixelDensity);
    /// Lays the canvas out in a new drawable size, keeping its shape.
    void Resize(glm::ivec2 drawable, glm::ivec4 safeArea);

    float Aspect() const { return _aspect; }
    int Width() const { return _viewport.z; }
    int Height() const { return _viewport.w; }
    /// Where the canvas lands in the drawable: x, y from the bottom-left, width, height.
    glm::ivec4 Viewport() const { return _viewport; }
    glm::ivec2 DrawableSize() const { return _drawable; }
    float PixelDensity() const { return _pixelDensity; }
    /// The part of the canvas clear of notches, in screen coordinates: x, y, width, height.
    glm::vec4 SafeArea() const { return _safeArea; }

    /// A drawable pixel from the top-left (as the platform reports pointers) in screen coordinates.
    glm::vec2 DrawableToScreen(glm::vec2 drawablePixel) const;

    Event<void()> OnResized;

private:
    float _aspect = 9.0f / 16.0f;
    float _pixelDensity = 1.0f;
    glm::ivec2 _drawable{0};
    glm::ivec4 _viewport{0};
    glm::vec4 _safeArea{0.0f};
};

} // namespace quill
