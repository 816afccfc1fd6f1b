/*
 * Introduces one boost: checks the feature flag and the player's progress, shows the popup, then
 * grants the boost. Every step works on the type given to SetBoostType, so that call must come
 * before execution. PostTutorialFinished then runs the reward command for the same type.
 */
#include "tutorials/ingame/PlayBoostFtTutorialCommandAsync.h"

#include "tutorials/ingame/TutorialSteps.h"

namespace quillmoor {

int PlayBoostFtTutorialCommandAsync::MinimumLevel() const {
    const BoostsRemoteSettings& remote = *_remote;
    switch (_boost) {
    case InGameBoostType::FILL_POWER_UP_BOOST:
        return remote.FillPowerUpBoostMinLevel;
    case InGameBoostType::LINE_BOOST:
        return remote.LineBoostMinLevel;
    case InGameBoostType::COLUMN_BOOST:
        return remote.ColumnBoostMinLevel;
    case InGameBoostType::REMOVE_ONE_CELL_BOOST:
        return remote.RemoveCellBoostMinLevel;
    default:
        _log->Error("not familiar with boost type: {}", quill::EnumName(_boost));
        // Any level number below the 32-bit maximum fails the check against this, so an unknown
        // boost is not offered.
        return std::numeric_limits<std::int32_t>::max();
    }
}

int PlayBoostFtTutorialCommandAsync::FirstTimeAmount() const {
    const BoostsRemoteSettings& remote = *_remote;
    switch (_boost) {
    case InGameBoostType::FILL_POWER_UP_BOOST:
        return remote.FillPowerUpBoostFtAmount;
    case InGameBoostType::LINE_BOOST:
        return remote.LineBoostFtAmount;
    case InGameBoostType::COLUMN_BOOST:
        return remote.ColumnBoostFtAmount;
    case InGameBoostType::REMOVE_ONE_CELL_BOOST:
        return remote.RemoveCellFtAmount;
    default:
        _log->Error("Couldn't find amount to reward user for boost type :{} on FT", quill::EnumName(_boost));
        return 0;
    }
}

quill::Task<bool> PlayBoostFtTutorialCommandAsync::ShouldPlayTutorial() {
    // With the flag off, neither the tutorial type nor the minimum level is looked up.
    if (!_remote->IsFeatureFlagOn) {
        co_return false;
    }
    // The bound is inclusive: with a minimum of 12, progress at 12 passes and 11 does not.
    co_return !IsTutorialFinished(GetTutorialType()) && _progression->LevelNumber >= MinimumLevel();
}

quill::Task<> PlayBoostFtTutorialCommandAsync::PlayTutorial() {
    // Read once, before the popup, so the amount shown and the amount granted agree even if the
    // settings change while it is open.
    const int amount = FirstTimeAmount();
    co_await OpenPopupAndWaitForClose(
        *_popups, std::make_shared<InGameBoostFtTutorialPopupData>(_boost, amount), *_listener);
    // Comes after the popup wait, so nothing is granted while the popup is still open.
    _rewardSkus->Create()
        ->SetSkus({AmountedSku{_boosts->GetSkuType(_boost), static_cast<float>(amount)}})
        .Execute();
}

quill::Task<> PlayBoostFtTutorialCommandAsync::PostTutorialFinished() {
    co_await _rewardBoost->Create()->SetBoostType(_boost).Execute();
}

} // namespace quillmoor
