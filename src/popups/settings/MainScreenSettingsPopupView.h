#pragma once

#include "engine/Engine.h"
#include "engine/ui/Label.h"
#include "master/playerdata/userstate/PersonalInfoUserState.h"
#include "master/playerdata/userstate/SettingsUserState.h"
#include "master/shell/notifications/INotificationsService.h"
#include "master/shell/popups/IPopupsService.h"
#include "popups/QuillmoorPopupPopupViewBase.h"

#include <boost/describe.hpp>
#include <string>

namespace quillmoor {

/// Opens the main screen's settings popup; it carries nothing.
class MainScreenSettingsPopupData final : public IPopupData {
public:
    quillmoor::PopupType PopupType() const override { return PopupType::MainScreenSettingsPopup; }
};

/// What the settings popup's buttons do; the main screen supplies it.
class MainScreenSettingsPopupListenerBase
    : public QoPopupsService::PopupListener<quillmoor::PopupType, MainScreenSettingsPopupData> {
public:
    quillmoor::PopupType PopupType() const override { return PopupType::MainScreenSettingsPopup; }
    virtual void OnPopupOpen() = 0;
    virtual void OnExitPopupClick() = 0;
    virtual void OnSoundsFlagClick() = 0;
    virtual void OnMusicFlagClick() = 0;
    virtual void OnNotificationsFlagClick() = 0;
    virtual void OnTermsAndPrivacy() = 0;
};

/// The settings popup: switches for sound effects, music and the daily reminder, the legal pages, and
/// the player's id and the game's version. A switch's look follows the player's flag at once.
class MainScreenSettingsPopupView final
    : public QuillmoorPopupPopupViewBase<MainScreenSettingsPopupData, MainScreenSettingsPopupListenerBase> {
public:
    /// How faint the notifications label is while the platform does not allow notifications.
    static constexpr float NOTIFICATIONS_UNAVAILABLE_LABEL_ALPHA = 0.35f;
    static constexpr float NOTIFICATIONS_AVAILABLE_LABEL_ALPHA = 1.0f;

    /// Paths below the view. The "off" icons are what the flags show; the "on" ones, when named, show
    /// in their place while the flag is on.
    struct Props : QoPopupsService::PopupViewBase<quillmoor::PopupType>::Props {
        std::string musicOffIcon = "Rows/MusicButton/Off";
        std::string musicOnIcon = "Rows/MusicButton/On";
        std::string soundsOffIcon = "Rows/SoundsButton/Off";
        std::string soundsOnIcon = "Rows/SoundsButton/On";
        std::string notificationsOffIcon = "Rows/NotificationsButton/Off";
        std::string notificationsOnIcon = "Rows/NotificationsButton/On";
        std::string notificationsButton = "Rows/NotificationsButton";
        std::string notificationsLabel = "Rows/NotificationsButton/Label";
        std::string userIdLabel = "UserId";
        std::string versionLabel = "Version";
        std::string musicButton = "Rows/MusicButton";
        std::string soundsButton = "Rows/SoundsButton";
        std::string termsAndPrivacyButton = "TermsButton";
        std::string exitButton = "CloseButton";
    };
    BOOST_DESCRIBE_CLASS(Props, (QoPopupsService::PopupViewBase<quillmoor::PopupType>::Props),
                         (musicOffIcon, musicOnIcon, soundsOffIcon, soundsOnIcon, notificationsOffIcon,
                          notificationsOnIcon, notificationsButton, notificationsLabel, userIdLabel,
                          versionLabel, musicButton, soundsButton, termsAndPrivacyButton, exitButton),
                         (), ())

    MainScreenSettingsPopupView(quill::Node& node, quill::Injector& in)
        : QuillmoorPopupPopupViewBase(node, in), _notificationsService(in), _settingsUserState(in),
          _personalInfoUserState(in), _engine(in) {}
    void Configure(const Props& props);

    quillmoor::PopupType PopupType() const override { return PopupType::MainScreenSettingsPopup; }

protected:
    void Awake() override;
    void InitializeView() override;
    void RegisterListenerMethods() override;
    void UnregisterListenerMethods() override { RemoveClickHandlers(); }

private:
    /// Runs a switch's operation, then shows the flags as they now stand.
    void AddFlagClickHandler(const quill::ComponentRef<quill::Button>& button,
                             void (MainScreenSettingsPopupListenerBase::*operation)());
    bool AreNotificationsAllowed() const;

    quill::Injected<INotificationsService> _notificationsService;
    quill::Injected<SettingsUserState> _settingsUserState;
    quill::Injected<PersonalInfoUserState> _personalInfoUserState;
    quill::Injected<quill::Engine> _engine;
    Props _props;
    quill::NodeRef _musicOffIcon;
    quill::NodeRef _musicOnIcon;
    quill::NodeRef _soundsOffIcon;
    quill::NodeRef _soundsOnIcon;
    quill::NodeRef _notificationsOffIcon;
    quill::NodeRef _notificationsOnIcon;
    quill::ComponentRef<quill::Button> _notificationsButton;
    quill::ComponentRef<quill::Label> _notificationsLabel;
    quill::ComponentRef<quill::Label> _userIdLabel;
    quill::ComponentRef<quill::Label> _versionLabel;
    quill::ComponentRef<quill::Button> _musicButton;
    quill::ComponentRef<quill::Button> _soundsButton;
    quill::ComponentRef<quill::Button> _termsAndPrivacyButton;
    quill::ComponentRef<quill::Button> _exitButton;
};

} // namespace quillmoor
