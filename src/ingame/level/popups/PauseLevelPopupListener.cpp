/*
 * Connects the pause popup to the level state and the audio settings. The pause and resume rules
 * sit in LevelPause, which the quit confirmation shares, so both popups treat the state alike.
 * Leaving the level does not end it here, but passes the level data on to the confirmation.
 */
#include "ingame/level/popups/PauseLevelPopupListener.h"

#include "master/playerdata/analytics/FlagChangedAnalyticsEvents.h"

namespace quillmoor {

// With the state at WIN_PARTY or FINISHED neither function writes anything, and pausing twice has
// the same effect as pausing once.
void LevelPause::Pause(IInGameStateActionsService& actions, const IInGameStateProvider& state) {
    if (state.CurrentStateType() == InGameStateType::PLAYING) {
        actions.SetCurrentState(InGameStateType::PAUSE);
    }
}

void LevelPause::Resume(IInGameStateActionsService& actions, const IInGameStateProvider& state) {
    if (state.CurrentStateType() == InGameStateType::PAUSE) {
        actions.SetCurrentState(InGameStateType::PLAYING);
    }
}

void PauseLevelPopupListener::OnPopupOpen() {
    LevelPause::Pause(*_stateActions, *_state);
}

void PauseLevelPopupListener::OnExitPopupClick() {
    LevelPause::Resume(*_stateActions, *_state);
    (void)_popups->ClosePopup(PopupType::PauseLevelPopup);
}

// The state is left at PAUSE on purpose of the hand-over: the confirmation's own Pause then
// changes nothing, and its Resume brings back PLAYING.
void PauseLevelPopupListener::OnExitLevelClick() {
    (void)_popups->ClosePopup(PopupType::PauseLevelPopup);
    if (PopupData) {
        (void)_popups->OpenPopup(std::make_shared<QuitLevelConfirmationPopupData>(PopupData->LevelData),
                                 *_quitListener);
    }
}

void PauseLevelPopupListener::OnMusicFlagClick() {
    // Flipped first, so the later steps work with the new value: a click while MusicOn is true
    // stores false and reports false.
    _settings->MusicOn = !_settings->MusicOn;
    _settings->Sync();
    _audio->UpdateVolumeBySettings();
    _analytics->SendEvent(MusicFlagChangedAnalyticsEvent{_settings->MusicOn});
}

void PauseLevelPopupListener::OnSoundFlagClick() {
    _settings->SoundsOn = !_settings->SoundsOn;
    _settings->Sync();
    _audio->UpdateVolumeBySettings();
    _analytics->SendEvent(SoundsFlagChangedAnalyticsEvent{_settings->SoundsOn});
}

} // namespace quillmoor
