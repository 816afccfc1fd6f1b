#pragma once

#include "ingame/level/end/LostLevelCommand.h"
#include "ingame/level/popups/IInGamePopupListeners.h"
#include "ingame/level/state/IInGameStateProvider.h"
#include "master/shell/audio/IAudioManager.h"
#include "master/shell/popups/IPopupsService.h"
#include "master/shell/scenes/IScenesLoadManager.h"

namespace quillmoor {

/// Holds the level while the quit confirmation is open; leaving ends the level as quit by the player
/// and goes back to the main screen without a lost popup.
class QuitLevelConfirmationPopupListener final : public IQuitLevelConfirmationPopupListener {
public:
    explicit QuitLevelConfirmationPopupListener(quill::Injector& in)
        : _lostLevel(in), _popups(in), _audio(in), _scenes(in), _stateActions(in), _state(in) {}

    void OnPopupOpen() override;
    void OnExitPopupClick() override { KeepPlaying(); }
    void OnKeepPlayingClick() override { KeepPlaying(); }
    void OnExitLevelClick() override;

private:
    void KeepPlaying();

    quill::Injected<LostLevelCommand::Factory> _lostLevel;
    quill::Injected<IPopupsService> _popups;
    quill::Injected<IAudioManager> _audio;
    quill::Injected<IScenesLoadManager> _scenes;
    quill::Injected<IInGameStateActionsService> _stateActions;
    quill::Injected<IInGameStateProvider> _state;
};

} // namespace quillmoor
