#pragma once

#include "engine/core/Log.h"
#include "ingame/boosts/IInGameBoostsDataProvider.h"
#include "ingame/boosts/PlayRewardInGameBoostCommandAsync.h"
#include "ingame/level/popups/InGameCoinsPurchaseCommand.h"
#include "master/playerdata/economy/RewardSkusCommand.h"
#include "master/playerdata/economy/UserInventoryDataService.h"
#include "master/shell/popups/IPopupsService.h"
#include "master/shell/upperbars/IUpperBarsManager.h"
#include "popups/economy/SkuPurchasePopupView.h"

#include <memory>

namespace quillmoor {

/// The offer to buy a bundle of boosts inside a level.
class IInGameSkuPurchasePopupListener : public SkuPurchasePopupListenerBase {};

/// Buys the offered bundle with coins, grants it and flies it to its boost button; the level goes on
/// whatever the purchase's outcome.
class InGameSkuPurchasePopupListener final : public IInGameSkuPurchasePopupListener {
public:
    explicit InGameSkuPurchasePopupListener(quill::Injector& in)
        : _reward(in), _upperBars(in), _rewardBoost(in), _boosts(in), _inventory(in), _purchase(in),
          _popups(in), _log(in) {}

    void OnPopupOpen() override { _upperBars->ToggleBars(true); }
    void OnPurchaseClicked() override;
    void OnExitClick() override { Close(); }

private:
    void Close();

    quill::Injected<RewardSkusCommand::Factory> _reward;
    quill::Injected<IUpperBarsManager> _upperBars;
    quill::Injected<PlayRewardInGameBoostCommandAsync::Factory> _rewardBoost;
    quill::Injected<IInGameBoostsDataProvider> _boosts;
    quill::Injected<IUserInventoryDataProvider> _inventory;
    quill::Injected<InGameCoinsPurchaseCommand::Factory> _purchase;
    quill::Injected<IPopupsService> _popups;
    quill::Injected<quill::Log> _log;
    // The offer already bought from: a second tap before the popup has closed buys nothing more.
    std::weak_ptr<SkuPurchasePopupData> _purchasedOffer;
};

} // namespace quillmoor
