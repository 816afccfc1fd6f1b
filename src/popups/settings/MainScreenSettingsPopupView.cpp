/*
 * Shows the player's settings flags, id and game version, and lets the listener change the flags.
 * InitializeView draws everything from the injected state, and each switch handler runs it again
 * after the listener's operation, so the view holds no copy of the flags. That redraw includes the
 * call to OnPopupOpen, which therefore also follows every switch click.
 */
#include "popups/settings/MainScreenSettingsPopupView.h"

namespace quillmoor {

namespace {

// A reference that resolves to no node is skipped, which lets an icon be left out of the layout.
void Show(const quill::NodeRef& node, bool shown) {
    if (quill::Node* target = node.Get()) {
        target->SetActive(shown);
    }
}

} // namespace

void MainScreenSettingsPopupView::Configure(const Props& props) {
    QuillmoorPopupPopupViewBase::Base::Configure(props);
    // Kept for Awake, which resolves these paths; it has to be set before then.
    _props = props;
}

void MainScreenSettingsPopupView::Awake() {
    QuillmoorPopupPopupViewBase::Awake();
    _musicOffIcon = PartNode(_props.musicOffIcon);
    _musicOnIcon = PartNode(_props.musicOnIcon);
    _soundsOffIcon = PartNode(_props.soundsOffIcon);
    _soundsOnIcon = PartNode(_props.soundsOnIcon);
    _notificationsOffIcon = PartNode(_props.notificationsOffIcon);
    _notificationsOnIcon = PartNode(_props.notificationsOnIcon);
    _notificationsButton = Part<quill::Button>(_props.notificationsButton);
    _notificationsLabel = Part<quill::Label>(_props.notificationsLabel);
    _userIdLabel = Part<quill::Label>(_props.userIdLabel);
    _versionLabel = Part<quill::Label>(_props.versionLabel);
    _musicButton = Part<quill::Button>(_props.musicButton);
    _soundsButton = Part<quill::Button>(_props.soundsButton);
    _termsAndPrivacyButton = Part<quill::Button>(_props.termsAndPrivacyButton);
    _exitButton = Part<quill::Button>(_props.exitButton);
}

// A permission status that has no value yet counts as not allowed.
bool MainScreenSettingsPopupView::AreNotificationsAllowed() const {
    const auto status = _notificationsService->PermissionStatus();
    return status.has_value() && *status == quill::NotificationPermission::Allowed;
}

void MainScreenSettingsPopupView::InitializeView() {
    const SettingsUserState& settings = *_settingsUserState;
    Show(_musicOffIcon, !settings.MusicOn);
    Show(_musicOnIcon, settings.MusicOn);
    Show(_soundsOffIcon, !settings.SoundsOn);
    Show(_soundsOnIcon, settings.SoundsOn);
    Show(_notificationsOffIcon, !settings.NotificationsOn);
    Show(_notificationsOnIcon, settings.NotificationsOn);

    // Permission and the player's flag are separate: without permission the button is disabled and
    // the label faint, yet the text and icons still follow NotificationsOn.
    const bool allowed = AreNotificationsAllowed();
    if (quill::Button* button = _notificationsButton.Get()) {
        button->SetInteractable(allowed);
    }
    if (quill::Label* label = _notificationsLabel.Get()) {
        label->SetAlpha(allowed ? NOTIFICATIONS_AVAILABLE_LABEL_ALPHA
                                : NOTIFICATIONS_UNAVAILABLE_LABEL_ALPHA);
        label->SetText(settings.NotificationsOn ? "Notifications: On" : "Notifications: Off");
    }
    if (quill::Label* label = _userIdLabel.Get()) {
        // Without a user id the line shows just its prefix.
        label->SetText("User ID: " + _personalInfoUserState->UserId.value_or(""));
    }
    if (quill::Label* label = _versionLabel.Get()) {
        label->SetText("Version: " + _engine->Options().version);
    }

    if (MainScreenSettingsPopupListenerBase* listener = PopupListener()) {
        listener->OnPopupOpen();
    }
}

// The operation is a pointer to a listener method, so the three switches share one handler that
// differs only in the method called.
void MainScreenSettingsPopupView::AddFlagClickHandler(
    const quill::ComponentRef<quill::Button>& button,
    void (MainScreenSettingsPopupListenerBase::*operation)()) {
    AddClickHandler(button, [this, operation](MainScreenSettingsPopupListenerBase& listener) {
        (listener.*operation)();
        // Has to follow the operation, because it reads the flags the listener may just have
        // changed.
        InitializeView();
    });
}

void MainScreenSettingsPopupView::RegisterListenerMethods() {
    AddFlagClickHandler(_musicButton, &MainScreenSettingsPopupListenerBase::OnMusicFlagClick);
    AddFlagClickHandler(_soundsButton, &MainScreenSettingsPopupListenerBase::OnSoundsFlagClick);
    AddFlagClickHandler(_notificationsButton, &MainScreenSettingsPopupListenerBase::OnNotificationsFlagClick);
    AddClickHandler(_exitButton,
                    [](MainScreenSettingsPopupListenerBase& listener) { listener.OnExitPopupClick(); });
    AddClickHandler(_termsAndPrivacyButton,
                    [](MainScreenSettingsPopupListenerBase& listener) { listener.OnTermsAndPrivacy(); });
}

} // namespace quillmoor
