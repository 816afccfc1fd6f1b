#pragma once

#include "engine/core/Log.h"
#include "engine/injection/Container.h"
#include "ingame/board/gravity/ISpawnBubblesActionsService.h"

namespace quillmoor {

class IBubblesFactory;
class IBubblesLifeCycleManager;
class ICellsDataProvider;
class IFallingBubblesActionsService;
class InGameCellStateBase;

/// The board's refill: each portal that gravity found empty makes one new bubble above itself, which
/// falls into it.
class SpawnBubblesActionsService final : public ISpawnBubblesActionsService {
public:
    explicit SpawnBubblesActionsService(quill::Injector& in)
        : _cells(in), _factory(in), _lifeCycles(in), _gravity(in), _log(in) {}

    void InitSpawnCells(const std::vector<CellSetupState>& states) override;
    void FillPortalCells() override;

private:
    quill::Injected<ICellsDataProvider> _cells;
    quill::Injected<IBubblesFactory> _factory;
    quill::Injected<IBubblesLifeCycleManager> _lifeCycles;
    quill::Injected<IFallingBubblesActionsService> _gravity;
    quill::Injected<quill::Log> _log;
    std::vector<InGameCellStateBase*> _portals; // cells of this scene's board, in the level's order
};

} // namespace quillmoor
