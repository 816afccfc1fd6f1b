/*
 * Declares the coin store with its prices and bundle sizes as compile-time constants, and the
 * injected inventory, bars and log that a purchase works with. The constants feed the table in the
 * source file, which the price and bundle lookups read.
 */
#pragma once

#include "engine/core/Log.h"
#include "engine/injection/Container.h"
#include "master/playerdata/economy/ICoinsStoreService.h"
#include "master/playerdata/userstate/InventoryUserState.h"
#include "master/shell/upperbars/IUpperBarsManager.h"

namespace quillmoor {

/// The coin prices of the game. A boost's price buys its whole bundle.
class CoinsStoreService final : public ICoinsStoreService {
public:
    // Prices are in whole coins. TryMakePurchase charges what GetPrice returns, so a change here
    // moves the quoted and the charged price together.
    static constexpr int FILL_LIVES_PRICE = 500;
    static constexpr int EXTRA_MOVES_PRICE = 100;
    static constexpr int EXPLODE_STUCK_BUBBLE_PRICE = 100;
    static constexpr int LINE_BOOST_BUNDLE_PRICE = 500;
    static constexpr int COLUMN_BOOST_BUNDLE_PRICE = 500;
    static constexpr int REMOVE_CELL_BOOST_BUNDLE_PRICE = 300;
    static constexpr int FILL_POWER_UP_BOOST_BUNDLE_PRICE = 500;
    // Boosts per bundle. The bundle price is not multiplied by this: three REMOVE_CELL boosts cost
    // 300 in total, 100 each, and raising the amount alone makes each boost cheaper.
    static constexpr int LINE_BOOST_IN_GAME_BUNDLE_AMOUNT = 3;
    static constexpr int COLUMN_BOOST_IN_GAME_BUNDLE_AMOUNT = 3;
    static constexpr int REMOVE_CELL_BOOST_IN_GAME_BUNDLE_AMOUNT = 3;
    static constexpr int FILL_POWER_UP_BOOST_IN_GAME_BUNDLE_AMOUNT = 3;

    explicit CoinsStoreService(quill::Injector& in) : _inventory(in), _upperBars(in), _log(in) {}

    CoinsPurchaseErrorType TryMakePurchase(GameCoinsPurchaseType type) override;
    int GetPrice(GameCoinsPurchaseType type) override;
    std::string GetPurchaseName(GameCoinsPurchaseType type) override;
    int GetAmountToInGameBundleOffer(GameCoinsPurchaseType type) override;

private:
    quill::Injected<InventoryUserState> _inventory;
    quill::Injected<IUpperBarsManager> _upperBars;
    quill::Injected<quill::Log> _log;
};

} // namespace quillmoor
