/*
 * Drives the visible parts of a board cell from the state its view owns. `Awake` looks the parts
 * up once, `Init` places the view and fills in position and index, and `InitView` then sets the
 * look that depends on the rest of the state. After that, `LateUpdate` keeps the portal in step
 * with the cell's reservation, while markers, masks and hover clips change only on request.
 */
#include "ingame/board/cells/InGameCellViews.h"

#include "engine/animation/ClipAnimation.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"

namespace quillmoor {

namespace {

/// Local heights of a portal: the one on top of its column stands a little higher.
constexpr float HIGHEST_PORTAL_LOCAL_Y = 0.23f;
constexpr float PORTAL_LOCAL_Y = 0.22f;

void PlayClip(const quill::Node& node, const char* clip, quill::Log& log) {
    auto* player = node.GetComponent<quill::ClipAnimation>();
    if (player == nullptr) {
        log.Error("{}: no clip player for \"{}\"", node.Name(), clip);
        return;
    }
    player->Play(clip);
}

} // namespace

void InGameCellViewBase::Awake() {
    _portal = Part(PORTAL_PATH);
    _shotTargetMarker = Part(SHOT_TARGET_MARKER_PATH);
    _cellMask = Part(CELL_MASK_PATH);
}

// A missing part is logged here once and stays null in the caller's field, which is why the later
// methods test their part before using it.
quill::Node* InGameCellViewBase::Part(const char* path) const {
    quill::Node* found = GetNode().Find(path);
    if (found == nullptr) {
        GetWorld().GetLog().Error("{}: the cell template has no \"{}\"", GetNode().Name(), path);
    }
    return found;
}

// Drops the incoming z, so all cells lie at z = 0. The scale is 1.25 times the cell size: a size
// of 0.8 gives a scale of 1.
void InGameCellViewBase::Init(glm::vec3 position, BoardIndex index, float cellSize) {
    InGameCellStateBase& state = State();
    state.Position = glm::vec3{position.x, position.y, 0.0f};
    GetNode().SetWorldPosition(state.Position);
    GetNode().SetLocalScale(glm::vec3{ONE_UNIT_SIZE * cellSize});
    state.Index = index;
}

// `IsPortalCell` must be set before this call, or the portal keeps its template height; x and z
// are left alone.
void InGameCellViewBase::InitView(bool isHighestCell) {
    if (State().IsPortalCell && _portal != nullptr) {
        glm::vec3 position = _portal->LocalPosition();
        position.y = isHighestCell ? HIGHEST_PORTAL_LOCAL_Y : PORTAL_LOCAL_Y;
        _portal->SetLocalPosition(position);
    }
}

void InGameCellViewBase::LateUpdate() {
    if (_portal == nullptr) {
        return;
    }
    const InGameCellStateBase& state = State();
    const bool awaitsBubble = state.IsPortalCell && state.ComingBubble != nullptr;
    // Compared first, so `SetActive` is called only when the portal's visibility really changes.
    if (_portal->IsActiveSelf() != awaitsBubble) {
        _portal->SetActive(awaitsBubble);
    }
}

void InGameCellViewBase::ToggleAvailableShotTargetMarker(bool shouldShow) {
    if (_shotTargetMarker != nullptr) {
        _shotTargetMarker->SetActive(shouldShow);
    }
}

void InGameCellViewBase::ToggleMask(bool active) {
    if (_cellMask != nullptr) {
        _cellMask->SetActive(active);
    }
}

void PaintHoverCellView::Awake() {
    // The base lookup has to run too, or the portal, marker and mask would stay null and silently
    // never show.
    InGameCellViewBase::Awake();
    if (quill::Node* background = Part(BACKGROUND_PATH)) {
        _background = background->GetComponent<quill::SpriteRenderer>();
    }
}

void PaintHoverCellView::InitView(bool isHighestCell) {
    InGameCellViewBase::InitView(isHighestCell);
    if (_background == nullptr) {
        return;
    }
    // A cell without a setup record falls back to NA, for which `GetSprite` logs an error and
    // returns an empty name.
    const BubbleColor color =
        _state.BubbleToSpawnOnHover != nullptr ? _state.BubbleToSpawnOnHover->color : BubbleColor::NA;
    _background->SetSprite(_sprites->GetSprite(color, *_log));
}

void PaintHoverCellView::PlayHoverAnimation() {
    PlayClip(GetNode(), HOVER_CLIP, *_log);
}

void LeafsHoverCellView::PlayHoverAnimation() {
    PlayClip(GetNode(), HOVER_CLIP, *_log);
}

} // namespace quillmoor
