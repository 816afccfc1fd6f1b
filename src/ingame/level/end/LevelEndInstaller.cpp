/*
 * Makes the level-end services, commands and scene components available to the rest of the in-game
 * scene. The container part supplies what other classes inject, such as the analytics service and
 * the command factories; the registry part names the components. The win-or-lost command depends
 * on the pre-party and lost-level bindings made beside it, so these belong together.
 */
#include "ingame/level/end/LevelEndInstaller.h"

#include "commands/CommandBinderExtensions.h"
#include "engine/injection/Container.h"
#include "engine/scene/ComponentRegistry.h"
#include "ingame/level/end/HandleWinOrLostCommand.h"
#include "ingame/level/end/InGameAnalyticsService.h"
#include "ingame/level/end/InGameSettingsButton.h"
#include "ingame/level/end/LostLevelCommand.h"
#include "ingame/level/end/PostPartyWinLevelCommand.h"
#include "ingame/level/end/PrePartyWinLevelCommand.h"
#include "ingame/level/end/WinLevelPartyCommandAsync.h"
#include "ingame/level/end/WinLevelPartyUiViewActionsService.h"
#include "master/shell/audio/SceneMusicManagers.h"

namespace quillmoor {

void InstallLevelEnd(quill::Container& container) {
    container.Bind<InGameMusicManager>();
    container.Bind<InGameAnalyticsService, IInGameAnalyticsService>();
    container.Bind<UserMovesAnalyticsActionsService, IUserMovesAnalyticsActionsService>();

    using Immediate = Commands::CommandBinderExtensions;
    using Async = Commands::CommandAsyncBinderExtensions;
    Immediate::BindCommandImmediate<PostPartyWinLevelCommand>(container);
    Immediate::BindCommandImmediate<PrePartyWinLevelCommand>(container);
    Immediate::BindCommandImmediate<LostLevelCommand>(container);
    // Bound through the async binder, unlike the other commands here, which use the immediate one.
    Async::BindCommand<WinLevelPartyCommandAsync>(container);
    Immediate::BindCommandImmediate<HandleWinOrLostCommand>(container);
}

void RegisterLevelEndComponents(quill::ComponentRegistry& registry) {
    // The text is a key of its own: renaming the class does not change it.
    registry.Register<WinLevelPartyUiViewActionsService, IWinLevelPartyUiViewActionsService>(
        "WinLevelPartyUiViewActionsService");
    registry.Register<InGameSettingsButton>("InGameSettingsButton");
}

} // namespace quillmoor
