#pragma once

#include "engine/core/Log.h"
#include "ingame/board/explosions/IExplosionsActionsService.h"
#include "ingame/level/hud/IRemainingMovesViewManager.h"
#include "ingame/level/moves/IMovesCounter.h"
#include "ingame/level/popups/IInGamePopupListeners.h"
#include "ingame/level/popups/InGameCoinsPurchaseCommand.h"
#include "ingame/level/state/IInGameStateProvider.h"
#include "master/shell/popups/IPopupsService.h"
#include "master/shell/upperbars/IUpperBarsManager.h"

namespace quillmoor {

/// The lost popup in a level: play the level again from its start popup, or pay to keep playing
/// (five more moves when they ran out, or the stuck bubble blown away).
class LostLevelPopupListener final : public ILostLevelPopupListener {
public:
    /// Moves one purchase of extra moves adds.
    static constexpr int EXTRA_MOVES_AMOUNT = 5;

    explicit LostLevelPopupListener(quill::Injector& in)
        : _remainingMovesView(in), _purchase(in), _state(in), _upperBars(in), _moves(in), _popups(in),
          _explosions(in), _startLevelListener(in), _log(in) {}

    void OnExitClick() override;
    void OnPopupOpen() override { _upperBars->ToggleBars(true); }
    void OnKeepPLayClick() override;

private:
    CoinsPurchaseErrorType Buy(GameCoinsPurchaseType type);
    /// Closes the popup after a bought offer and puts the level back into play.
    void ResumeAfterPurchase();

    quill::Injected<IRemainingMovesViewManager> _remainingMovesView;
    quill::Injected<InGameCoinsPurchaseCommand::Factory> _purchase;
    quill::Injected<IInGameStateActionsService> _state;
    quill::Injected<IUpperBarsManager> _upperBars;
    quill::Injected<IMovesCounter> _moves;
    quill::Injected<IPopupsService> _popups;
    quill::Injected<IExplosionsActionsService> _explosions;
    quill::Injected<IInGameStartLevelPopupListener> _startLevelListener;
    quill::Injected<quill::Log> _log;
};

} // namespace quillmoor
