#pragma once

#include "engine/injection/Container.h"
#include "ingame/board/cells/IBoardCalculationsService.h"

namespace quillmoor {

class ICellsDataProvider;
class ISettledBoardService;
class InGameCellStateBase;

/// Answers where a point leaves the grid, which cells block or admit falling bubbles, and whether a
/// resting bubble is about to fall.
class BoardCalculationsService final : public IBoardCalculationsService {
public:
    explicit BoardCalculationsService(quill::Injector& in) : _cells(in), _hoverCells(in), _settledBoard(in) {}

    BoardLimitType IsOutOfBoard(glm::vec3 position) const override;
    bool IsCellBlockGravity(BoardIndex index) const override;
    bool WillBubbleFallSoon(const BubbleStateData& bubbleState) const override;
    bool IsCellCurrentlyAllowBubbleFallThrough(BoardIndex index) const override;

private:
    bool IsCellPredictedToNeedBubble(BoardIndex index) const;
    bool WillFallDiagonally(BoardIndex bubbleIndex, BoardIndex side) const;

    quill::Injected<ICellsDataProvider> _cells;
    quill::Injected<IHoverCellsCalculationService> _hoverCells;
    quill::Injected<ISettledBoardService> _settledBoard;
};

} // namespace quillmoor
