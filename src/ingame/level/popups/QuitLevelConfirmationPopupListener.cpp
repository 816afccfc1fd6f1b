/*
 * Pauses the level while the player decides, then either resumes it or ends it as lost with the
 * USER_QUITED trigger and loads the main screen.
 */
#include "ingame/level/popups/QuitLevelConfirmationPopupListener.h"

#include "ingame/level/popups/PauseLevelPopupListener.h"

namespace quillmoor {

void QuitLevelConfirmationPopupListener::OnPopupOpen() {
    LevelPause::Pause(*_stateActions, *_state);
}

void QuitLevelConfirmationPopupListener::KeepPlaying() {
    // Opened from the pause popup, the level was already paused, so this one resume undoes both.
    LevelPause::Resume(*_stateActions, *_state);
    (void)_popups->ClosePopup(PopupType::QuiteLevelConfirmationPopup);
}

void QuitLevelConfirmationPopupListener::OnExitLevelClick() {
    _lostLevel->Create()->SetTrigger(LostTrigger::USER_QUITED).Execute();
    _audio->Play(SoundNameType::LOST_LEVEL_SOUND);
    (void)_scenes->LoadScene(SceneType::MAIN_SCREEN, std::make_shared<MainScreenSetupData>());
    (void)_popups->ClosePopup(PopupType::QuiteLevelConfirmationPopup);
}

} // namespace quillmoor
