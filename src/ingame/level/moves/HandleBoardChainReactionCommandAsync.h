#pragma once

#include "commands/CommandAsync.h"
#include "engine/core/Time.h"
#include "ingame/board/cells/ICellsActionsService.h"
#include "ingame/board/explosions/IExplosionsActionsService.h"
#include "ingame/board/generators/IFallingBubblesPredictionService.h"
#include "ingame/board/gravity/IFallingBubblesActionsService.h"
#include "ingame/board/gravity/ISettledBoardService.h"
#include "ingame/board/gravity/ISpawnBubblesActionsService.h"
#include "ingame/level/moves/IUserMovesDataProvider.h"
#include "ingame/level/state/IInGameStateProvider.h"
#include "ingame/shooting/IShotCalculationService.h"

namespace quillmoor {

/// The per-frame board loop: lets the board fall, refill and explode until it has stayed settled for
/// more than 100 ms or the level has finished. Moves, boosts and the end-level party run it.
class HandleBoardChainReactionCommandAsync final
    : public Commands::CommandAsync<HandleBoardChainReactionCommandAsync> {
public:
    static constexpr int SETTLED_BOARD_DURATION_TO_STOP_CHAIN_REACTION_MS = 100;

    explicit HandleBoardChainReactionCommandAsync(quill::Injector& in)
        : CommandAsync(in), _userMoves(in), _falling(in), _cells(in), _spawn(in), _explosions(in),
          _settled(in), _state(in), _prediction(in), _shots(in), _time(in) {}

    quill::Task<> ExecuteAsync() override;

private:
    quill::Task<> RunLoop();
    void RunBoardStep();

    quill::Injected<IUserMovesActionsService> _userMoves;
    quill::Injected<IFallingBubblesActionsService> _falling;
    quill::Injected<ICellsActionsService> _cells;
    quill::Injected<ISpawnBubblesActionsService> _spawn;
    quill::Injected<IExplosionsActionsService> _explosions;
    quill::Injected<ISettledBoardService> _settled;
    quill::Injected<IInGameStateProvider> _state;
    quill::Injected<IFallingBubblesPredictionService> _prediction;
    quill::Injected<IShotCalculationService> _shots;
    quill::Injected<quill::Time> _time;
};

} // namespace quillmoor
