/*
 * Declares the service that decides which bubbles explode and carries the explosions out. The void
 * and bool members do their work synchronously, marking bubbles and spreading chains before they
 * return, while the members returning tasks play animations and empty the cells afterwards. A
 * caller that sees true from TryExplodeBubbleInIndex therefore knows that the explosion has begun,
 * not that the cell is free.
 */
#pragma once

#include "engine/core/Log.h"
#include "engine/injection/Container.h"
#include "engine/tasks/TaskScope.h"
#include "ingame/board/bubbles/IBubblesFactory.h"
#include "ingame/board/cells/ICellsActionsService.h"
#include "ingame/board/cells/ICellsDataProvider.h"
#include "ingame/board/explosions/IBombsCreatorActionsService.h"
#include "ingame/board/explosions/IExplosionsActionsService.h"
#include "ingame/board/explosions/IExplosionsDataProvider.h"
#include "ingame/board/explosions/IExplosionsFinder.h"
#include "ingame/board/gravity/BoardGravitySettings.h"
#include "ingame/board/missionflights/IBoardToMissionA2BService.h"
#include "ingame/level/moves/IMovesCounter.h"
#include "ingame/level/moves/IUserMovesDataProvider.h"

namespace quillmoor {

class NormalBubbleView;
class MissionTargetBubbleView;
class PowerUpBubbleViewBase;
class BombBubbleViewBase;

/// Explodes what the board's checks find and whatever else asks it to, sets off the chains between
/// neighbouring bombs and key bubbles, and keeps the level's explosion statistics.
///
/// The explosion sequences run in this service's own scope: nobody awaits them, and a failure in one
/// is only logged.
class ExplosionsActionsService final : public IExplosionsActionsService {
public:
    explicit ExplosionsActionsService(quill::Injector& in);

    // Raised with a whole match group or bomb area before its cells explode. A bomb's list is raw,
    // so it may name cells without a bubble.
    quill::Event<void(const std::vector<BoardIndex>&)>& OnMatchOrBombExploded() override {
        return _onMatchOrBombExploded;
    }
    // Raised once for each bubble that starts to explode, while its sequence may still be running.
    quill::Event<void(BubbleStateData&)>& OnExplosion() override { return _onExplosion; }
    // Has to be called between moves, or the shot's neighbours are checked for one move only.
    void ResetDataOnMoveFinished() override { _shouldCheckUserBubbleSensitiveNeighbors = true; }
    void CheckForExplosions() override;
    void AddIndexToCheck(BoardIndex index) override;
    bool TryExplodeBubbleInIndex(IndexExplosionData explosionData) override;
    void AddToExplosionsCounter(int amountToAdd) override;
    void ExplodeCenterStuckBubbles() override;

private:
    void ExplodeMatchGroup(std::vector<BoardIndex> group);
    void CheckUserBubbleSensitiveNeighbors();
    void ExplodeSensitiveNeighbors(BoardIndex index, ExplosionTrigger trigger);
    void ExplodeBombArea(BombBubbleViewBase& bomb, BoardIndex index);
    void UpdateCounters();
    void CountExplodedBubble(const BubbleStateData& bubble);
    BoardIndex CellUnder(glm::vec3 position) const;
    void ReturnToPool(BubbleViewBase& bubble);
    void EndRide(BubbleStateData& rider);

    // The sequences hold plain pointers to views they do not own, and take the explosion data by
    // value so that it lives in the coroutine.
    quill::Task<> PowerUpExplosionAsync(PowerUpBubbleViewBase* bubble, IndexExplosionData data);
    quill::Task<> NormalExplosionAsync(NormalBubbleView* bubble, IndexExplosionData data);
    quill::Task<> GatherIntoBombAsync(NormalBubbleView* bubble, IndexExplosionData data);
    quill::Task<> TurnIntoBombAsync(NormalBubbleView* bubble, IndexExplosionData data);
    quill::Task<> KeyExplosionAsync(MissionTargetBubbleView* bubble, IndexExplosionData data);
    // Defined in the source file, so it can be instantiated only there.
    template <class TView>
    quill::Task<> PlainExplosionAsync(TView* bubble, ExplosionTrigger trigger);
    quill::Task<> BombExplosionAsync(BombBubbleViewBase* bomb);

    quill::Injected<ICellsDataProvider> _cells;
    quill::Injected<ICellsActionsService> _cellsActions;
    quill::Injected<IBubblesFactory> _bubblesFactory;
    quill::Injected<IBubblesLifeCycleManager> _lifeCycles;
    quill::Injected<IExplosionsFinder> _finder;
    quill::Injected<IBombsCreatorActionsService> _bombsCreator;
    quill::Injected<IMovesCounter> _movesCounter;
    quill::Injected<IUserMovesDataProvider> _moves;
    // The setter side of the data service: it hands out the queue and the map by reference, and
    // this class changes them in place.
    quill::Injected<IExplosionsDataSetter> _data;
    quill::Injected<IBoardToMissionA2BService> _missionFlights;
    quill::Injected<BoardGravitySettings> _gravitySettings;
    quill::Injected<quill::Log> _log;

    // The move that the current count belongs to; a different number from the moves counter
    // restarts the count.
    int _countExplosionInMoveNumber = 1;
    // True while the current move's shot may still set off its sensitive neighbours.
    bool _shouldCheckUserBubbleSensitiveNeighbors = true;
    quill::Event<void(const std::vector<BoardIndex>&)> _onMatchOrBombExploded;
    quill::Event<void(BubbleStateData&)> _onExplosion;
    /// Last, so that the running sequences end before anything they use.
    quill::TaskScope _sequences;
};

} // namespace quillmoor
