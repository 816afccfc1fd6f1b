#pragma once

#include "QoServices/QoProjectConfigurationService/ProjectConfigurations.h"
#include "engine/core/Log.h"
#include "engine/ports/IBrowser.h"
#include "engine/ports/IClock.h"
#include "mainscreen/popups/IMainScreenPopupListeners.h"
#include "mainscreen/popups/MainScreenCoinsPurchaseCommand.h"
#include "master/playerdata/analytics/IAnalyticsService.h"
#include "master/playerdata/userstate/LifeUserState.h"
#include "master/playerdata/userstate/SettingsUserState.h"
#include "master/shell/ProjectLinksSettings.h"
#include "master/shell/audio/IAudioManager.h"
#include "master/shell/notifications/INotificationsService.h"
#include "master/shell/popups/IPopupsService.h"
#include "master/shell/scenes/IScenesLoadManager.h"
#include "master/shell/upperbars/IUpperBarsManager.h"

#include <chrono>
#include <optional>

namespace quillmoor {

/// Starts the popup's level from the main screen, once: a level needs a life, and a second tap while the
/// level loads starts nothing. Out of lives, the player may refill them for coins.
class MainScreenStartLevelPopupListener final : public IMainScreenStartLevelPopupListener {
public:
    explicit MainScreenStartLevelPopupListener(quill::Injector& in)
        : _popups(in), _scenes(in), _upperBars(in), _purchase(in), _life(in), _log(in) {}

    void OnPopupOpen() override { _upperBars->ToggleBars(true); }
    void OnStartClick() override;
    void OnExitClick() override { (void)_popups->ClosePopup(PopupType::StartLevelPopup); }
    void OnRefillLivesClick() override;

private:
    quill::Injected<IPopupsService> _popups;
    quill::Injected<IScenesLoadManager> _scenes;
    quill::Injected<IUpperBarsManager> _upperBars;
    quill::Injected<MainScreenCoinsPurchaseCommand::Factory> _purchase;
    quill::Injected<LifeUserState> _life;
    quill::Injected<quill::Log> _log;
    bool _levelStarting = false;
};

/// The main screen's settings: each switch flips the player's flag, stores it and takes effect at once.
class MainScreenSettingsPopupListener final : public IMainScreenSettingsPopupListener {
public:
    explicit MainScreenSettingsPopupListener(quill::Injector& in)
        : _notifications(in), _analytics(in), _links(in), _audio(in), _popups(in), _settings(in),
          _browser(in) {}

    void OnPopupOpen() override {}
    void OnExitPopupClick() override { (void)_popups->ClosePopup(PopupType::MainScreenSettingsPopup); }
    void OnSoundsFlagClick() override;
    void OnMusicFlagClick() override;
    void OnNotificationsFlagClick() override;
    void OnTermsAndPrivacy() override { _browser->OpenUrl(_links->LegalHomeLink); }

private:
    quill::Injected<INotificationsService> _notifications;
    quill::Injected<IAnalyticsService> _analytics;
    quill::Injected<ProjectLinksSettings> _links;
    quill::Injected<IAudioManager> _audio;
    quill::Injected<IPopupsService> _popups;
    quill::Injected<SettingsUserState> _settings;
    quill::Injected<quill::IBrowser> _browser;
};

/// Keeps an episode gift on screen long enough to be seen: its close button works only after
/// `MINIMUM_DURATION_FOR_CLOSE` seconds.
class GiftPopupListener final : public IGiftPopupListener {
public:
    static constexpr float MINIMUM_DURATION_FOR_CLOSE = 2.0f; // seconds

    explicit GiftPopupListener(quill::Injector& in) : _upperBars(in), _popups(in), _clock(in) {}

    void OnPopupOpen() override;
    void OnExitClick() override;

private:
    quill::Injected<IUpperBarsManager> _upperBars;
    quill::Injected<IPopupsService> _popups;
    quill::Injected<quill::IClock> _clock;
    std::optional<std::chrono::system_clock::time_point> _openPopupTime;
};

/// Closes the out-of-content notice, or opens the game's store page to look for more levels.
class OutOfContentPopupListener final : public IOutOfContentPopupListener {
public:
    explicit OutOfContentPopupListener(quill::Injector& in)
        : _configurations(in), _popups(in), _browser(in), _log(in) {}

    void OnPopupOpen() override {}
    void OnClosePopupClicked() override { (void)_popups->ClosePopup(PopupType::OutOfContentPopup); }
    void OnCheckForUpdateClicked() override;

private:
    quill::Injected<ProjectConfigurations> _configurations;
    quill::Injected<IPopupsService> _popups;
    quill::Injected<quill::IBrowser> _browser;
    quill::Injected<quill::Log> _log;
};

} // namespace quillmoor
