#pragma once

#include "ingame/board/cells/ICellsDataProvider.h"
#include "ingame/board/explosions/IExplosionsActionsService.h"
#include "ingame/boosts/ActivateInGameBoostCommandAsyncBase.h"
#include "ingame/shooting/IUserShooterManager.h"
#include "master/shell/audio/IAudioManager.h"

namespace quillmoor {

/// Clears the target's row: the target first, then a cell to each side every 20 ms, outward.
class ActivateInGameLineBoostCommandAsync final
    : public ActivateInGameBoostCommandAsync<ActivateInGameLineBoostCommandAsync> {
public:
    /// The streak gathers this long before the first cell goes.
    static constexpr int DELAY_BEFORE_EXPLOSION_MILLISECONDS = 700;

    explicit ActivateInGameLineBoostCommandAsync(quill::Injector& in)
        : ActivateInGameBoostCommandAsync(in), _audio(in), _cells(in), _explosions(in), _view(in) {}

    InGameBoostType BoostType() const override { return InGameBoostType::LINE_BOOST; }

protected:
    quill::Task<> ActivateBoost(BoardIndex target) override;

private:
    quill::Injected<IAudioManager> _audio;
    quill::Injected<ICellsDataProvider> _cells;
    quill::Injected<IExplosionsActionsService> _explosions;
    quill::Injected<IRemoveLineBoostViewManager> _view;
};

/// Clears the target's column: the target first, then a cell up and down every 20 ms, outward.
class ActivateInGameColumnBoostCommandAsync final
    : public ActivateInGameBoostCommandAsync<ActivateInGameColumnBoostCommandAsync> {
public:
    static constexpr int DELAY_BEFORE_EXPLOSION_MILLISECONDS = 700;

    explicit ActivateInGameColumnBoostCommandAsync(quill::Injector& in)
        : ActivateInGameBoostCommandAsync(in), _audio(in), _cells(in), _explosions(in), _view(in) {}

    InGameBoostType BoostType() const override { return InGameBoostType::COLUMN_BOOST; }

protected:
    quill::Task<> ActivateBoost(BoardIndex target) override;

private:
    quill::Injected<IAudioManager> _audio;
    quill::Injected<ICellsDataProvider> _cells;
    quill::Injected<IExplosionsActionsService> _explosions;
    quill::Injected<IRemoveColumnBoostViewManager> _view;
};

/// Smashes the target cell once the hammer has landed.
class ActivateInGameRemoveCellBoostCommandAsync final
    : public ActivateInGameBoostCommandAsync<ActivateInGameRemoveCellBoostCommandAsync> {
public:
    explicit ActivateInGameRemoveCellBoostCommandAsync(quill::Injector& in)
        : ActivateInGameBoostCommandAsync(in), _audio(in), _explosions(in), _view(in) {}

    InGameBoostType BoostType() const override { return InGameBoostType::REMOVE_ONE_CELL_BOOST; }

protected:
    quill::Task<> ActivateBoost(BoardIndex target) override;

private:
    quill::Injected<IAudioManager> _audio;
    quill::Injected<IExplosionsActionsService> _explosions;
    quill::Injected<IRemoveCellBoostViewManager> _view;
};

/// Turns the shooter's loaded bubble into the power character's power-up at once. A shooter that holds
/// the power-up already turns the boost down, so the stock is kept.
class ActivateInGameFillPowerUpBoostCommandAsync final
    : public ActivateInGameBoostCommandAsync<ActivateInGameFillPowerUpBoostCommandAsync> {
public:
    explicit ActivateInGameFillPowerUpBoostCommandAsync(quill::Injector& in)
        : ActivateInGameBoostCommandAsync(in), _shooter(in), _view(in) {}

    InGameBoostType BoostType() const override { return InGameBoostType::FILL_POWER_UP_BOOST; }

protected:
    quill::Task<> ActivateBoost(BoardIndex target) override;
    bool RefusesActivation() const override { return _shooter->OnPower(); }

private:
    quill::Injected<IUserShooterManager> _shooter;
    quill::Injected<IFillPowerUpBoostViewManager> _view;
};

} // namespace quillmoor
