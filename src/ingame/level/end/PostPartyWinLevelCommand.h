#pragma once

#include "commands/CommandImmediate.h"
#include "engine/injection/Container.h"
#include "ingame/board/explosions/IExplosionsDataProvider.h"
#include "ingame/level/ILevelDataProvider.h"
#include "ingame/level/popups/IInGamePopupListeners.h"
#include "ingame/level/state/IInGameStateProvider.h"
#include "master/playerdata/economy/WinLevelRewardProviderService.h"
#include "master/playerdata/userstate/LifeUserState.h"
#include "master/shell/popups/IPopupsService.h"

namespace quillmoor {

/// The end of a won level, once its party is over: a life back, the level finished, and the win popup
/// with the coins that the difficulty and the exploded elements earn.
class PostPartyWinLevelCommand final
    : public Marrowfield::Commands::CommandImmediate<PostPartyWinLevelCommand> {
public:
    explicit PostPartyWinLevelCommand(quill::Injector& in)
        : _reward(in), _explosions(in), _winListener(in), _level(in), _popups(in), _life(in), _state(in) {}

    void Execute() override;

private:
    quill::Injected<IWinLevelRewardProviderService> _reward;
    quill::Injected<IExplosionsDataProvider> _explosions;
    quill::Injected<IWinLevelPopupListener> _winListener;
    quill::Injected<ILevelDataProvider> _level;
    quill::Injected<IPopupsService> _popups;
    quill::Injected<LifeUserState> _life;
    quill::Injected<IInGameStateActionsService> _state;
};

} // namespace quillmoor
