/*
 * Connects the power bar's classes to the interfaces other code asks for. Services go into the
 * injection container, while scene components go into a registry keyed by name, since they are
 * built for nodes from content.
 */
#include "ingame/shooting/powerbar/PowerBarInstaller.h"

#include "engine/content/ContentStore.h"
#include "engine/content/Record.h"
#include "engine/injection/Container.h"
#include "engine/scene/ComponentRegistry.h"
#include "ingame/shooting/powerbar/PcAvatarManager.h"
#include "ingame/shooting/powerbar/PcPowerUpActionsService.h"
#include "ingame/shooting/powerbar/PcPowerUpDataService.h"
#include "ingame/shooting/powerbar/PcPowerUpEffectsViewManager.h"
#include "ingame/shooting/powerbar/PcPowerUpRewardService.h"
#include "ingame/shooting/powerbar/PowerUpProgressViewManager.h"
#include "ingame/shooting/powerbar/ShooterPowerUpAnimationManager.h"

namespace quillmoor {

void InstallPowerBar(quill::Container& container) {
    container.Bind<PcPowerUpActionsService, IPcPowerUpActionsService>();
    // Bound under two interfaces, so that the total written through the setter is the one read
    // through the provider.
    container.Bind<PcPowerUpDataService, IPcPowerUpDataProvider, IPcPowerUpDataSetter>();
    container.Bind<PcPowerUpRewardService, IPcPowerUpRewardService>();
}

// The strings are keys that content refers to, so renaming a class must leave its string as it is.
void RegisterPowerBarComponents(quill::ComponentRegistry& registry) {
    registry.Register<PowerUpProgressViewManager, IPowerUpProgressViewManager>("PowerUpProgressViewManager");
    registry.Register<PcPowerUpEffectsViewManager, IPcPowerUpEffectsViewManager>(
        "PcPowerUpEffectsViewManager");
    registry.Register<ShooterPowerUpAnimationManager, IShooterPowerUpAnimationManager>(
        "ShooterPowerUpAnimationManager");
    registry.Register<PcAvatarManager, IPcAvatarManager>("PcAvatarManager");
    // Registered without an interface, so it is reached by its concrete type.
    registry.Register<PcAvatarView>("PcAvatarView");
}

} // namespace quillmoor
