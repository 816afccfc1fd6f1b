/*
 * Ties each popup listener of the level to the interface that the rest of the scene asks for, so
 * callers never name the concrete class. Some listeners depend on others bound here: the lost
 * popup opens the start popup with its listener, and the pause popup does the same with the quit
 * confirmation. The coins purchase is bound as a command, which the start, lost and bundle
 * listeners create through its factory.
 */
#include "ingame/level/popups/InGamePopupsInstaller.h"

#include "commands/CommandBinderExtensions.h"
#include "engine/injection/Container.h"
#include "engine/scene/ComponentRegistry.h"
#include "ingame/level/popups/InGameCoinsPurchaseCommand.h"
#include "ingame/level/popups/InGameSkuPurchasePopupListener.h"
#include "ingame/level/popups/InGameStartLevelPopupListener.h"
#include "ingame/level/popups/LostLevelPopupListener.h"
#include "ingame/level/popups/PauseLevelPopupListener.h"
#include "ingame/level/popups/QuitLevelConfirmationPopupListener.h"
#include "ingame/level/popups/TutorialPopupListeners.h"
#include "ingame/level/popups/WinLevelPopupListener.h"

namespace quillmoor {

void InstallInGamePopupListeners(quill::Container& container) {
    // In each pair the concrete class comes first and the interface it is resolved by second. A
    // new popup listener needs its own pair here.
    container.Bind<InGameStartLevelPopupListener, IInGameStartLevelPopupListener>();
    container.Bind<LostLevelPopupListener, ILostLevelPopupListener>();
    container.Bind<PauseLevelPopupListener, IPauseLevelPopupListener>();
    container.Bind<WinLevelPopupListener, IWinLevelPopupListener>();
    container.Bind<QuitLevelConfirmationPopupListener, IQuitLevelConfirmationPopupListener>();
    container.Bind<InGameSkuPurchasePopupListener, IInGameSkuPurchasePopupListener>();
    // The five tutorial listeners are instances of one template, told apart only by their
    // interface argument, so each is still a distinct type to bind.
    container.Bind<DragTutorialPopupListener, IDragTutorialPopupListener>();
    container.Bind<PcFtTutorialPopupListener, IPcFtTutorialPopupListener>();
    container.Bind<BombsCreationTutorialPopupListener, IBombsCreationTutorialPopupListener>();
    container.Bind<InGameBoostFtTutorialPopupListener, IInGameBoostFtTutorialPopupListener>();
    container.Bind<LeafsMissionFtTutorialPopupListener, ILeafsMissionFtTutorialPopupListener>();
    Commands::CommandBinderExtensions::BindCommandWithImmediateResult<CoinsPurchaseErrorType,
                                                                      InGameCoinsPurchaseCommand>(container);
}

void RegisterInGamePopupsComponents(quill::ComponentRegistry&) {}

} // namespace quillmoor
