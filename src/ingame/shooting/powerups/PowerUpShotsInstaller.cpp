/*
 * Tells the container which class answers for each interface of the power characters' shots, and
 * the component registry which class stands behind a scene component's name. The two functions
 * fill different registries and do not call each other. The swap hint is split between them: its
 * service is bound in the container, its view is registered as a component, and the service
 * reaches the view through ISwitchBubbleArrowsViewManager.
 */
#include "ingame/shooting/powerups/PowerUpShotsInstaller.h"

#include "engine/injection/Container.h"
#include "engine/scene/ComponentRegistry.h"
#include "ingame/shooting/powerups/ColorDestroyerPcBehaviour.h"
#include "ingame/shooting/powerups/ExplosionCandidateBubblesIndicationsService.h"
#include "ingame/shooting/powerups/FirePcBehaviour.h"
#include "ingame/shooting/powerups/MissilePcBehaviour.h"
#include "ingame/shooting/powerups/PowerUpBubblesCalculationService.h"
#include "ingame/shooting/powerups/PowerUpShotEffects.h"
#include "ingame/shooting/powerups/SwitchBubbleArrowsActionService.h"
#include "ingame/shooting/powerups/SwitchBubbleArrowsViewManager.h"
#include "ingame/shooting/powerups/UserShooterActionsService.h"

namespace quillmoor {

void InstallPowerUpShots(quill::Container& container) {
    container.Bind<UserShooterActionsService, IUserShooterActionsService>();
    container.Bind<SwitchBubbleArrowsActionService, ISwitchBubbleArrowsActionService>();
    container
        .Bind<ExplosionCandidateBubblesIndicationsService, IExplosionCandidateBubblesIndicationsService>();
    container.Bind<PowerUpBubblesCalculationService, IPowerUpBubblesCalculationService>();
    // Bound with no interface, so its users ask for the concrete class.
    container.Bind<PowerUpShotEffects>();
    // A level asks for its power character's behaviour once; each request gets a fresh one.
    container.BindTransient<ColorDestroyerPcBehaviour>();
    container.BindTransient<FirePcBehaviour>();
    container.BindTransient<MissilePcBehaviour>();
}

void RegisterPowerUpShotsComponents(quill::ComponentRegistry& registry) {
    registry.Register<SwitchBubbleArrowsViewManager, ISwitchBubbleArrowsViewManager>(
        "SwitchBubbleArrowsViewManager");
}

} // namespace quillmoor
