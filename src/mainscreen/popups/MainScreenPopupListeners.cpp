/*
 * Turns clicks in the main screen's popups into calls on its services, such as scene loading,
 * settings, audio and the browser. Two listeners keep state between calls: the start-level one
 * remembers that a level is loading, and the gift one needs OnPopupOpen before OnExitClick can
 * close anything.
 */
#include "mainscreen/popups/MainScreenPopupListeners.h"

#include "master/playerdata/analytics/FlagChangedAnalyticsEvents.h"
#include "popups/level/StartLevelRefill.h"

#include <memory>

namespace quillmoor {

void MainScreenStartLevelPopupListener::OnStartClick() {
    if (_levelStarting) {
        return;
    }
    if (_life->GetCurrentUserLifeGamesCount() <= 0) {
        // The popup offers the refill in place of the start button; a level is never started without a life.
        _log->Warning("A level cannot start without a life");
        return;
    }
    const std::int32_t level = PopupData ? PopupData->LevelData.levelNumber : 0;
    // Set after the life check, so a tap without lives does not block a later one made after a
    // refill. It is not cleared again, so one listener object starts at most one level.
    _levelStarting = true;
    (void)_popups->ClosePopup(PopupType::StartLevelPopup);
    (void)_scenes->LoadScene(SceneType::IN_GAME, std::make_shared<InGameSetupData>(level));
}

void MainScreenStartLevelPopupListener::OnRefillLivesClick() {
    (void)RefillLivesFromStartLevelPopup(*_purchase, *_life, *_upperBars, *_popups);
}

void MainScreenSettingsPopupListener::OnSoundsFlagClick() {
    _settings->SoundsOn = !_settings->SoundsOn;
    _settings->Sync();
    // Takes no flag as an argument, so the new value has to be in the settings before this call.
    _audio->UpdateVolumeBySettings();
    _analytics->SendEvent(SoundsFlagChangedAnalyticsEvent{_settings->SoundsOn});
}

void MainScreenSettingsPopupListener::OnMusicFlagClick() {
    _settings->MusicOn = !_settings->MusicOn;
    _settings->Sync();
    _audio->UpdateVolumeBySettings();
    _analytics->SendEvent(MusicFlagChangedAnalyticsEvent{_settings->MusicOn});
}

void MainScreenSettingsPopupListener::OnNotificationsFlagClick() {
    _settings->NotificationsOn = !_settings->NotificationsOn;
    _settings->Sync();
    _notifications->NotifyNotificationActivationSettingsChanged(_settings->NotificationsOn);
}

void GiftPopupListener::OnPopupOpen() {
    // Each opening overwrites the time, so the wait before closing starts anew.
    _openPopupTime = _clock->UtcNow();
    _upperBars->ToggleBars(true);
}

void GiftPopupListener::OnExitClick() {
    if (!_openPopupTime) {
        return;
    }
    // Converted to seconds as a float: a click after 1.5 does nothing, one after 2.0 closes the
    // popup.
    const std::chrono::duration<float> shown = _clock->UtcNow() - *_openPopupTime;
    if (shown.count() >= MINIMUM_DURATION_FOR_CLOSE) {
        (void)_popups->ClosePopup(PopupType::GiftPopup);
    }
}

void OutOfContentPopupListener::OnCheckForUpdateClicked() {
    if (const ProjectConfigurationBase* configuration = _configurations->Configuration(*_log)) {
        _browser->OpenUrl(configuration->GooglePlayStoreUrl);
    }
}

} // namespace quillmoor
