#pragma once

#include "core/FillableCells.h"
#include "engine/core/Log.h"
#include "engine/injection/Container.h"
#include "ingame/board/gravity/ISettledBoardService.h"

namespace quillmoor {

class ICellsDataProvider;
class IExplosionsDataProvider;
class IFreezeModeDataProvider;
class IUserShooterManager;

/// Decides whether a chain reaction has come to rest.
class SettledBoardService final : public ISettledBoardService {
public:
    explicit SettledBoardService(quill::Injector& in)
        : _cells(in), _shooter(in), _explosions(in), _freezeMode(in), _log(in) {}

    bool IsBoardSettled() const override;
    bool CanCellGetFilled(const InGameCellStateBase& cell) const override;
    std::vector<InGameCellStateBase*> GetUnSettledCells() const override;

private:
    bool IsUnSettled(const InGameCellStateBase& cell) const;
    /// The layout's table, made the first time the built board is asked about.
    const FillableCellsGrid& FillableCells() const;

    quill::Injected<ICellsDataProvider> _cells;
    quill::Injected<IUserShooterManager> _shooter;
    quill::Injected<IExplosionsDataProvider> _explosions;
    quill::Injected<IFreezeModeDataProvider> _freezeMode;
    quill::Injected<quill::Log> _log;
    mutable FillableCellsGrid _fillable;
    mutable BoardIndex _fillableSize{0, 0};
};

} // namespace quillmoor
