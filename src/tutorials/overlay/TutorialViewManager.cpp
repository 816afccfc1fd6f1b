/*
 * Runs the tutorial overlay: a hand with two looped gestures, a dark layer with pooled holes, and
 * a tooltip kept within the camera's view. Awake resolves the parts by path. Two flags tie the
 * hand together: the loops poll _isHandActive, while _isHandLoopRunning, held by the running loop,
 * turns away a second loop and makes ShowHand wait. Callers therefore let ShowHand finish before
 * they start a loop. Highlights move between the pool and the active list, and the tooltip is
 * fitted a few frames after its text is set.
 */
#include "tutorials/overlay/TutorialViewManager.h"

#include "core/RectUtils.h"
#include "engine/animation/ClipAnimation.h"
#include "engine/scene/World.h"
#include "engine/tasks/Waits.h"

#include <stdexcept>
#include <utility>

namespace quillmoor {

namespace {

/// Marks a hand loop as running for as long as the loop's frame lives, so that the mark goes however
/// the loop ends: by noticing the hidden hand, by a failure, or by being cancelled with its scope.
class HandLoopMark {
public:
    explicit HandLoopMark(bool& running) : _running(running) { _running = true; }
    HandLoopMark(const HandLoopMark&) = delete;
    HandLoopMark& operator=(const HandLoopMark&) = delete;
    ~HandLoopMark() { _running = false; }

private:
    // Refers to the overlay's own flag, so the overlay must outlive the loop's frame.
    bool& _running;
};

/// Stops a tween that its awaiter no longer waits for.
class TweenKiller {
public:
    explicit TweenKiller(quill::Tween tween) : _tween(std::move(tween)) {}
    TweenKiller(const TweenKiller&) = delete;
    TweenKiller& operator=(const TweenKiller&) = delete;
    ~TweenKiller() { _tween.Kill(); }

