#pragma once

#include "commands/CommandAsync.h"
#include "engine/Engine.h"
#include "master/playerdata/analytics/IAnalyticsService.h"
#include "master/playerdata/consents/UserConsentsDataService.h"
#include "master/playerdata/database/IDataBaseService.h"
#include "master/playerdata/remotesettings/GlobalRemoteSettings.h"
#include "master/playerdata/userstate/IUserStateService.h"
#include "master/playerdata/userstate/ProgressionUserState.h"
#include "master/playerdata/userstate/UserStatesLoader.h"
#include "master/shell/audio/IAudioManager.h"
#include "master/shell/audio/MasterSceneMusicManager.h"
#include "master/shell/notifications/INotificationsService.h"
#include "master/shell/notifications/ScheduleDailyNotificationCommand.h"
#include "master/shell/notifications/TryRequestNotificationPermissionCommandAsync.h"
#include "master/shell/popups/IPopupsService.h"
#include "master/shell/scenes/AppLoaderView.h"
#include "master/shell/scenes/IScenesLoadManager.h"
#include "master/shell/startup/GateListeners.h"
#include "master/shell/upperbars/IUpperBarsManager.h"

namespace quillmoor {

/// Shows the consent popup until the player agrees, unless they agreed on an earlier launch.
class HandleGdprPopupCommandAsync final : public Commands::CommandAsync<HandleGdprPopupCommandAsync> {
public:
    explicit HandleGdprPopupCommandAsync(quill::Injector& in)
        : CommandAsync(in), _listener(in), _consents(in), _popups(in) {}
    quill::Task<> ExecuteAsync() override;

private:
    quill::Injected<GdprPopupListener> _listener;
    quill::Injected<IUserConsentsDataProvider> _consents;
    quill::Injected<IPopupsService> _popups;
};

/// Stops start-up with the force-update popup when the app is older than the remote minimum.
class HandleForceUpdateRequestCommandAsync final
    : public Commands::CommandAsync<HandleForceUpdateRequestCommandAsync> {
public:
    explicit HandleForceUpdateRequestCommandAsync(quill::Injector& in)
        : CommandAsync(in), _upperBars(in), _listener(in), _remote(in), _popups(in), _engine(in) {}
    quill::Task<> ExecuteAsync() override;

private:
    quill::Injected<IUpperBarsManager> _upperBars;
    quill::Injected<ForceUpdatePopupListener> _listener;
    quill::Injected<GlobalRemoteSettings> _remote;
    quill::Injected<IPopupsService> _popups;
    quill::Injected<quill::Engine> _engine;
};

/// Brings the game from nothing to its first scene: loader, constant scenes, consent, cloud and the
/// player's document, social SDK, force update, notifications, the first scene, audio, bars, the
/// session event and the daily reminder. A step that fails stops it with the loader showing why.
class InitializeAppCommandAsync final : public Commands::CommandAsync<InitializeAppCommandAsync> {
public:
    static constexpr int TARGET_FRAME_RATE = 100;
    static constexpr float MINIMUM_LOADING_SECONDS = 5.0f;
    static constexpr const char* STARTUP_FAILED_MESSAGE =
        "Something went wrong while the game was starting. Please close it and try again.";

    explicit InitializeAppCommandAsync(quill::Injector& in)
        : CommandAsync(in), _engine(in), _loader(in), _scenes(in), _audio(in), _music(in), _upperBars(in),
          _database(in), _userState(in), _progression(in), _loaderOfStates(in), _analytics(in),
          _notifications(in), _social(in), _log(in), _forceUpdate(in), _gdpr(in), _permission(in),
          _dailyNotification(in) {}

    quill::Task<> ExecuteAsync() override;

private:
    quill::Task<> Run();

    quill::Injected<quill::Engine> _engine;
    quill::Injected<IAppLoaderView> _loader;
    quill::Injected<IScenesLoadManager> _scenes;
    quill::Injected<IAudioManager> _audio;
    quill::Injected<IMasterSceneMusicManager> _music;
    quill::Injected<IUpperBarsManager> _upperBars;
    quill::Injected<IDataBaseService> _database;
    quill::Injected<IUserStateService> _userState;
    quill::Injected<ProgressionUserState> _progression;
    quill::Injected<IUserStatesLoader> _loaderOfStates;
    quill::Injected<IAnalyticsService> _analytics;
    quill::Injected<INotificationsService> _notifications;
    quill::Injected<quill::ISocialSdk> _social;
    quill::Injected<quill::Log> _log;
    quill::Injected<HandleForceUpdateRequestCommandAsync::Factory> _forceUpdate;
    quill::Injected<HandleGdprPopupCommandAsync::Factory> _gdpr;
    quill::Injected<TryRequestNotificationPermissionCommandAsync::Factory> _permission;
    quill::Injected<ScheduleDailyNotificationCommand::Factory> _dailyNotification;
};

/// Starts the start-up when the master scene's container initialises it.
class AppInitiator final : public quill::IInitializable {
public:
    explicit AppInitiator(quill::Injector& in) : _log(in), _initializeApp(in) {}
    void Initialize() override;

private:
    quill::Injected<quill::Log> _log;
    quill::Injected<InitializeAppCommandAsync::Factory> _initializeApp;
};

} // namespace quillmoor
