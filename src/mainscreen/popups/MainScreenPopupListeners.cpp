#include "mainscreen/popups/MainScreenPopupListeners.h"

#include "master/playerdata/analytics/FlagChangedAnalyticsEvents.h"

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
    _levelStarting = true;
    (void)_popups->ClosePopup(PopupType::StartLevelPopup);
    (void)_scenes->LoadScene(SceneType::IN_GAME, std::make_shared<InGameSetupData>(level));
}

void MainScreenStartLevelPopupListener::OnRefillLivesClick() {
    // The refill is offered only without lives; a second tap after a refill buys nothing.
    if (_life->GetCurrentUserLifeGamesCount() > 0) {
        return;
    }
    const CoinsPurchaseErrorType result =
        _purchase->Create()->SetPurchaseType(GameCoinsPurchaseType::FULL_LIVES).Execute();
    switch (result) {
    case CoinsPurchaseErrorType::NONE:
        _life->FillLives();
        _life->Sync();
        _upperBars->UpdateBars();
        break;
    case CoinsPurchaseErrorType::NO_ENOUGH_MONEY:
        // The not-enough-coins notice is open in its place.
        (void)_popups->ClosePopup(PopupType::StartLevelPopup);
        break;
    case CoinsPurchaseErrorType::ERROR:
        break;
    }
}

void MainScreenSettingsPopupListener::OnSoundsFlagClick() {
    _settings->SoundsOn = !_settings->SoundsOn;
    _settings->Sync();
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
    _openPopupTime = _clock->UtcNow();
    _upperBars->ToggleBars(true);
}

void GiftPopupListener::OnExitClick() {
    if (!_openPopupTime) {
        return;
    }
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
