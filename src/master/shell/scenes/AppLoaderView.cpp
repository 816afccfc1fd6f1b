/*
 * Runs the loading screen on nodes looked up once, on waking. Opening activates the screen and
 * sets the minimum time, the frame update counts the shown time and fills the bar, and closing
 * waits for that count before it plays the hide clip, deactivates the screen and resets the count.
 * Parts that were not found are skipped. A second component spins its own node.
 */
#include "master/shell/scenes/AppLoaderView.h"

#include "QoServices/QoCore/AnimationsAsyncUtils.h"
#include "engine/scene/Node.h"
#include "engine/tasks/Waits.h"

#include <algorithm>

namespace quillmoor {

quill::Node* AppLoaderView::Below(const std::string& path) const {
    // An unset path means the part is absent, not this node; the clip player's path is read the
    // other way in Awake, where empty means this node.
    return path.empty() ? nullptr : GetNode().Find(path);
}

void AppLoaderView::Awake() {
    _loadingScreen = Below(_props.loadingScreen);
    _loadingIcon = Below(_props.loadingIcon);
    quill::Node* label = Below(_props.errorLabel);
    _errorLabel = label != nullptr ? label->GetComponent<quill::Label>() : nullptr;
    quill::Node* fill = Below(_props.progressFill);
    _progressFill = fill != nullptr ? fill->GetComponent<quill::UiImage>() : nullptr;
    quill::Node* player = _props.animation.empty() ? &GetNode() : GetNode().Find(_props.animation);
    _animation = player != nullptr ? player->GetComponent<quill::ClipAnimation>() : nullptr;
    // The screen is the one part reported when missing, since Update counts no time without it and
    // a minimum above zero is then never reached.
    if (!_loadingScreen) {
        _log->Error("AppLoaderView on {}: no loading screen at \"{}\"", quill::NodePath(GetNode()),
                    _props.loadingScreen);
    }
}

void AppLoaderView::Open(bool showLoadingIcon, float minimumLoadingDuration) {
    if (quill::Node* screen = _loadingScreen.Get()) {
        screen->SetActive(true);
    }
    if (quill::Node* icon = _loadingIcon.Get()) {
        icon->SetActive(showLoadingIcon);
    }
    if (quill::ClipAnimation* animation = _animation.Get();
        animation && animation->HasClip(SHOW_ANIMATION_KEY)) {
        animation->Play(SHOW_ANIMATION_KEY);
    }
    LogState();
    // The count is not reset here: with 1 second already counted, a minimum of 3 leaves 2 to wait.
    _minimumLoadingDuration = minimumLoadingDuration;
}

quill::TaskHandle<> AppLoaderView::Close() {
    return Scope().Run(CloseRun(this));
}

quill::Task<> AppLoaderView::CloseRun(AppLoaderView* self) {
    // With a minimum of zero the condition is false at once and the hiding starts without delay.
    co_await quill::WaitWhile([self] { return self->WaitingToMinimumDuration(); });
    if (quill::ClipAnimation* animation = self->_animation.Get();
        animation && animation->HasClip(HIDE_ANIMATION_KEY)) {
        co_await QoCore::AnimationsAsyncUtils::PlayAsync(self->_animation, HIDE_ANIMATION_KEY);
    }
    // Cleared after the hide clip, so that a message does not vanish while the screen is still
    // fading.
    self->ToggleErrorMsg(false, "");
    if (quill::Node* screen = self->_loadingScreen.Get()) {
        screen->SetActive(false);
    }
    // Reset once the screen is inactive and Update has stopped counting, so the next opening
    // starts from zero.
    self->_secondsCounterLoadingDuration = 0.0f;
    self->LogState();
}

bool AppLoaderView::IsLoading() const {
    const quill::Node* screen = _loadingScreen.Get();
    // Reads the screen's own flag, so a screen under an inactive parent still counts as loading,
    // though Update adds no time to it.
    return screen != nullptr && screen->IsActiveSelf();
}

void AppLoaderView::ToggleErrorMsg(bool toShow, std::string msg) {
    if (quill::Label* label = _errorLabel.Get()) {
        label->SetText(std::move(msg));
        label->GetNode().SetActive(toShow);
    }
}

void AppLoaderView::ShowError(std::string msg) {
    if (quill::Node* icon = _loadingIcon.Get()) {
        // The icon stays hidden until the next Open sets it again.
        icon->SetActive(false);
    }
    ToggleErrorMsg(true, std::move(msg));
}

void AppLoaderView::Update() {
    const quill::Node* screen = _loadingScreen.Get();
    if (screen == nullptr || !screen->IsActiveInHierarchy()) {
        return;
    }
    _secondsCounterLoadingDuration += _time->DeltaSeconds();
    if (quill::UiImage* fill = _progressFill.Get()) {
        // With a minimum of 2 seconds, 0.5 counted fills a quarter of the bar, and anything past 2
        // is held at full. A minimum of zero shows a full bar and avoids the division.
        fill->SetFillAmount(_minimumLoadingDuration > 0.0f
                                ? std::min(1.0f, _secondsCounterLoadingDuration / _minimumLoadingDuration)
                                : 1.0f);
    }
}

void AppLoaderView::LogState() const {
    _log->Info("IsLoading: {}", IsLoading() ? "True" : "False");
}

void LoadingIconAnimation::Update() {
    // The step is not scaled by the frame time: at the default of 0.45 degrees, 60 frames turn the
    // node by 27.
    GetNode().SetLocalRotation(GetNode().LocalRotation() + r);
}

} // namespace quillmoor
