#pragma once

#include "ingame/level/popups/IInGamePopupListeners.h"
#include "ingame/level/state/IInGameStateProvider.h"
#include "master/playerdata/analytics/IAnalyticsService.h"
#include "master/playerdata/userstate/SettingsUserState.h"
#include "master/shell/audio/IAudioManager.h"
#include "master/shell/popups/IPopupsService.h"

namespace quillmoor {

/// Holds the level while the pause popup is open, switches the music and sounds, and hands leaving the
/// level to the quit confirmation. A level that has ended stays ended.
class PauseLevelPopupListener final : public IPauseLevelPopupListener {
public:
    explicit PauseLevelPopupListener(quill::Injector& in)
        : _analytics(in), _popups(in), _audio(in), _quitListener(in), _stateActions(in), _state(in),
          _settings(in) {}

    void OnPopupOpen() override;
    void OnExitPopupClick() override;
    void OnExitLevelClick() override;
    void OnMusicFlagClick() override;
    void OnSoundFlagClick() override;

private:
    quill::Injected<IAnalyticsService> _analytics;
    quill::Injected<IPopupsService> _popups;
    quill::Injected<IAudioManager> _audio;
    quill::Injected<IQuitLevelConfirmationPopupListener> _quitListener;
    quill::Injected<IInGameStateActionsService> _stateActions;
    quill::Injected<IInGameStateProvider> _state;
    quill::Injected<SettingsUserState> _settings;
};

/// Pausing and resuming a level from its popups. Only a level in play is paused, and only a paused one
/// resumes, so that a popup dismissed after the level ended does not bring it back.
struct LevelPause {
    static void Pause(IInGameStateActionsService& actions, const IInGameStateProvider& state);
    static void Resume(IInGameStateActionsService& actions, const IInGameStateProvider& state);
};

} // namespace quillmoor
