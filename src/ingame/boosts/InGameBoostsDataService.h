/*
 * Splits the boosts' state from its announcements. The data service answers lookups and stores the
 * running action flag; the actions service writes that flag through the setter interface and then
 * runs the command that updates the user's inputs. Code that starts or ends a boost action should
 * go through the actions service.
 */
#pragma once

#include "engine/core/Log.h"
#include "engine/injection/Container.h"
#include "ingame/boosts/IInGameBoostsDataProvider.h"
#include "ingame/shooting/UpdateUserInputsActivationCommand.h"
#include "master/playerdata/remotesettings/BoostsRemoteSettings.h"
#include "master/playerdata/userstate/InventoryUserState.h"
#include "master/playerdata/userstate/TutorialUserState.h"

namespace quillmoor {

/// The boosts' table (boost, item, unlocking tutorial) over the player's inventory and tutorials, and
/// the flag of a running boost action.
class InGameBoostsDataService final : public IInGameBoostsDataSetter {
public:
    explicit InGameBoostsDataService(quill::Injector& in)
        : _tutorials(in), _remoteSettings(in), _inventory(in), _log(in) {}

    std::int32_t GetBoostInventoryAmount(InGameBoostType boost) const override;
    SkuType GetSkuType(InGameBoostType boost) const override;
    // Inverse of `GetSkuType` for the boosts in the table; `NONE` for any other item.
    InGameBoostType GetBoostType(SkuType sku) const override;
    bool ShouldActivateBoost(InGameBoostType boost) const override;
    TutorialType GetTutorialType(InGameBoostType boost) const override;
    bool IsDuringBoostAction() const override { return _isDuringBoostAction; }
    // Only stores the value. Called directly, it leaves the shooter's gates as they were.
    void SetIsDuringBoostAction(bool value) override { _isDuringBoostAction = value; }

private:
    quill::Injected<TutorialUserState> _tutorials;
    quill::Injected<BoostsRemoteSettings> _remoteSettings;
    quill::Injected<InventoryUserState> _inventory;
    quill::Injected<quill::Log> _log;
    // A flag, not a counter: after two starts, one finish already clears it.
    bool _isDuringBoostAction = false;
};

/// Sets and clears the boost action flag, and has the shooter's gates recomputed each time.
class InGameBoostsActionsService final : public IInGameBoostsActionsService {
public:
    explicit InGameBoostsActionsService(quill::Injector& in) : _data(in), _inputsActivation(in) {}

    // Needs a matching `NotifyBoostFinishedAction`, as nothing in this service clears the flag by
    // itself.
    void NotifyBoostDuringAction() override { SetDuringAction(true); }
    void NotifyBoostFinishedAction() override { SetDuringAction(false); }

private:
    void SetDuringAction(bool value) {
        // Written before the command runs, so that the new value is already in place when the
        // gates are recomputed.
        _data->SetIsDuringBoostAction(value);
        _inputsActivation->Create()->Execute();
    }

    quill::Injected<IInGameBoostsDataSetter> _data;
    quill::Injected<UpdateUserInputsActivationCommand::Factory> _inputsActivation;
};

} // namespace quillmoor
