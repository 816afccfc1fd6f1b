#include "ingame/boosts/BoostAnimationViewManagers.h"

#include "QoServices/QoCore/AnimationsAsyncUtils.h"
#include "engine/scene/World.h"
#include "engine/tasks/Waits.h"

#include <chrono>

namespace quillmoor {

namespace {
/// The shake's spread around its direction, in degrees, as every boost shakes.
constexpr float CAMERA_SHAKE_RANDOMNESS_DEGREES = 90.0f;
/// A beam reaches past the last cell's centre to the cell's far edge.
constexpr float HALF_CELL = 0.5f;

quill::Node* FindPart(const quill::Component& view, const std::string& path) {
    quill::Node* node = path.empty() ? &view.GetNode() : view.GetNode().Find(path);
    if (node == nullptr) {
        view.GetWorld().GetLog().Error("boost animation on {}: no part at \"{}\"", view.GetNode().Name(),
                                       path);
    }
    return node;
}

quill::ClipAnimation* FindAnimation(const quill::Component& view, const std::string& path) {
    quill::Node* node = FindPart(view, path);
    return node != nullptr ? node->GetComponent<quill::ClipAnimation>() : nullptr;
}

/// Puts the anchor on the cell and scales it to one cell, whatever the scale of what holds it.
void PlaceOnCell(quill::Node& anchor, glm::vec2 worldPosition, float cellSize) {
    anchor.SetWorldPosition(glm::vec3{worldPosition, 0.0f});
    const glm::vec3 parentScale =
        anchor.Parent() != nullptr ? anchor.Parent()->WorldScale() : glm::vec3{1.0f};
    anchor.SetLocalScale({cellSize / parentScale.x, cellSize / parentScale.y, 1.0f});
}

/// How many cells a beam leaving `from` by `step` crosses to reach the board's last tiled (fill) cell on
/// that line. The grid runs on past the board's frame over the sea and the shooter, where a beam would
/// clear nothing, so it stops at the frame; holes inside the board are crossed.
float CellsToBoardEdge(const ICellsDataProvider& cells, BoardIndex from, BoardIndex step) {
    int reach = 0;
    int crossed = 1;
    for (BoardIndex at{from.x + step.x, from.y + step.y}; cells.IsIndexValid(at);
         at = BoardIndex{at.x + step.x, at.y + step.y}, ++crossed) {
        if (const InGameCellStateBase* cell = cells.GetCell(at); cell != nullptr && cell->IsFillCell) {
            reach = crossed;
        }
    }
    return static_cast<float>(reach);
}
} // namespace

void RemoveLineBoostViewManagerBase::Awake() {
    _animation = FindAnimation(*this, _props.animation);
    _anchor = FindPart(*this, _props.animationAnchor);
    _forwardBeam = FindPart(*this, _props.forwardBeam);
    _backwardBeam = FindPart(*this, _props.backwardBeam);
}

quill::Task<> RemoveLineBoostViewManagerBase::Play(BoardIndex cell, float forwardCells, float backwardCells,
                                                   std::string clip) {
    if (quill::Node* anchor = _anchor.Get()) {
        PlaceOnCell(*anchor, _cells->BoardIndexToPosition(cell), _cells->CellSize());
    }
    for (auto [beam, cells] :
         {std::pair{_forwardBeam.Get(), forwardCells}, std::pair{_backwardBeam.Get(), backwardCells}}) {
        if (beam != nullptr) {
            const glm::vec3 scale = beam->LocalScale();
            beam->SetLocalScale({(cells + HALF_CELL) / _props.beamLengthInCells, scale.y, scale.z});
        }
    }
    (void)Scope().Run(QoCore::AnimationsAsyncUtils::PlayAsync(_animation, std::move(clip)));
    co_await quill::Delay(std::chrono::milliseconds{_props.delayBeforeShakeMilliseconds});
    (void)_gameCamera->ShakePositionAsync(_props.cameraShakeDurationSeconds, _props.cameraShakeStrength,
                                          _props.cameraShakeVibrato, CAMERA_SHAKE_RANDOMNESS_DEGREES, true,
                                          ShakeRandomnessMode::Full);
}

quill::Task<> RemoveLineBoostViewManager::PlayRemoveLineAnimation(BoardIndex cell) {
    co_await Play(cell, CellsToBoardEdge(*_cells, cell, BoardIndex{1, 0}),
                  CellsToBoardEdge(*_cells, cell, BoardIndex{-1, 0}), PRE_REMOVE_ROW_BOOST_ANIMATION_NAME);
}

quill::Task<> RemoveColumnBoostViewManager::PlayRemoveColumnAnimation(BoardIndex cell) {
    co_await Play(cell, CellsToBoardEdge(*_cells, cell, BoardIndex{0, 1}),
                  CellsToBoardEdge(*_cells, cell, BoardIndex{0, -1}), PRE_REMOVE_COLUMN_BOOST_ANIMATION_NAME);
}

void RemoveCellBoostViewManager::Awake() {
    _animation = FindAnimation(*this, _props.animation);
    _anchor = FindPart(*this, _props.animationAnchor);
}

quill::Task<> RemoveCellBoostViewManager::PlayRemoveCellAnimation(BoardIndex cell) {
    if (quill::Node* anchor = _anchor.Get()) {
        PlaceOnCell(*anchor, _cells->BoardIndexToPosition(cell), _cells->CellSize());
    }
    (void)Scope().Run(QoCore::AnimationsAsyncUtils::PlayAsync(_animation, PRE_REMOVE_ANIMATION_KEY));
    co_await quill::Delay(std::chrono::milliseconds{DELAY_OF_REMOVE_ANIMATION_MILLISECONDS});
    (void)_gameCamera->ShakePositionAsync(CAMERA_SHAKE_DURATION_SECONDS, CAMERA_SHAKE_STRENGTH,
                                          CAMERA_SHAKE_VIBRATO, CAMERA_SHAKE_RANDOMNESS_DEGREES, true,
                                          ShakeRandomnessMode::Full);
}

void FillPowerUpBoostViewManager::Awake() {
    _animation = FindAnimation(*this, _props.animation);
    _anchor = FindPart(*this, _props.animationAnchor);
}

quill::Task<> FillPowerUpBoostViewManager::PlayFillPowerUpAnimation() {
    if (quill::Node* anchor = _anchor.Get()) {
        PlaceOnCell(*anchor, _shooter->PreShotBubblePosition(), _cells->CellSize());
    }
    co_await QoCore::AnimationsAsyncUtils::PlayAsync(_animation, FILL_POWER_UP_ANIMATION_KEY);
}

} // namespace quillmoor