    const quill::Tween& Get() const { return _tween; }

private:
    quill::Tween _tween;
};

} // namespace

// An empty path is a part left out on purpose and gives null silently; a path that leads nowhere
// gives null and an error.
quill::Node* TutorialViewManager::Below(const std::string& path) const {
    if (path.empty()) {
        return nullptr;
    }
    quill::Node* node = GetNode().Find(path);
    if (node == nullptr) {
        _log->Error("TutorialViewManager on {}: nothing at \"{}\"", quill::NodePath(GetNode()), path);
    }
    return node;
}

// Accepts a null node, and does nothing when the node has no animation or the animation lacks the
// clip.
void TutorialViewManager::PlayIfAuthored(quill::Node* node, const char* clip) {
    if (auto* animation = node != nullptr ? node->GetComponent<quill::ClipAnimation>() : nullptr;
        animation != nullptr && animation->HasClip(clip)) {
        animation->Play(clip);
    }
}

void TutorialViewManager::Awake() {
    _handAnchor = Below(_props.handAnchor);
    _handUp = Below(_props.handUp);
    _handDown = Below(_props.handDown);
    _darkBackground = Below(_props.darkBackground);
    _highlightsParent = Below(_props.highlightsParent);
    quill::Node* tooltip = Below(_props.tooltip);
    _tooltip = tooltip != nullptr ? tooltip->GetComponent<quill::RectTransform>() : nullptr;
    quill::Node* label = Below(_props.tooltipLabel);
    _tooltipLabel = label != nullptr ? label->GetComponent<quill::TextRenderer>() : nullptr;
}

// Without an anchor the answer is the origin.
glm::vec2 TutorialViewManager::HandPosition() const {
    const quill::Node* anchor = _handAnchor.Get();
    return anchor != nullptr ? glm::vec2{anchor->WorldPosition()} : glm::vec2{0.0f};
}

quill::Task<> TutorialViewManager::ShowHand(glm::vec2 position, bool handDown) {
    // The caller awaits this task, which may still be waiting when the overlay goes, so the
    // coroutine is static and gets a reference it can test instead of this.
    return ShowHandWhenNoLoopRuns(quill::ComponentRef<TutorialViewManager>{*this}, position, handDown);
}

quill::Task<> TutorialViewManager::ShowHandWhenNoLoopRuns(quill::ComponentRef<TutorialViewManager> self,
                                                          glm::vec2 position, bool handDown) {
    // A gone overlay also ends the wait; otherwise the caller would hang on a flag nobody can
    // clear.
    co_await quill::WaitWhile([self] {
        const TutorialViewManager* overlay = self.Get();
        return overlay != nullptr && overlay->_isHandLoopRunning;
    });
    // Looked up again because the overlay may have been destroyed during the wait.
    TutorialViewManager* overlay = self.Get();
    if (overlay == nullptr) {
        co_return;
    }
    // Read before the flag is set, so that moving a hand already on show does not replay its
    // entrance clip.
    const bool wasShown = overlay->_isHandActive;
    overlay->_isHandActive = true;
    overlay->ShowHandPose(handDown);
    if (quill::Node* anchor = overlay->_handAnchor.Get()) {
        anchor->SetWorldPosition({position, 0.0f});
        if (!wasShown) {
            PlayIfAuthored(anchor, HAND_SHOW_ANIMATION);
        }
    }
}

void TutorialViewManager::ShowHandPose(bool handDown) {
    if (!_isHandActive) {
        return;
    }
    if (quill::Node* up = _handUp.Get()) {
        up->SetActive(!handDown);
    }
    if (quill::Node* down = _handDown.Get()) {
        down->SetActive(handDown);
    }
}

void TutorialViewManager::PlayHandClickingAnimation() {
    // The flag is shared with the movement loop, so a call during either loop is ignored. If the
    // hand is hidden, the loop ends at its first check.
    if (_isHandLoopRunning) {
        return;
    }
    (void)Scope().Run(HandClickingLoop(this));
}

quill::Task<> TutorialViewManager::HandClickingLoop(TutorialViewManager* self) {
    // Set before the first wait and cleared when this frame is destroyed, which is what releases a
    // waiting ShowHand.
    const HandLoopMark mark{self->_isHandLoopRunning};
    // A hide during a pass lets the pass run out unseen, so the loop ends on a whole cycle.
    while (self->_isHandActive) {
        self->ShowHandPose(false);
        co_await quill::Delay(HAND_UP_DURATION_MILLISECONDS);
        self->ShowHandPose(true);
        // HideHand may have run during the delay; ShowHandPose checks for that itself, but the
        // press clip needs its own check.
        if (self->_isHandActive) {
            PlayIfAuthored(self->_handAnchor.Get(), HAND_PRESS_ANIMATION);
        }
        co_await quill::Delay(HAND_DOWN_DURATION_MILLISECONDS);
    }
}

void TutorialViewManager::PlayHandMovementAnimation(glm::vec2 startPosition, glm::vec2 endOfLoopPosition) {
    // A call during a running loop is dropped along with its start and end points; the slide under
    // way keeps its own.
    if (_isHandLoopRunning) {
        return;
    }
    (void)Scope().Run(HandMovementLoop(this, startPosition, endOfLoopPosition));
}

quill::Task<> TutorialViewManager::HandMovementLoop(TutorialViewManager* self, glm::vec2 start,
                                                    glm::vec2 end) {
    const HandLoopMark mark{self->_isHandLoopRunning};
    // Without its anchor the slide would end at once and the loop would never wait.
    while (self->_isHandActive && self->_handAnchor) {
        quill::Node& anchor = *self->_handAnchor.Get();
        // Each pass jumps back to the start, so the hand slides one way only.
        anchor.SetWorldPosition({start, 0.0f});
        // If the loop is cancelled in mid-slide, destroying this local kills the tween, which
        // would otherwise go on moving the anchor.
        const TweenKiller slide{self->_tweens->MoveTo(quill::NodeRef{anchor}, {end, 0.0f},
                                                      HAND_MOVEMENT_ANIMATION_DURATION_SECONDS)};
        co_await slide.Get();
    }
}

void TutorialViewManager::HideHand() {
    if (quill::Node* up = _handUp.Get()) {
        up->SetActive(false);
    }
    if (quill::Node* down = _handDown.Get()) {
        down->SetActive(false);
    }
    // Only signals the loop, which notices at its next check: up to 1000 ms later when clicking
    // (400 + 600), or when the 2 s slide finishes. A ShowHand issued meanwhile waits that long.
    _isHandActive = false;
}

void TutorialViewManager::ToggleDarkBg(bool show) {
    quill::Node* dark = _darkBackground.Get();
    if (dark == nullptr) {
        return;
    }
    // Taken before the change so that the clip plays only when the layer goes from hidden to
    // shown.
    const bool wasShown = dark->IsActiveSelf();
    dark->SetActive(show);
    if (show && !wasShown) {
        PlayIfAuthored(dark, DARK_BG_SHOW_ANIMATION);
    }
}

TutorialHighlightView* TutorialViewManager::TakeHighlight() {
    // Pooled views can have been destroyed since they were hidden, so dead references are
    // discarded until a live one turns up or the pool is empty.
    while (!_highlightsPool.empty()) {
        TutorialHighlightView* pooled = _highlightsPool.back().Get();
        _highlightsPool.pop_back();
        if (pooled != nullptr) {
            return pooled;
        }
    }
    quill::Node* parent = _highlightsParent ? _highlightsParent.Get() : &GetNode();
    quill::Node& made = GetWorld().Instantiate(_props.highlightTemplate, parent, &_container);
    auto* view = made.GetComponent<TutorialHighlightView>();
    if (view == nullptr) {
        // Destroys the useless instance before throwing, so that a bad template leaves no stray
        // node in the scene.
        GetWorld().Destroy(made);
        throw std::runtime_error(fmt::format("the highlight template \"{}\" has no TutorialHighlightView",
                                             _props.highlightTemplate));
    }
    return view;
}

void TutorialViewManager::ShowHighlightAreas(std::vector<HighlightData> highlights) {
    ToggleDarkBg(true);
    // Adds to the holes already on show; HideAllHighlightArea has to be called first to replace
    // them.
    for (const HighlightData& data : highlights) {
        TutorialHighlightView* view = TakeHighlight();
        view->SetupView(data);
        // Activated last, so a pooled view starts its show clip with the new shape and place
        // already set.
        view->GetNode().SetActive(true);
        _activeHighlights.emplace_back(view);
    }
}

void TutorialViewManager::HideAllHighlightArea() {
    ToggleDarkBg(false);
    for (const auto& active : _activeHighlights) {
        if (TutorialHighlightView* view = active.Get()) {
            view->GetNode().SetActive(false);
            // Only live views go back to the pool.
            _highlightsPool.push_back(active);
        }
    }
    _activeHighlights.clear();
}

void TutorialViewManager::ShowTooltip(std::string text, glm::vec2 position) {
    quill::RectTransform* tooltip = _tooltip.Get();
    if (tooltip == nullptr) {
        return;
    }
    tooltip->GetNode().SetActive(true);
    if (quill::TextRenderer* label = _tooltipLabel.Get()) {
        label->SetText(std::move(text));
    }
    tooltip->GetNode().SetWorldPosition({position, 0.0f});
    // FitTooltipWidth may have shrunk the node for an earlier text, and the new width must not be
    // measured at that scale.
    tooltip->GetNode().SetLocalScale(glm::vec3{1.0f});
    PlayIfAuthored(&tooltip->GetNode(), TOOLTIP_SHOW_ANIMATION);
    (void)Scope().Run(KeepTooltipInsideView(this));
}

quill::Task<> TutorialViewManager::KeepTooltipInsideView(TutorialViewManager* self) {
    co_await quill::DelayFrames(TOOLTIP_LAYOUT_FRAMES);
    quill::RectTransform* tooltip = self->_tooltip.Get();
    const quill::Camera* camera = self->_gameCamera->Camera();
    if (tooltip != nullptr && camera != nullptr) {
        // Width comes first because shrinking moves the corners, and the position has to be
        // corrected for the final size.
        FitTooltipWidth(*tooltip, *camera);
        RectUtils::FixRectPosition(*tooltip, *camera, TOOLTIP_SPACING_FROM_SCREEN);
    }
}

void TutorialViewManager::FitTooltipWidth(quill::RectTransform& tooltip, const quill::Camera& camera) {
    std::array<glm::vec3, 4> corners{};
    tooltip.GetWorldCorners(corners);
    // Corners 0 and 2 are diagonally opposite, so their x difference is the width.
    const float width = corners[2].x - corners[0].x;
    const float view = camera.ViewportToWorldPoint({1.0f, 0.0f, 0.0f}).x -
                       camera.ViewportToWorldPoint({0.0f, 0.0f, 0.0f}).x - 2.0f * TOOLTIP_SPACING_FROM_SCREEN;
    // A long line on a narrow screen: the whole bubble is drawn smaller, so that it stays whole and its
    // text stays in one piece.
    if (width > view && width > 0.0f) {
        // With a view 10 units wide, 9.6 remain after both margins, so a 12-unit tooltip is scaled
        // to 0.8.
        const float scale = view / width;
        tooltip.GetNode().SetLocalScale({scale, scale, 1.0f});
    }
}

void TutorialViewManager::HideTooltip() {
    if (quill::RectTransform* tooltip = _tooltip.Get()) {
        tooltip->GetNode().SetActive(false);
    }
}

void TutorialViewManager::HideAll() {
    HideAllHighlightArea();
    HideTooltip();
    ToggleDarkBg(false);
    HideHand();
}

} // namespace quillmoor
