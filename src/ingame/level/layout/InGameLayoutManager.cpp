/*
 * Splits the layout area's height between a bottom bar, a grid of whole-pixel cells and a top bar,
 * and derives the board's cell scale and corner in world units. Init drives it: it finds the
 * rectangles with Part, runs the measured area through ComputeSizes and applies the result. The
 * getters and IsMouseOnBoardArea read members that start at zero and are filled by Init, so Init
 * has to come first.
 */
#include "ingame/level/layout/InGameLayoutManager.h"

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace quillmoor {

namespace {
/// Halves go to the even neighbour, so 154.5 gives 154 and 151.5 gives 152.
int RoundHalfToEven(float value) {
    return static_cast<int>(std::nearbyint(value));
}
} // namespace

InGameLayoutManager::InGameLayoutManager(quill::Node& node, quill::Injector& in)
    : Component(node), _gameCamera(in), _inGameCanvas(in), _topCanvasLayout(in), _screen(in), _input(in) {}

// An area of 1080 by 1920 with 9 by 11 cells gives min(993.6 / 9, 1248 / 11) = min(110.4, 113.45),
// so cells of 110 and a grid of 990 by 1210. The bottom bar gets 288 + 9 = 297, the top bar 1920 -
// 297 - 1210 = 413, and the grid starts at (1080 - 990) / 2 = 45.
InGameLayoutSizes InGameLayoutManager::ComputeSizes(glm::vec2 size, glm::ivec2 gridSize) {
    const int width = static_cast<int>(size.x);
    const int height = static_cast<int>(size.y);
    const float widthPixels = static_cast<float>(width);
    const float heightPixels = static_cast<float>(height);
    const float byWidth =
        (widthPixels - 2.0f * HORIZONTAL_MARGIN_PERCENTAGE * widthPixels) / static_cast<float>(gridSize.x);
    const float gridHeightLimit = heightPixels * MAX_GRID_RECT_PERCENTAGE;
    const float byHeight = gridHeightLimit / static_cast<float>(gridSize.y);

    InGameLayoutSizes sizes;
    sizes.cellPixels = static_cast<int>(std::floor(std::min(byWidth, byHeight)));
    sizes.gridPixels = gridSize * sizes.cellPixels;
    sizes.bottomBarHeight =
        RoundHalfToEven(heightPixels * MIN_BOTTOM_RECT_PERCENTAGE) +
        static_cast<int>((gridHeightLimit - static_cast<float>(sizes.gridPixels.y)) * 0.25f);
    // Taking the remainder makes the three heights add up to the area's whole-pixel height despite
    // the rounding; about three quarters of the unused grid height ends up here.
    sizes.topBarHeight = height - sizes.bottomBarHeight - sizes.gridPixels.y;
    sizes.gridOffsetX = (width - sizes.gridPixels.x) / 2;
    return sizes;
}

quill::RectTransform* InGameLayoutManager::Part(const std::string& path) const {
    const quill::Node* node = path.empty() ? &GetNode() : GetNode().Find(path);
    quill::RectTransform* rect = node != nullptr ? node->GetComponent<quill::RectTransform>() : nullptr;
    if (rect == nullptr) {
        GetWorld().GetLog().Error("InGameLayoutManager on {}: no RectTransform at \"{}\"", GetNode().Name(),
                                  path);
    }
    return rect;
}

// The orthographic size is half the visible height, so with size 9.6 and a canvas 1920 high a
// pixel is 19.2 / 1920 = 0.01 units. A canvas without height gives 0 instead of a division by
// zero.
float InGameLayoutManager::CameraScale(float pixels) const {
    const float canvasHeight = _inGameCanvas->RectTransform().Size().y;
    return canvasHeight > 0.0f ? 2.0f * _gameCamera->OrthographicSize() / canvasHeight * pixels : 0.0f;
}

void InGameLayoutManager::Init(const LevelData& levelData) {
    quill::RectTransform* area = GetNode().GetComponent<quill::RectTransform>();
    quill::RectTransform* topBar = Part(_props.topBar);
    quill::RectTransform* grid = Part(_props.grid);
    quill::RectTransform* bottomBar = Part(_props.bottomBar);
    // Part has already logged each missing path, but a missing area is reported only here.
    // Returning now leaves the sizes and positions of an earlier Init untouched.
    if (area == nullptr || topBar == nullptr || grid == nullptr || bottomBar == nullptr) {
        GetWorld().GetLog().Error("InGameLayoutManager on {}: the layout's rectangles are not all there",
                                  GetNode().Name());
        return;
    }
    // The level is set up before the first frame draws, so the canvas may not have measured the screen yet.
    if (quill::Canvas* canvas = quill::Canvas::Of(GetNode())) {
        canvas->RootCanvas().UpdateLayout();
    }

    _sizes = ComputeSizes(area->Size(), {levelData.gridSize.x, levelData.gridSize.y});
    grid->SetSizeDelta(glm::vec2{_sizes.gridPixels});
    _cellScaleMultiplier = CameraScale(static_cast<float>(_sizes.cellPixels));
    ComputeBoardTouchArea(*grid);

    const auto bottomHeight = static_cast<float>(_sizes.bottomBarHeight);
    bottomBar->SetSizeDelta({0.0f, bottomHeight});
    _topCanvasLayout->SetBottomBarSize({0.0f, bottomHeight});

    topBar->SetSizeDelta({0.0f, static_cast<float>(_sizes.topBarHeight)});
    if (quill::Canvas* canvas = quill::Canvas::Of(GetNode())) {
        canvas->RootCanvas().UpdateLayout();
    }
    const glm::vec4 safeArea = _screen->SafeArea();
    // Height of the strip above the safe area, for example 2400 - (0 + 2300) = 100; the top bar
    // moves down by it.
    const float belowSafeTop = static_cast<float>(_screen->Height()) - (safeArea.y + safeArea.w);
    glm::vec3 topBarPosition = topBar->GetNode().WorldPosition();
    topBarPosition.y -= CameraScale(belowSafeTop) * _props.safeAreaTopPositionMultiplier;
    topBar->GetNode().SetWorldPosition(topBarPosition);

    // The grid is anchored and pivoted at its lower-left corner, so this rests it on the bottom
    // bar, and its world position is then the board's corner. That position must be read after
    // this move.
    grid->SetAnchoredPosition({static_cast<float>(_sizes.gridOffsetX), bottomHeight});
    _gridLeftBottomWorldPosition = grid->GetNode().WorldPosition();
}

void InGameLayoutManager::ComputeBoardTouchArea(const quill::RectTransform& grid) {
    const glm::vec2 canvasSize = _inGameCanvas->RectTransform().Size();
    if (canvasSize.x <= 0.0f || canvasSize.y <= 0.0f) {
        return;
    }
    const glm::vec2 position = grid.AnchoredPosition();
    const glm::vec2 size = grid.Size();
    // Stored as left, top, right, bottom in fractions of the canvas. The margin can take a border
    // below 0 or above 1, which only widens the match.
    _gridAreaBorders = {(position.x - BOARD_TOUCH_MARGIN_PIXELS) / canvasSize.x,
                        (position.y + size.y + BOARD_TOUCH_MARGIN_PIXELS) / canvasSize.y,
                        (position.x + size.x + BOARD_TOUCH_MARGIN_PIXELS) / canvasSize.x,
                        (position.y - BOARD_TOUCH_MARGIN_PIXELS) / canvasSize.y};
}

bool InGameLayoutManager::IsMouseOnBoardArea() const {
    const auto width = static_cast<float>(_screen->Width());
    const auto height = static_cast<float>(_screen->Height());
    if (width <= 0.0f || height <= 0.0f) {
        return false;
    }
    // Dividing by the screen size makes the pointer comparable with borders measured in canvas
    // pixels, whatever the canvas scale.
    const glm::vec2 pointer = _input->Position() / glm::vec2{width, height};
    return _gridAreaBorders.x <= pointer.x && pointer.x <= _gridAreaBorders.z &&
           _gridAreaBorders.w <= pointer.y && pointer.y <= _gridAreaBorders.y;
}

} // namespace quillmoor
