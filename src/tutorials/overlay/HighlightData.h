#pragma once

#include <array>
#include <glm/glm.hpp>
#include <string>
#include <variant>

namespace quillmoor {

/// What every hole in the tutorial's dark layer has: the sprite it is cut in and whether it has a soft rim.
struct HighlightDataBase {
    std::string Shape;
    bool ShowGradient = false;

protected:
    HighlightDataBase(std::string shape, bool showGradient)
        : Shape(std::move(shape)), ShowGradient(showGradient) {}
};

/// A hole around a point of the world: its centre and scale.
struct HighlightDataByWorldParams final : HighlightDataBase {
    HighlightDataByWorldParams(glm::vec2 position, glm::vec2 scale, std::string shape, bool showGradient)
        : HighlightDataBase(std::move(shape), showGradient), Position(position), Scale(scale) {}

    glm::vec2 Position{0.0f};
    glm::vec2 Scale{1.0f};
};

/// A hole over an interface rectangle, given by its four world corners as the interface reports them
/// (bottom-left, top-left, top-right, bottom-right).
struct HighlightDataByUiParams final : HighlightDataBase {
    HighlightDataByUiParams(std::array<glm::vec3, 4> rectCorners, std::string shape, bool showGradient)
        : HighlightDataBase(std::move(shape), showGradient), RectCorners(rectCorners) {}

    std::array<glm::vec3, 4> RectCorners{};
};

/// One hole of the tutorial overlay, as a tutorial describes it.
using HighlightData = std::variant<HighlightDataByWorldParams, HighlightDataByUiParams>;

} // namespace quillmoor
