#pragma once

#include "engine/injection/Container.h"
#include "ingame/board/cells/IBoardCalculationsService.h"

namespace quillmoor {

class ICellsDataProvider;

/// Tells whether a stack of hover cells lets bubbles pass, by looking at the cell the stack lands in.
class HoverCellsCalculationService final : public IHoverCellsCalculationService {
public:
    explicit HoverCellsCalculationService(quill::Injector& in) : _cells(in) {}

    bool IsHoverCellIsOpenToHover(const InGameHoverCellState& state) const override;

private:
    quill::Injected<ICellsDataProvider> _cells;
};

} // namespace quillmoor
