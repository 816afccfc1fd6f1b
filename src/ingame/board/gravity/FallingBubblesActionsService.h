#pragma once

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/injection/Container.h"
#include "ingame/board/gravity/IFallingBubblesActionsService.h"

#include <boost/describe/enum.hpp>
#include <cstdint>
#include <deque>
#include <glm/vec3.hpp>
#include <vector>

namespace quillmoor {

class BubbleViewBase;
class IBoardCalculationsService;
class ICellsActionsService;
class ICellsDataProvider;
class IExplosionsActionsService;
class ISettledBoardService;
class IUserMovesDataProvider;
class InGameCellStateBase;
struct BoardGravitySettings;
struct BubbleStateData;

/// The answer of one cell in the search for a bubble to send into an empty cell.
enum class CellCheckerResult : std::int32_t { FOUND = 0, NOT_FOUND = 1, STUCK = 2 };
BOOST_DESCRIBE_ENUM(CellCheckerResult, FOUND, NOT_FOUND, STUCK)

/// The board's gravity: each chain-reaction frame it finds a bubble for every empty cell it can fill,
/// moves the falling bubbles with a growing speed and hands each arrival to the explosion check.
class FallingBubblesActionsService final : public IFallingBubblesActionsService,
                                           public quill::IInitializable,
                                           public quill::IDisposable {
public:
    explicit FallingBubblesActionsService(quill::Injector& in);

    /// Follows the explosions from now on: an exploding bubble stops and lets its riders go.
    void Initialize() override;
    void Dispose() override;

    void CalculateBubblesMovementTarget() override;
    void ApplyBubblesMovement() override;
    void StopBubbleFromMove(BubbleViewBase& bubble) override;
    void HandleNewSpawnBubble(BubbleViewBase& bubble, BoardIndex spawnIndex) override;
    void SetAllMovingBubblesTargetToClosestCell() override;
    void StickUserMoveBubble(BubbleViewBase& bubble) override;

private:
    // Targeting
    void SearchBubbleFor(InGameCellStateBase& target);
    CellCheckerResult CheckCell(BoardIndex source, const InGameCellStateBase& target, bool& gaveBubble);
    bool MayRedirect(const InGameCellStateBase& provider, BoardIndex candidate) const;
    void Redirect(const InGameCellStateBase& provider, const InGameCellStateBase& target);
    void RequeueCell(InGameCellStateBase& cell);
    void SetMovingTarget(BubbleViewBase& bubble, BoardIndex target);
    void Stop(BubbleViewBase& bubble);

    // Movement
    void Advance(BubbleViewBase& bubble);
    void UpdateSpeed(BubbleStateData& state) const;
    bool IsInMovingList(const BubbleViewBase& bubble) const;

    // Riding
    BubbleStateData* FindContra(const BubbleViewBase& bubble) const;
    void StartRide(BubbleViewBase& rider, BubbleStateData& contra);
    void OnContraMoved(BubbleViewBase& rider, const BubbleStateData& contra, bool testCanRide);
    void OnContraGotTarget(BubbleViewBase& rider, const BubbleStateData& contra);
    bool CanRide(const BubbleViewBase& rider, BoardIndex cell) const;
    void EndRide(BubbleViewBase& rider);
    void ReleaseRiders(BubbleStateData& contra);

    void OnExplosion(BubbleStateData& state);
    BoardIndex CellUnder(glm::vec3 position) const;
    glm::vec3 CellCenter(BoardIndex index) const;

    quill::Injected<ICellsDataProvider> _cells;
    quill::Injected<ICellsActionsService> _cellsActions;
    quill::Injected<IUserMovesDataProvider> _moves;
    quill::Injected<BoardGravitySettings> _settings;
    quill::Injected<IExplosionsActionsService> _explosions;
    quill::Injected<ISettledBoardService> _settledBoard;
    quill::Injected<IBoardCalculationsService> _calculations;
    quill::Injected<quill::Time> _time;
    quill::Injected<quill::Log> _log;

    std::vector<BubbleViewBase*> _moving; // pooled views of this scene
    bool _isMovingListUnordered = true;
    std::deque<InGameCellStateBase*> _fillQueue;
    quill::Subscription _explosionSubscription;
};

} // namespace quillmoor
