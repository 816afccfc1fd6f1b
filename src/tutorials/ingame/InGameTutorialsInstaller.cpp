/*
 * Makes the in-game tutorials available for injection in two separate steps, one for their
 * settings records and one for their commands. The two belong together: tutorial commands such as
 * the power-up one take `InGameTutorialViewSettings` from the container, so binding commands alone
 * leaves that dependency unmet.
 */
#include "tutorials/ingame/InGameTutorialsInstaller.h"

#include "commands/CommandBinderExtensions.h"
#include "core/SettingsRecordBinding.h"
#include "tutorials/ingame/FtPowerUpBubbleCommandAsync.h"
#include "tutorials/ingame/PlayTutorialByLevelStartedCommandAsync.h"
#include "tutorials/ingame/PlayTutorialsAfterMoveFinishedCommandAsync.h"

namespace quillmoor {

void InstallInGameTutorialSettings(quill::Container& container) {
    BindSettingsRecord<InGameTutorialViewSettings>(container, "InGameTutorialViewSettings");
    BindSettingsRecord<InGameTutorialSettings>(container, "InGameTutorialSettings");
}

// Several commands bound here, such as `FtTargetMissionTutorialCommandAsync`, have no include of
// their own above and arrive through the dispatchers' headers, so trimming includes there can
// break this function.
void InstallInGameTutorialCommands(quill::Container& container) {
    using Async = Commands::CommandAsyncBinderExtensions;
    Async::BindCommand<PlayTutorialByLevelStartedCommandAsync>(container);
    Async::BindCommand<PlayTapDragSwitchTutorialCommandAsync>(container);
    Async::BindCommand<PlayMissionAndMovesTutorialCommandAsync>(container);
    Async::BindCommand<FtTargetMissionTutorialCommandAsync>(container);
    Async::BindCommand<PlayPcFtTutorialCommandAsync>(container);
    Async::BindCommand<FtPowerUpBubbleCommandAsync>(container);
    Async::BindCommand<PlayBombsCreationTutorialCommandAsync>(container);
    Async::BindCommand<PlayBombsExplosionsTutorialCommandAsync>(container);
    Async::BindCommand<PlayTutorialsAfterMoveFinishedCommandAsync>(container);
    // Bound through the same async extensions as the others, although its name lacks the `Async`
    // ending.
    Async::BindCommand<PlaySwitchBubbleTutorialCommand>(container);
    Async::BindCommand<PlayBoostFtTutorialCommandAsync>(container);
    Async::BindCommand<PlayLeafsMissionFtCommandAsync>(container);
}

} // namespace quillmoor
