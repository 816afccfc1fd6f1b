#pragma once

#include "master/playerdata/economy/ICoinsStoreService.h"
#include "master/playerdata/userstate/LifeUserState.h"
#include "master/shell/popups/IPopupsService.h"
#include "master/shell/upperbars/IUpperBarsManager.h"

namespace quillmoor {

/// The start-level popup's lives refill, bought with coins through the scene's own purchase command
/// (`purchase`, its factory). It is offered only without lives, so a second tap after a refill buys
/// nothing and answers `NONE`. Bought, the lives are filled, stored and shown; without the coins, the
/// not-enough-coins notice stands in the popup's place, which closes.
template <class TPurchaseFactory>
CoinsPurchaseErrorType RefillLivesFromStartLevelPopup(TPurchaseFactory& purchase, LifeUserState& life,
                                                      IUpperBarsManager& upperBars, IPopupsService& popups) {
    if (life.GetCurrentUserLifeGamesCount() > 0) {
        return CoinsPurchaseErrorType::NONE;
    }
    const CoinsPurchaseErrorType result =
        purchase.Create()->SetPurchaseType(GameCoinsPurchaseType::FULL_LIVES).Execute();
    switch (result) {
    case CoinsPurchaseErrorType::NONE:
        life.FillLives();
        life.Sync();
        upperBars.UpdateBars();
        break;
    case CoinsPurchaseErrorType::NO_ENOUGH_MONEY:
        (void)popups.ClosePopup(PopupType::StartLevelPopup);
        break;
    case CoinsPurchaseErrorType::ERROR:
        break;
    }
    return result;
}

} // namespace quillmoor
