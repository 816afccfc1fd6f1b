#pragma once

#include <array>
#include <glm/glm.hpp>
#include <string>
#include <variant>

namespace quillmoor {

/// A hole in the tutorial's dark layer around a point of the world: its centre and scale.
struct HighlightDataByWorldParams {
    glm::vec2 Position{0.0f};
    glm::vec2 Scale{1.0f};
    std::string Shape;         // the sprite the hole is cut in
    bool ShowGradient = false; // a soft rim around the hole
};

/// A hole in the tutorial's dark layer over an interface rectangle, given by its four world corners as
/// the interface reports them (bottom-left, top-left, top-right, bottom-right).
struct HighlightDataByUiParams {
    std::array<glm::vec3, 4> RectCorners{};
    std::string Shape;
    bool ShowGradient = false;
};

/// One hole of the tutorial overlay, as a tutorial describes it.
using HighlightData = std::variant<HighlightDataByWorldParams, HighlightDataByUiParams>;

} // namespace quillmoor
