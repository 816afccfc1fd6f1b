#pragma once

#include "commands/CommandAsync.h"
#include "engine/core/Log.h"
#include "ingame/boosts/IInGameBoostsDataProvider.h"
#include "ingame/boosts/IInGameBoostsViews.h"
#include "ingame/level/end/HandleWinOrLostCommand.h"
#include "ingame/level/end/IInGameAnalyticsService.h"
#include "ingame/level/moves/HandleBoardChainReactionCommandAsync.h"
#include "master/playerdata/userstate/InventoryUserState.h"

namespace quillmoor {

/// The way every boost is used: the screen dims, the player picks a target (or turns the boost down,
/// which costs nothing), one boost leaves the stock, the boost acts with the shooter held, and the
/// board then settles and the level's end is looked at. A boost counts no move.
class ActivateInGameBoostCommandAsyncBase : public Commands::CommandAsyncBase {
public:
    explicit ActivateInGameBoostCommandAsyncBase(quill::Injector& in)
        : CommandAsyncBase(in), _analytics(in), _winOrLost(in), _boostsActions(in), _chainReaction(in),
          _preActivation(in), _bar(in), _inventory(in), _boosts(in), _log(in) {}

    quill::Task<> ExecuteAsync() final;
    virtual InGameBoostType BoostType() const = 0;

protected:
    /// What the boost does to the board once its target is known.
    virtual quill::Task<> ActivateBoost(BoardIndex target) = 0;
    /// A boost that cannot act now turns itself down after the target is picked; the stock is untouched.
    virtual bool RefusesActivation() const { return false; }

private:
    void TakeOneFromStock();

    quill::Injected<IInGameAnalyticsService> _analytics;
    quill::Injected<HandleWinOrLostCommand::Factory> _winOrLost;
    quill::Injected<IInGameBoostsActionsService> _boostsActions;
    quill::Injected<HandleBoardChainReactionCommandAsync::Factory> _chainReaction;
    quill::Injected<IPreBoostActivationViewManager> _preActivation;
    quill::Injected<IInGameBoostsBarViewManager> _bar;
    quill::Injected<InventoryUserState> _inventory;
    quill::Injected<IInGameBoostsDataProvider> _boosts;
    quill::Injected<quill::Log> _log;
};

/// The base of the boost command `T`, which names itself; `Factory` makes one per use.
template <class T>
class ActivateInGameBoostCommandAsync : public ActivateInGameBoostCommandAsyncBase {
public:
    using ActivateInGameBoostCommandAsyncBase::ActivateInGameBoostCommandAsyncBase;
    using Factory = Commands::CommandFactory<T>;
};

} // namespace quillmoor
