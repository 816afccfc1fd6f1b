/*
 * Wires the shooter into the engine in two parts: services, the input command and the tint
 * settings go into a container, while the scene components go into a registry that knows them by
 * name.
 */
#include "ingame/shooting/ShooterInstaller.h"

#include "commands/CommandBinderExtensions.h"
#include "core/SettingsRecordBinding.h"
#include "engine/content/ContentStore.h"
#include "engine/content/Record.h"
#include "engine/injection/Container.h"
#include "engine/scene/ComponentRegistry.h"
#include "ingame/shooting/BubblesColorsViewSettings.h"
#include "ingame/shooting/PcShootingBehavioursProvider.h"
#include "ingame/shooting/ShooterTouchInput.h"
#include "ingame/shooting/ShotDirectionValidationService.h"
#include "ingame/shooting/UpdateUserInputsActivationCommand.h"
#include "ingame/shooting/UserShooterManager.h"

#include <memory>
#include <string>

namespace quillmoor {

void InstallShooter(quill::Container& container) {
    container.Bind<ShotDirectionValidationService, IShotDirectionValidationService>();
    container.Bind<PcShootingBehavioursProvider, IPcShootingBehavioursProvider>();
    Commands::CommandBinderExtensions::BindCommandImmediate<UpdateUserInputsActivationCommand>(container);
    // The string names the settings record, so it has to stay in step with the content.
    BindSettingsRecord<BubblesColorsViewSettings>(container, "BubblesColorsViewSettings");
}

void RegisterShooterComponents(quill::ComponentRegistry& registry) {
    // Registered under its interface as well, which lets other code depend on IUserShooterManager
    // alone; the touch input is registered without one.
    registry.Register<UserShooterManager, IUserShooterManager>("UserShooterManager");
    registry.Register<ShooterTouchInput>("ShooterTouchInput");
}

} // namespace quillmoor
