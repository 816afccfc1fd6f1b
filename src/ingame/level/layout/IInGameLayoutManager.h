#pragma once

#include "core/LevelData.h"
#include "master/shell/cameras/GameCamera.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace quill {
class RectTransform;
}

namespace quillmoor {

/// Divides the in-game screen into the bottom bar, the board grid and the top bar, and derives the
/// board's cell size and lower-left corner in world space.
class IInGameLayoutManager {
public:
    virtual ~IInGameLayoutManager() = default;
    virtual void Init(const LevelData& levelData) = 0;
    virtual glm::vec3 GridLeftBottomWorldPosition() const = 0;
    /// The world length of one cell.
    virtual float CellScaleMultiplier() const = 0;
    virtual bool IsMouseOnBoardArea() const = 0;
    /// Left, top, right and bottom of the board's touch area, as fractions of the canvas.
    virtual glm::vec4 GridAreaBordersPositions() const = 0;
};

/// The in-game canvas and its rectangle.
class IInGameCanvas {
public:
    virtual ~IInGameCanvas() = default;
    /// The canvas's rectangle in pixels: x, y, width, height.
    virtual glm::vec4 PixelRect() const = 0;
    virtual quill::RectTransform& RectTransform() const = 0;
};

/// The top canvas's layout: its bottom bar follows the in-game one.
class IInGameTopCanvasLayoutManager {
public:
    virtual ~IInGameTopCanvasLayoutManager() = default;
    virtual void SetBottomBarSize(glm::vec2 size) = 0;
};

/// The in-game scene's camera.
class IInGameCamera : public ICamera {};

} // namespace quillmoor
