/*
 * Keeps a bubble's scene node in step with its state: position, scale, sorting, rotation, alpha
 * and mask. Setup resets the state for a new use, fills it from the set-up data and then derives
 * the visuals from it. The template's parts are looked up once, on first need, and cached. A
 * missing part is logged, and the methods that use it skip that step.
 */
#include "ingame/board/bubbles/BubbleViewBase.h"

#include "engine/animation/TweenRunner.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/tasks/Waits.h"

#include <algorithm>

namespace quillmoor {

namespace {

constexpr const char* BOARD_BUBBLES_SORTING_LAYER = "BoardBubbles";
constexpr const char* SHOOTER_SORTING_LAYER = "Shooter";
/// Board rows draw above this base order, so that each row covers the one below it.
constexpr int BOARD_SORTING_ORDER_BASE = 10;
constexpr int SHOOTER_SORTING_ORDER = 1;
constexpr glm::vec3 NEXT_USER_BUBBLE_SCALE{0.7f, 0.7f, 0.0f};

quill::MaskInteraction ToEngine(BubbleMaskInteraction interaction) {
    switch (interaction) {
    case BubbleMaskInteraction::VISIBLE_INSIDE_MASK:
        return quill::MaskInteraction::VisibleInsideMask;
    case BubbleMaskInteraction::VISIBLE_OUTSIDE_MASK:
        return quill::MaskInteraction::VisibleOutsideMask;
    case BubbleMaskInteraction::NONE:
        break;
    }
    return quill::MaskInteraction::None;
}

} // namespace

BubbleViewBase::BubbleViewBase(quill::Node& node, quill::Injector& in)
    : Component(node), _tweens(in), _time(in) {}

void BubbleViewBase::Awake() {
    ResolveParts();
}

// Const with mutable caches so that const getters can trigger the lookup. It runs from Awake or
// from the first getter, whichever comes first.
void BubbleViewBase::ResolveParts() const {
    if (_partsResolved) {
        return;
    }
    // Set before the lookups, so a template with a missing part logs its error once and not at
    // each call.
    _partsResolved = true;
    _scaleContainer = Part(SCALE_CONTAINER_PATH);
    if (quill::Node* sprite = Part(SPRITE_PATH)) {
        _sprite = sprite->GetComponent<quill::SpriteRenderer>();
        if (_sprite == nullptr) {
            GetWorld().GetLog().Error("{}: no SpriteRenderer at \"{}\"", GetNode().Name(), SPRITE_PATH);
        }
    }
    _powerUpMarker = Part(POWER_UP_MARKER_PATH);
}

quill::Node* BubbleViewBase::Part(const char* path) const {
    quill::Node* found = GetNode().Find(path);
    if (found == nullptr) {
        GetWorld().GetLog().Error("{}: the bubble template has no \"{}\"", GetNode().Name(), path);
    }
    return found;
}

quill::SpriteRenderer* BubbleViewBase::BubbleSprite() const {
    ResolveParts();
    return _sprite;
}

quill::Node* BubbleViewBase::ScaleContainer() const {
    ResolveParts();
    return _scaleContainer;
}

std::string BubbleViewBase::ToString() const {
    return GetNode().Name();
}

void BubbleViewBase::Setup(const BubbleSetupData& setupData, boost::uuids::uuid creationGuid,
                           glm::vec3 position, float cellSize) {
    _state.CreationGuid = creationGuid;
    if (quill::SpriteRenderer* sprite = BubbleSprite()) {
        sprite->SetEnabled(true);
    }
    // CreationGuid survives this reset, but the colour, type and life cycle must be written after
    // it. The life cycle must also be in place before UpdateSize and UpdateSortingLayer, which
    // both branch on it.
    _state.ResetData();
    _state.Color = setupData.color;
    _state.Type = setupData.type;
    _state.LifeCycle = setupData.lifeCycle;
    _cellSize = cellSize;
    SetPosition(position);
    UpdateSize();
    UpdateSortingLayer(setupData.startPositionOnGrid);
}

void BubbleViewBase::ToggleCandidateToExplodeIndication(bool shouldActivate,
                                                        PcType preShootingBubblePowerUp) {
    ResolveParts();
    if (_powerUpMarker != nullptr) {
        // The marker needs both the request and a real power-up; with PcType::NONE it is switched
        // off even when activation is asked for.
        _powerUpMarker->SetActive(shouldActivate && preShootingBubblePowerUp != PcType::NONE);
    }
}

// Moves the node alone and leaves the state's Position as it was; SetPosition is what updates
// both.
void BubbleViewBase::ZeroView() {
    GetNode().SetWorldPosition(glm::vec3{0.0f});
    GetNode().SetLocalRotation(0.0f);
}

void BubbleViewBase::SetPosition(glm::vec3 position) {
    _state.Position = position;
    GetNode().SetWorldPosition(position);
}

void BubbleViewBase::UpdateSize() {
    ResolveParts();
    // Root and sprite are held at 1 so that the scale container alone sets the bubble's size.
    GetNode().SetLocalScale(glm::vec3{1.0f});
    if (_sprite != nullptr) {
        _sprite->GetNode().SetLocalScale(glm::vec3{1.0f});
    }
    // A cell size of 0.5 gives 0.645 in x and y. BubbleSize returns this value even for a shooter
    // bubble, whose container stays at 1.
    _bubbleSize = glm::vec3{ONE_UNIT_SIZE * _cellSize, ONE_UNIT_SIZE * _cellSize, 1.0f};
    if (_scaleContainer != nullptr) {
        // A shooter bubble keeps its authored size; on the board it takes the cell's.
        _scaleContainer->SetLocalScale(_state.LifeCycle == BubbleLifeCycleType::BIRDS ? glm::vec3{1.0f}
                                                                                      : _bubbleSize);
    }
    if (_powerUpMarker != nullptr) {
        // The marker hangs below the root and not in the container, so it needs the size set on
        // its own.
        _powerUpMarker->SetLocalScale(_bubbleSize);
    }
}

void BubbleViewBase::UpdateSortingLayer(BoardIndex indexOnBoard) {
    quill::SpriteRenderer* sprite = BubbleSprite();
    if (sprite == nullptr) {
        return;
    }
    if (_state.LifeCycle == BubbleLifeCycleType::BIRDS) {
        sprite->SetSortingLayer(SHOOTER_SORTING_LAYER);
        sprite->SetSortingOrder(SHOOTER_SORTING_ORDER);
    } else {
        sprite->SetSortingLayer(BOARD_BUBBLES_SORTING_LAYER);
        // Row 3 gets order 13 and row 4 gets 14, so a greater y draws in front.
        sprite->SetSortingOrder(indexOnBoard.y + BOARD_SORTING_ORDER_BASE);
    }
}

quill::Task<> BubbleViewBase::MoveToAsync(glm::vec3 startPosition, glm::vec3 endPosition, float seconds) {
    float elapsed = 0.0f;
    // With seconds at 0 or below the body never runs, which also keeps the division away from
    // zero. For 0.1 seconds and frames of 0.04, t is 0, 0.4 and 0.8; then elapsed is 0.12 and the
    // loop ends.
    while (elapsed < seconds) {
        const float t = std::clamp(elapsed / seconds, 0.0f, 1.0f);
        SetPosition(startPosition + (endPosition - startPosition) * t);
        elapsed += _time->DeltaSeconds();
        co_await quill::NextFrame();
    }
    // The loop stops short of t = 1, so this puts the bubble exactly on its target.
    SetPosition(endPosition);
}

void BubbleViewBase::ToggleViewAsNextUserBubble(bool shouldShowAsNextUserBubble, float seconds) {
    quill::Node* container = ScaleContainer();
    if (container == nullptr) {
        return;
    }
    // Ends the previous scaling first, so that two tweens don't drive the same container when the
    // view is toggled quickly.
    _nextBubbleTween.Kill();
    // Going back ends at 1, the container scale that UpdateSize gives a shooter bubble, and not at
    // the board size.
    _nextBubbleTween =
        _tweens->ScaleTo(quill::NodeRef{container},
                         shouldShowAsNextUserBubble ? NEXT_USER_BUBBLE_SCALE : glm::vec3{1.0f}, seconds);
}

void BubbleViewBase::ResetPosition() {
    SetPosition(glm::vec3{0.0f});
}

void BubbleViewBase::ResetRotation() {
    // Rotations about the view axis add up along the parents.
    float parentRotation = 0.0f;
    for (const quill::Node* parent = GetNode().Parent(); parent != nullptr; parent = parent->Parent()) {
        parentRotation += parent->LocalRotation();
    }
    // Cancels the turn inherited from the parents: with parents at 30 and 15 the local rotation
    // becomes -45 and the bubble stands upright.
    GetNode().SetLocalRotation(-parentRotation);
}

void BubbleViewBase::SetAlpha(float alpha) {
    if (quill::SpriteRenderer* sprite = BubbleSprite()) {
        sprite->SetAlpha(alpha);
    }
}

void BubbleViewBase::SetLocalRotation(float rotation) {
    GetNode().SetLocalRotation(rotation);
}

void BubbleViewBase::SetMaskInteraction(BubbleMaskInteraction interaction) {
    if (quill::SpriteRenderer* sprite = BubbleSprite()) {
        sprite->SetMaskInteraction(ToEngine(interaction));
    }
}

} // namespace quillmoor
