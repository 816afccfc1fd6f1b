/*
 * Runs the screen shown while a boost waits for its target. `ActivateView` shows the container,
 * masks the cells, turns on the hint and fits the dim; `WaitForActivation` then turns one tap into
 * a board index; `DeactivateView` takes the screen down again. The boost type passed in steers all
 * three, and the fill boost skips the cells, the hint and the tap. The second component keeps the
 * hints and shows or hides one by boost type.
 */
#include "ingame/boosts/PreBoostActivationViewManager.h"

#include "QoServices/QoCore/SpriteRendererUtils.h"
#include "engine/content/Record.h"
#include "engine/scene/World.h"

#include <array>

namespace quillmoor {

namespace {
quill::Node* FindPart(const quill::Component& view, const std::string& path) {
    // An empty path means the view's own node, so it cannot fail; a path that finds nothing is
    // logged and gives null.
    quill::Node* node = path.empty() ? &view.GetNode() : view.GetNode().Find(path);
    if (node == nullptr) {
        view.GetWorld().GetLog().Error("boost activation view on {}: no part at \"{}\"",
                                       view.GetNode().Name(), path);
    }
    return node;
}

template <class T>
T* PartComponent(const quill::Component& view, const std::string& path) {
    quill::Node* node = FindPart(view, path);
    // Only a missing node is logged. A node that lacks the component gives null silently, and
    // callers skip that piece.
    return node != nullptr ? node->GetComponent<T>() : nullptr;
}

/// The fit sizes a node as if it stood at the top of the scene; the dim's pieces hang under the bar, which
/// the canvas scales to its own units, so the fitted scale is taken back out of the parent's.
void UndoParentScale(quill::Node& node) {
    if (const quill::Node* parent = node.Parent()) {
        const glm::vec3 parentScale = parent->WorldScale();
        const glm::vec3 fitted = node.LocalScale();
        // With a fitted x scale of 6 under a parent scaled by 0.5, the local scale becomes 12,
        // which the parent brings back to 6. The parent's x and y scale must not be zero.
        node.SetLocalScale({fitted.x / parentScale.x, fitted.y / parentScale.y, fitted.z});
    }
}

/// The cells a boost may be aimed at stay bright: those with a bubble, and the empty cells bubbles fall into.
bool IsTargetableCell(const InGameCellStateBase& cell) {
    return cell.Bubble != nullptr || cell.IsFillCell;
}
} // namespace

void PreBoostActivationViewManager::Awake() {
    _selection = FindPart(*this, _props.selectionContainer);
    _viewDim = PartComponent<quill::SpriteRenderer>(*this, _props.viewDim);
    _barDim = PartComponent<quill::SpriteRenderer>(*this, _props.barDim);
    _dimmedBar = PartComponent<quill::RectTransform>(*this, _props.dimmedBar);
    _spriteMask = PartComponent<quill::SpriteMask>(*this, _props.spriteMask);
    if (_selection) {
        // The show clip is looked for on the container itself, not on its children. The container
        // then stays hidden until a boost is chosen.
        _showAnimation = _selection->GetComponent<quill::ClipAnimation>();
        _selection->SetActive(false);
    }
}

void PreBoostActivationViewManager::ActivateView(InGameBoostType boost) {
    if (quill::Node* selection = _selection.Get()) {
        selection->SetActive(true);
    }
    // The fill boost must not get in here: it has no hint, and asking for one would log an error.
    if (TakesTarget(boost)) {
        _cellsActions->ActivateCellsMask(IsTargetableCell);
        _texts->SetTextActivation(boost, true);
    }
    // Done at each activation because the mask has to move to the button of the boost now waiting.
    FitDims(boost);
    if (quill::ClipAnimation* animation = _showAnimation.Get();
        animation != nullptr && !_props.showClip.empty()) {
        animation->Play(_props.showClip);
    }
}

void PreBoostActivationViewManager::FitDims(InGameBoostType boost) {
    const quill::Camera* camera = _camera->Camera();
    // Without a camera the pieces keep the transforms they had; the container is shown all the
    // same.
    if (camera == nullptr) {
        return;
    }
    if (quill::SpriteRenderer* dim = _viewDim.Get()) {
        // An overscan of 1.25 gives a margin of 0.125, so the corners run from -0.125 to 1.125 of
        // the viewport on both axes and the dim stays centred.
        const float margin = (VIEW_DIM_OVERSCAN - 1.0f) * 0.5f;
        const std::array<glm::vec3, 4> view{
            camera->ViewportToWorldPoint({-margin, -margin, 0.0f}),
            camera->ViewportToWorldPoint({-margin, 1.0f + margin, 0.0f}),
            camera->ViewportToWorldPoint({1.0f + margin, 1.0f + margin, 0.0f}),
            camera->ViewportToWorldPoint({1.0f + margin, -margin, 0.0f}),
        };
        SpriteRendererUtils::FitSpriteToRectTransform(*dim, view, *camera);
        // Has to follow the fit, because it divides the scale that the fit has just set.
        UndoParentScale(dim->GetNode());
    }
    if (quill::SpriteRenderer* dim = _barDim.Get(); dim != nullptr && _dimmedBar) {
        std::array<glm::vec3, 4> bar{};
        _dimmedBar->GetWorldCorners(bar);
        SpriteRendererUtils::FitSpriteToRectTransform(*dim, bar, *camera);
        UndoParentScale(dim->GetNode());
    }
    if (quill::SpriteMask* mask = _spriteMask.Get()) {
        const quill::RectTransform* button = _bar->GetRectFormMask(boost);
        // Without a button the mask is switched off, so it leaves no bright hole where an earlier
        // boost's button was.
        mask->GetNode().SetActive(button != nullptr);
        if (button != nullptr) {
            std::array<glm::vec3, 4> corners{};
            button->GetWorldCorners(corners);
            SpriteRendererUtils::FitSpriteMaskToRectTransform(*mask, corners, *camera);
            UndoParentScale(mask->GetNode());
        }
    }
}

quill::Task<BoostActivationResults> PreBoostActivationViewManager::WaitForActivation(InGameBoostType boost) {
    if (!TakesTarget(boost)) {
        // The fill boost acts on the shooter, not on a cell: it is confirmed by its button's tap.
        co_return BoostActivationResults{BoardIndex{-1, -1}, false};
    }
    // Taken before the wait, so that the inputs are locked for as long as the tap is awaited.
    ScopedInputLock lock{*_inputLocks, _inputLocks->LockAllInputs()};
    const glm::vec2 tap = co_await _taps->WaitForTap(std::nullopt);
    const BoardIndex index = _cells->PositionToBoardIndex(tap);
    // The tap may fall outside the board; a null cell is handled below like one without a bubble.
    const InGameCellStateBase* cell = _cells->GetCell(index);
    // Released before the result is returned, so the awaiting code does not resume with this lock
    // still held.
    lock.Release();
    // The flag is true when the tap hit no cell or a cell without a bubble, an empty fill cell
    // included.
    co_return BoostActivationResults{index, cell == nullptr || cell->Bubble == nullptr};
}

// Expects the boost that was given to `ActivateView`: with another one, the wrong hint would be
// hidden or the cells' mask left on.
void PreBoostActivationViewManager::DeactivateView(InGameBoostType boost) {
    if (TakesTarget(boost)) {
        _texts->SetTextActivation(boost, false);
        _cellsActions->DeactivateCellsMask();
    }
    if (quill::Node* selection = _selection.Get()) {
        selection->SetActive(false);
    }
}

void PreBoostActivationTextsViewManager::Awake() {
    _removeLine = FindPart(*this, _props.removeLineText);
    _removeColumn = FindPart(*this, _props.removeColumnText);
    _removeCell = FindPart(*this, _props.removeCellText);
    for (quill::Node* hint : {_removeLine.Get(), _removeColumn.Get(), _removeCell.Get()}) {
        if (hint != nullptr) {
            hint->SetActive(false);
        }
    }
}

void PreBoostActivationTextsViewManager::SetTextActivation(InGameBoostType boost, bool show) {
    quill::NodeRef hint;
    switch (boost) {
    case InGameBoostType::LINE_BOOST:
        hint = _removeLine;
        break;
    case InGameBoostType::COLUMN_BOOST:
        hint = _removeColumn;
        break;
    case InGameBoostType::REMOVE_ONE_CELL_BOOST:
        hint = _removeCell;
        break;
    // Reached by the fill boost and `NONE`, which have no hint; the hints on screen are left
    // unchanged.
    default:
        GetWorld().GetLog().Error("Couldn't find text for boost: {}", quill::EnumName(boost));
        return;
    }
    // A hint whose path failed was already logged in `Awake`, so it is skipped quietly here.
    if (quill::Node* node = hint.Get()) {
        node->SetActive(show);
    }
}

} // namespace quillmoor
