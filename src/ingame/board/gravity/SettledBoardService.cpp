/*
 * Rules out, one after another, a shot in progress, cells queued for the explosion check, bubbles
 * in a passing state and empty cells that gravity can still fill; the board is at rest when none
 * is left. The last test joins what the cells hold now with a table that depends only on the
 * layout. That table is built on demand and kept while the grid size stays the same, so these
 * const queries may write the cache fields.
 */
#include "ingame/board/gravity/SettledBoardService.h"

#include "ingame/board/bubbles/BubbleViewBase.h"
#include "ingame/board/cells/ICellsDataProvider.h"
#include "ingame/board/explosions/IExplosionsDataProvider.h"
#include "ingame/level/freeze/IFreezeModeDataProvider.h"
#include "ingame/shooting/IUserShooterManager.h"

namespace quillmoor {

bool SettledBoardService::IsBoardSettled() const {
    if (_shooter->IsDuringShooting()) {
        return false;
    }
    if (!_explosions->GetIndexesToCheckForExplosions().empty()) {
        return false;
    }
    const auto& bubbles = _cells->GetBubblesStates([](const BubbleStateData&) { return true; });
    for (const BubbleStateData* bubble : bubbles) {
        if (bubble->IsExploding || bubble->IsDuringBombCreating || bubble->ExpectedBomb != BombType::NA) {
            return false;
        }
    }
    for (const BubbleStateData* bubble : bubbles) {
        if (bubble->IsMoving) {
            return false;
        }
    }
    // Freeze mode lifts only the empty-cell test. It is asked after the loops, so a moving or
    // exploding bubble keeps the board unsettled even then.
    if (_freezeMode->IsOnFreezeMode()) {
        return true;
    }
    return GetUnSettledCells().empty();
}

std::vector<InGameCellStateBase*> SettledBoardService::GetUnSettledCells() const {
    return _cells->GetCells([this](const InGameCellStateBase& cell) { return IsUnSettled(cell); });
}

bool SettledBoardService::IsUnSettled(const InGameCellStateBase& cell) const {
    const BubbleStateData* bubble = cell.Bubble;
    // A bubble that is leaving or passing through does not fill its cell. GetUnSettledCells is
    // public and can be called in the middle of a reaction, so these states are tested again here.
    const bool waitsForBubble =
        bubble == nullptr || bubble->IsExploding || bubble->IsMoving || bubble->IsDuringBombCreating;
    return waitsForBubble && cell.CellType == CellType::NORMAL && CanCellGetFilled(cell);
}

bool SettledBoardService::CanCellGetFilled(const InGameCellStateBase& cell) const {
    const BoardIndex index = cell.Index;
    if (index.y >= _cells->GridSize().y) {
        _log->Error("Cannot check cell which higher the grid");
        return false;
    }
    const FillableCellsGrid& fillable = FillableCells();
    // Tested before the casts, because a negative index would turn into a huge unsigned one. With
    // 9 columns, x = 9 or x = -1 gives false without a log entry.
    if (index.x < 0 || index.y < 0 || static_cast<std::size_t>(index.x) >= fillable.size()) {
        return false;
    }
    return fillable[static_cast<std::size_t>(index.x)][static_cast<std::size_t>(index.y)];
}

const FillableCellsGrid& SettledBoardService::FillableCells() const {
    const BoardIndex size = _cells->GridSize();
    // The stored size starts at 0 by 0, so the first query on a built board fills the table. The
    // cells' fill and portal flags must be final by then, since a later change at the same size
    // does not rebuild it.
    if (size != _fillableSize) {
        _fillable = ComputeFillableCells(size, [this](BoardIndex index) -> std::optional<FillLayoutCell> {
            const InGameCellStateBase* cell = _cells->GetCell(index);
            if (cell == nullptr) {
                return std::nullopt;
            }
            return FillLayoutCell{cell->IsFillCell, cell->IsPortalCell,
                                  dynamic_cast<const InGameHoverCellState*>(cell) != nullptr};
        });
        _fillableSize = size;
    }
    return _fillable;
}

} // namespace quillmoor
