/*
 * Connects the boosts feature to the game in two separate steps. One function binds services and
 * commands in a container, the other registers scene components by name. The two meet through
 * interfaces: the reward command, for example, is bound here and reaches the bar component as
 * `IInGameBoostsBarViewManager`.
 */
#include "ingame/boosts/InGameBoostsInstaller.h"

#include "commands/CommandBinderExtensions.h"
#include "engine/injection/Container.h"
#include "engine/scene/ComponentRegistry.h"
#include "ingame/boosts/ActivateInGameBoostCommands.h"
#include "ingame/boosts/BoostAnimationViewManagers.h"
#include "ingame/boosts/HandleInGameBoostButtonClicked.h"
#include "ingame/boosts/InGameBoostButtonView.h"
#include "ingame/boosts/InGameBoostsBarViewManager.h"
#include "ingame/boosts/InGameBoostsDataService.h"
#include "ingame/boosts/PlayRewardInGameBoostCommandAsync.h"
#include "ingame/boosts/PreBoostActivationViewManager.h"

namespace quillmoor {

void InstallInGameBoosts(quill::Container& container) {
    using Immediate = Commands::CommandBinderExtensions;
    using Async = Commands::CommandAsyncBinderExtensions;
    // Both interfaces are bound in one call because they must lead to the same service: the action
    // flag written through the setter is the one read through the provider.
    container.Bind<InGameBoostsDataService, IInGameBoostsDataProvider, IInGameBoostsDataSetter>();
    container.Bind<InGameBoostsActionsService, IInGameBoostsActionsService>();
    // The two click handlers are bound as immediate commands, the activations below as
    // asynchronous ones. A new boost needs its own activation command here as well as a row in the
    // data service's table.
    Immediate::BindCommandImmediate<HandleInGameBoostButtonClicked>(container);
    Immediate::BindCommandImmediate<HandleOutOfBoostClickedCommand>(container);
    Async::BindCommand<ActivateInGameFillPowerUpBoostCommandAsync>(container);
    Async::BindCommand<ActivateInGameLineBoostCommandAsync>(container);
    Async::BindCommand<ActivateInGameColumnBoostCommandAsync>(container);
    Async::BindCommand<ActivateInGameRemoveCellBoostCommandAsync>(container);
    // Bought boosts fly to their buttons through it; so will the boosts that first-time tutorials grant.
    Async::BindCommand<PlayRewardInGameBoostCommandAsync>(container);
}

void RegisterInGameBoostsComponents(quill::ComponentRegistry& registry) {
    // The string is the name content uses for the component, so a change here needs the same
    // change there.
    registry.Register<InGameBoostsBarViewManager, IInGameBoostsBarViewManager>("InGameBoostsBarViewManager");
    // Registered without an interface, since the bar fetches the buttons from their nodes by
    // concrete type.
    registry.Register<InGameBoostButtonView>("InGameBoostButtonView");
    registry.Register<PreBoostActivationViewManager, IPreBoostActivationViewManager>(
        "PreBoostActivationViewManager");
    // The hints are a component of their own, which the dimmed screen receives by injection.
    registry.Register<PreBoostActivationTextsViewManager, IPreBoostActivationTextsViewManager>(
        "PreBoostActivationTextsViewManager");
    registry.Register<RemoveLineBoostViewManager, IRemoveLineBoostViewManager>("RemoveLineBoostViewManager");
    registry.Register<RemoveColumnBoostViewManager, IRemoveColumnBoostViewManager>(
        "RemoveColumnBoostViewManager");
    registry.Register<RemoveCellBoostViewManager, IRemoveCellBoostViewManager>("RemoveCellBoostViewManager");
    registry.Register<FillPowerUpBoostViewManager, IFillPowerUpBoostViewManager>(
        "FillPowerUpBoostViewManager");
}

} // namespace quillmoor
