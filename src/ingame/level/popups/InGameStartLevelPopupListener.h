#pragma once

#include "engine/core/Log.h"
#include "ingame/level/popups/IInGamePopupListeners.h"
#include "ingame/level/popups/InGameCoinsPurchaseCommand.h"
#include "master/playerdata/userstate/LifeUserState.h"
#include "master/playerdata/userstate/TutorialUserState.h"
#include "master/shell/popups/IPopupsService.h"
#include "master/shell/scenes/IScenesLoadManager.h"
#include "master/shell/upperbars/IUpperBarsManager.h"

namespace quillmoor {

/// The start-level popup of a new attempt, opened from the lost popup: plays the level again, leaves for
/// the main screen, or refills the lives for coins.
class InGameStartLevelPopupListener final : public IInGameStartLevelPopupListener {
public:
    explicit InGameStartLevelPopupListener(quill::Injector& in)
        : _popups(in), _scenes(in), _upperBars(in), _purchase(in), _life(in), _tutorials(in), _log(in) {}

    void OnPopupOpen() override;
    void OnStartClick() override;
    void OnExitClick() override;
    void OnRefillLivesClick() override;

private:
    quill::Injected<IPopupsService> _popups;
    quill::Injected<IScenesLoadManager> _scenes;
    quill::Injected<IUpperBarsManager> _upperBars;
    quill::Injected<InGameCoinsPurchaseCommand::Factory> _purchase;
    quill::Injected<LifeUserState> _life;
    quill::Injected<TutorialUserState> _tutorials;
    quill::Injected<quill::Log> _log;
};

} // namespace quillmoor
