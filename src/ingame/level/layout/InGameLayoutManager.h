#pragma once

#include "engine/ui/RectTransform.h"
#include "ingame/level/layout/IInGameLayoutManager.h"

#include <boost/describe.hpp>
#include <glm/vec2.hpp>
#include <string>

namespace quill {
class Input;
class Screen;
} // namespace quill

namespace quillmoor {

/// The whole-pixel division of the in-game screen for one board: cell size, grid size and the heights of
/// the two bars, all in canvas pixels.
struct InGameLayoutSizes {
    int cellPixels = 0;
    glm::ivec2 gridPixels{0};
    int bottomBarHeight = 0;
    int topBarHeight = 0;
    /// From the layout area's left edge to the grid's, so that the grid is centred.
    int gridOffsetX = 0;
};

/// Lays the in-game screen out for a level, from bottom to top: the bottom bar, the board grid with
/// whole-pixel cells, and the top bar; and gives the board its cell size and lower-left corner.
class InGameLayoutManager final : public quill::Component, public IInGameLayoutManager {
public:
    static constexpr float MIN_BOTTOM_RECT_PERCENTAGE = 0.15f;
    static constexpr float HORIZONTAL_MARGIN_PERCENTAGE = 0.04f;
    static constexpr float MIN_TOP_RECT_PERCENTAGE = 0.2f;
    /// What is left of the height for the grid, 1 - 0.15 - 0.2.
    static constexpr float MAX_GRID_RECT_PERCENTAGE = 0.65f;
    /// How far past the grid, in canvas pixels, a touch still counts as on the board.
    static constexpr float BOARD_TOUCH_MARGIN_PIXELS = 100.0f;

    struct Props {
        std::string topBar; // paths below this node
        std::string grid;   // anchored and pivoted at its lower-left corner
        std::string bottomBar;
        float safeAreaTopPositionMultiplier = 1.0f;
    };
    BOOST_DESCRIBE_CLASS(Props, (), (topBar, grid, bottomBar, safeAreaTopPositionMultiplier), (), ())

    InGameLayoutManager(quill::Node& node, quill::Injector& in);
    void Configure(const Props& props) { _props = props; }

    /// The division of a layout area of `size` canvas pixels for a board of `gridSize` cells.
    static InGameLayoutSizes ComputeSizes(glm::vec2 size, glm::ivec2 gridSize);

    void Init(const LevelData& levelData) override;
    glm::vec3 GridLeftBottomWorldPosition() const override { return _gridLeftBottomWorldPosition; }
    float CellScaleMultiplier() const override { return _cellScaleMultiplier; }
    bool IsMouseOnBoardArea() const override;
    glm::vec4 GridAreaBordersPositions() const override { return _gridAreaBorders; }

    const InGameLayoutSizes& Sizes() const { return _sizes; }

private:
    quill::RectTransform* Part(const std::string& path) const;
    /// World units of a length in canvas pixels.
    float CameraScale(float pixels) const;
    void ComputeBoardTouchArea(const quill::RectTransform& grid);

    quill::Injected<IGameCamera> _gameCamera;
    quill::Injected<IInGameCanvas> _inGameCanvas;
    quill::Injected<IInGameTopCanvasLayoutManager> _topCanvasLayout;
    quill::Injected<quill::Screen> _screen;
    quill::Injected<quill::Input> _input;
    Props _props;
    InGameLayoutSizes _sizes;
    glm::vec3 _gridLeftBottomWorldPosition{0.0f};
    float _cellScaleMultiplier = 0.0f;
    glm::vec4 _gridAreaBorders{0.0f};
};

} // namespace quillmoor
