#pragma once

#include "engine/injection/Container.h"
#include "ingame/board/cells/ICellsDataProvider.h"
#include "ingame/board/explosions/IBombsCreatorActionsService.h"
#include "ingame/level/moves/IUserMovesDataProvider.h"

namespace quillmoor {

/// Decides how big a bomb a match group leaves and in which of its cells: where the shot landed
/// when it can, else the member nearest the world origin.
class BombsCreatorActionsService final : public IBombsCreatorActionsService {
public:
    static constexpr int SMALL_BOMB_GROUP_SIZE = 4;
    static constexpr int MEDIUM_BOMB_GROUP_SIZE = 5;
    static constexpr int LARGE_BOMB_GROUP_SIZE = 6;

    explicit BombsCreatorActionsService(quill::Injector& in) : _cells(in), _moves(in) {}

    std::pair<BombType, BoardIndex> OnMatchExploding(const std::vector<BoardIndex>& group) override;

    /// The bomb a group of this many members leaves; `NA` for none.
    static BombType BombTypeForGroupSize(int members);

private:
    /// The valid member nearest the shot's landing point, or the world origin for a cascade; the first
    /// on a tie. The caller has made sure that there is one.
    BoardIndex ChooseBombCell(const std::vector<BoardIndex>& group,
                              const std::vector<BoardIndex>& candidates) const;
    bool IsValidBombCell(BoardIndex index) const;

    quill::Injected<ICellsDataProvider> _cells;
    quill::Injected<IUserMovesDataProvider> _moves;
};

} // namespace quillmoor
