#pragma once

#include "engine/injection/Container.h"
#include "ingame/board/cells/IBoardCalculationsService.h"
#include "ingame/board/cells/ICellsDataProvider.h"
#include "ingame/board/explosions/IExplosionsFinder.h"

#include <vector>

namespace quillmoor {

/// Finds the match groups grown from queued cells and the bubbles that hang cut off from the fill region.
class ExplosionsFinder final : public IExplosionsFinder {
public:
    /// The smallest group that counts as a match.
    static constexpr int MIN_BUBBLES_AMOUNT_FOR_MATCH = 3;
    /// The same for a group that holds the shot bubble; the two are kept apart so they can be tuned apart.
    static constexpr int MIN_BUBBLES_AMOUNT_FOR_MATCH_BY_SHOT_BUBBLE = 3;

    explicit ExplosionsFinder(quill::Injector& in) : _cells(in), _calculations(in) {}

    std::vector<std::vector<BoardIndex>> GetExplosionsByMatch(std::vector<BoardIndex>& indexesToCheck,
                                                              OverrideBubbles* overrideBubbles) override;
    std::vector<BoardIndex> GetExplosionsByIslands() override;

private:
    BubbleStateData* BubbleAt(BoardIndex index) const;
    bool IsMatchable(const BubbleStateData* bubble, BubbleColor color) const;
    void ResetCheckedIndexes();
    bool IsChecked(BoardIndex index) const;
    void MarkChecked(BoardIndex index);
    void FillGroup(BoardIndex index, BubbleColor color);

    static bool IsStable(const BubbleStateData& bubble);
    bool IsIsland(BoardIndex index) const;
    bool IsConnectedToFillCell(BoardIndex index, std::vector<BoardIndex>& visited) const;

    quill::Injected<ICellsDataProvider> _cells;
    quill::Injected<IBoardCalculationsService> _calculations;

    std::vector<BoardIndex> _matchGroup;
    /// Cells tested for the group being grown, column-major: (x, y) at x * rows + y.
    std::vector<bool> _checkedIndexes;
    BoardIndex _checkedSize;
    OverrideBubbles* _overrideBubbles = nullptr;
};

} // namespace quillmoor
