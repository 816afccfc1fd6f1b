#pragma once

#include "commands/CommandImmediate.h"
#include "engine/core/Log.h"
#include "ingame/boosts/ActivateInGameBoostCommands.h"
#include "ingame/boosts/IInGameBoostsDataProvider.h"
#include "ingame/level/moves/IUserMovesDataProvider.h"
#include "ingame/level/popups/InGameSkuPurchasePopupListener.h"
#include "master/playerdata/economy/ICoinsStoreService.h"
#include "master/playerdata/economy/UserInventoryDataService.h"
#include "master/shell/popups/IPopupsService.h"

namespace quillmoor {

/// Opens the offer of the in-game bundle of a boost the player has run out of.
class HandleOutOfBoostClickedCommand final
    : public Marrowfield::Commands::CommandImmediate<HandleOutOfBoostClickedCommand> {
public:
    explicit HandleOutOfBoostClickedCommand(quill::Injector& in)
        : _boosts(in), _inventory(in), _coinsStore(in), _popups(in), _listener(in) {}

    HandleOutOfBoostClickedCommand& SetBoostId(InGameBoostType boost) {
        _boost = boost;
        return *this;
    }

    void Execute() override;

private:
    InGameBoostType _boost = InGameBoostType::NONE;
    quill::Injected<IInGameBoostsDataProvider> _boosts;
    quill::Injected<IUserInventoryDataProvider> _inventory;
    quill::Injected<ICoinsStoreService> _coinsStore;
    quill::Injected<IPopupsService> _popups;
    quill::Injected<IInGameSkuPurchasePopupListener> _listener;
};

/// A tap on an unlocked boost: with stock it starts the boost, without it offers to buy more. Taps are
/// ignored while the board is busy (a shot, its move, the chain reaction or another boost), so two
/// boosts never act at once and none acts under a flying shot.
class HandleInGameBoostButtonClicked final
    : public Marrowfield::Commands::CommandImmediate<HandleInGameBoostButtonClicked> {
public:
    explicit HandleInGameBoostButtonClicked(quill::Injector& in)
        : _moves(in), _shooter(in), _boosts(in), _fillPowerUp(in), _line(in), _column(in), _removeCell(in),
          _outOfBoost(in), _log(in) {}

    HandleInGameBoostButtonClicked& SetBoostType(InGameBoostType boost) {
        _boost = boost;
        return *this;
    }

    void Execute() override;

private:
    bool IsBoardBusy() const;
    void Activate();

    InGameBoostType _boost = InGameBoostType::NONE;
    quill::Injected<IUserMovesDataProvider> _moves;
    quill::Injected<IUserShooterManager> _shooter;
    quill::Injected<IInGameBoostsDataProvider> _boosts;
    quill::Injected<ActivateInGameFillPowerUpBoostCommandAsync::Factory> _fillPowerUp;
    quill::Injected<ActivateInGameLineBoostCommandAsync::Factory> _line;
    quill::Injected<ActivateInGameColumnBoostCommandAsync::Factory> _column;
    quill::Injected<ActivateInGameRemoveCellBoostCommandAsync::Factory> _removeCell;
    quill::Injected<HandleOutOfBoostClickedCommand::Factory> _outOfBoost;
    quill::Injected<quill::Log> _log;
};

} // namespace quillmoor
