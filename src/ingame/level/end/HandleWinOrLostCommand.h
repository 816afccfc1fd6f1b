#pragma once

#include "commands/CommandImmediate.h"
#include "core/LostTrigger.h"
#include "engine/injection/Container.h"
#include "engine/tasks/Task.h"
#include "ingame/board/cells/ICellsDataProvider.h"
#include "ingame/board/explosions/IExplosionsDataProvider.h"
#include "ingame/board/gravity/ICollectableLeafsActionsService.h"
#include "ingame/level/ILevelDataProvider.h"
#include "ingame/level/end/LostLevelCommand.h"
#include "ingame/level/end/PrePartyWinLevelCommand.h"
#include "ingame/level/moves/IMovesCounter.h"
#include "ingame/level/state/IInGameStateProvider.h"

#include <memory>

namespace quillmoor {

/// Asked after every move and boost: starts the win when every mission element is reached, else the
/// loss when the moves have run out or a bubble rests in the shooter's area. A level that has already
/// ended is left alone, and a test asked during a pause waits until the pause is over.
class HandleWinOrLostCommand final : public Marrowfield::Commands::CommandImmediate<HandleWinOrLostCommand>,
                                     public std::enable_shared_from_this<HandleWinOrLostCommand> {
public:
    explicit HandleWinOrLostCommand(quill::Injector& in)
        : _scope(in.Scope()), _level(in), _moves(in), _cells(in), _explosions(in), _leafs(in), _state(in),
          _prePartyWin(in), _lostLevel(in) {}

    void Execute() override;

    /// Every mission element reached, by the counters as they stand; a mission without elements is won.
    bool IsLevelWon() const;
    LostTrigger FindLostTrigger() const;

private:
    static quill::Task<> TestAfterPauseAsync(std::shared_ptr<HandleWinOrLostCommand> self);
    void Test();

    quill::TaskScope& _scope;
    quill::Injected<ILevelDataProvider> _level;
    quill::Injected<IMovesCounter> _moves;
    quill::Injected<ICellsDataProvider> _cells;
    quill::Injected<IExplosionsDataProvider> _explosions;
    quill::Injected<ICollectableLeafsDataProvider> _leafs;
    quill::Injected<IInGameStateProvider> _state;
    quill::Injected<PrePartyWinLevelCommand::Factory> _prePartyWin;
    quill::Injected<LostLevelCommand::Factory> _lostLevel;
};

} // namespace quillmoor
