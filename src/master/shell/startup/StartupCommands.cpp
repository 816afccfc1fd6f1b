/*
 * Drives start-up as a chain of awaited steps, from the loader to the first scene. The consent and
 * force-update gates are commands of their own that the main sequence awaits, so neither the
 * database nor the social SDK is touched before consent is settled. Exceptions from the sequence
 * end in one place, which logs them and shows the player a message.
 */
#include "master/shell/startup/StartupCommands.h"

#include "QoServices/QoCore/Version.h"
#include "master/playerdata/analytics/SessionStartedAnalyticsEvent.h"
#include "master/playerdata/userstate/UserDataUnavailableError.h"
#include "master/shell/scenes/ISceneSetupData.h"

namespace quillmoor {

quill::Task<> HandleGdprPopupCommandAsync::ExecuteAsync() {
    if (_consents->GetConsentState(UserConsentType::GDPR) == UserConsentStateType::AGREED) {
        co_return;
    }
    (void)_popups->OpenPopup(std::make_shared<GdprPopupData>(), *_listener);
    IPopupsService* popups = _popups.Get();
    // Waits on the popup itself: the listener's agree handler closes it, and that lets start-up
    // continue.
    co_await quill::WaitWhile([popups] { return popups->IsPopupOpened(PopupType::GdprPopup); });
}

quill::Task<> HandleForceUpdateRequestCommandAsync::ExecuteAsync() {
    const Version application{_engine->Options().version};
    // An app exactly at the minimum version goes on; a strictly older one is held.
    if (!(application < _remote->GetMinimumClientVersion())) {
        co_return;
    }
    _upperBars->ToggleBars(false);
    (void)_popups->OpenPopup(std::make_shared<ForceUpdatePopupData>(), *_listener);
    // The player can only update; start-up goes no further.
    co_await quill::WaitUntil([] { return false; });
}

// The technical reason goes to the log, while the loader shows the state error's own player
// message or, for other standard exceptions, the fixed text.
quill::Task<> InitializeAppCommandAsync::ExecuteAsync() {
    try {
        co_await Run();
    } catch (const UserStateLoadError& error) {
        _log->Error("Start-up stopped: {}", error.what());
        _loader->ShowError(error.PlayerMessage());
    } catch (const std::exception& error) {
        _log->Error("Start-up stopped: {}", error.what());
        _loader->ShowError(STARTUP_FAILED_MESSAGE);
    }
}

quill::Task<> InitializeAppCommandAsync::Run() {
    _engine->SetTargetFrameRate(TARGET_FRAME_RATE);
    _loader->Open(true, MINIMUM_LOADING_SECONDS);
    co_await _scenes->LoadAllConstantScenesAsync();
    co_await _gdpr->Create()->Execute();

    co_await _database->InitializeDatabaseAsync();
    co_await _userState->InitAsync();
    if (const UserState* loaded = _userState->GetUserState()) {
        _loaderOfStates->LoadUserStates(*loaded);
    }

    quill::ISocialSdk* social = _social.Get();
    social->Init([social] {
        social->ActivateApp();
        social->LogAppEvent("Session Started");
    });

    co_await _forceUpdate->Create()->Execute();
    co_await _permission->Create()->Execute();
    _notifications->Init();

    IAppLoaderView* loader = _loader.Get();
    co_await quill::WaitWhile([loader] { return loader->WaitingToMinimumDuration(); });

    // Must follow the loading of the user states, which the level number is read from. Level 2
    // opens the main screen; level 1 goes straight into the game with level 1. The load isn't
    // awaited, so the steps below don't wait for the scene.
    if (_progression->LevelNumber > 1) {
        (void)_scenes->LoadScene(SceneType::MAIN_SCREEN, std::make_shared<MainScreenSetupData>());
    } else {
        (void)_scenes->LoadScene(SceneType::IN_GAME, std::make_shared<InGameSetupData>(1));
    }
    _audio->Init();
    _audio->UpdateVolumeBySettings();
    _music->StartBackgroundMusic();
    _upperBars->UpdateBars();
    _analytics->SendEvent(SessionStartedAnalyticsEvent{});
    (void)_loader->Close();
    _dailyNotification->Create()->Execute();
}

void AppInitiator::Initialize() {
    _log->Info("Initializing the game");
    (void)_initializeApp->Create()->Execute();
}

} // namespace quillmoor
