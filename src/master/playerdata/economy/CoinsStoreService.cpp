/*
 * Sells things for coins from one constant table that holds a price, a name and a bundle size for
 * each purchase type. A purchase looks up its price, compares it with the coin balance, and only
 * then takes the coins, syncs the inventory and updates the bars. The lookups share one search of
 * the table and change no state. A standard exception during a purchase is logged and becomes an
 * ERROR result.
 */
#include "master/playerdata/economy/CoinsStoreService.h"

#include "engine/content/Record.h"

#include <algorithm>
#include <array>

namespace quillmoor {

namespace {

struct PurchaseRow {
    GameCoinsPurchaseType type;
    int price;
    const char* name;
    int inGameBundleAmount;
};

using Store = CoinsStoreService;
// One row per purchase type, since the search stops at the first match. Lives, moves and the stuck
// bubble have a bundle amount of 0 because they give no boosts. A new purchase type needs a row
// here before it has a price.
constexpr std::array PURCHASES{
    PurchaseRow{GameCoinsPurchaseType::FULL_LIVES, Store::FILL_LIVES_PRICE, "", 0},
    PurchaseRow{GameCoinsPurchaseType::EXTRA_MOVES, Store::EXTRA_MOVES_PRICE, "", 0},
    PurchaseRow{GameCoinsPurchaseType::EXPLODE_STUCK_BUBBLE, Store::EXPLODE_STUCK_BUBBLE_PRICE, "", 0},
    PurchaseRow{GameCoinsPurchaseType::BOOST_LINE, Store::LINE_BOOST_BUNDLE_PRICE, "ROW STRIKE",
                Store::LINE_BOOST_IN_GAME_BUNDLE_AMOUNT},
    PurchaseRow{GameCoinsPurchaseType::BOOST_COLUMN, Store::COLUMN_BOOST_BUNDLE_PRICE, "COLUMN STRIKE",
                Store::COLUMN_BOOST_IN_GAME_BUNDLE_AMOUNT},
    PurchaseRow{GameCoinsPurchaseType::BOOST_REMOVE_CELL, Store::REMOVE_CELL_BOOST_BUNDLE_PRICE, "HAMMER",
                Store::REMOVE_CELL_BOOST_IN_GAME_BUNDLE_AMOUNT},
    PurchaseRow{GameCoinsPurchaseType::BOOST_FILL_POWER_UP, Store::FILL_POWER_UP_BOOST_BUNDLE_PRICE,
                "POWER-UP", Store::FILL_POWER_UP_BOOST_IN_GAME_BUNDLE_AMOUNT},
};

// The pointer leads into the constant table, so it stays valid for the whole run and nobody owns
// it; it is null for a type without a row, such as NONE.
const PurchaseRow* FindPurchase(GameCoinsPurchaseType type) {
    const auto found = std::find_if(PURCHASES.begin(), PURCHASES.end(),
                                    [type](const PurchaseRow& row) { return row.type == type; });
    return found != PURCHASES.end() ? &*found : nullptr;
}

} // namespace

CoinsPurchaseErrorType CoinsStoreService::TryMakePurchase(GameCoinsPurchaseType type) {
    try {
        const auto price = static_cast<float>(GetPrice(type));
        // A balance equal to the price is enough: 500 coins buy FULL_LIVES at 500 and leave 0.
        if (_inventory->GetAmount(SkuType::COIN) < price) {
            return CoinsPurchaseErrorType::NO_ENOUGH_MONEY;
        }
        // The coins come off first, so that the sync and the bars both work from the new balance.
        _inventory->SubtractSku(SkuType::COIN, price);
        _inventory->Sync();
        _upperBars->UpdateBars();
        return CoinsPurchaseErrorType::NONE;
    } catch (const std::exception& error) {
        _log->Error("Failed to make the purchase {}: {}", quill::EnumName(type), error.what());
        return CoinsPurchaseErrorType::ERROR;
    }
}

int CoinsStoreService::GetPrice(GameCoinsPurchaseType type) {
    if (const PurchaseRow* row = FindPurchase(type)) {
        return row->price;
    }
    _log->Error("Failed to find price for purchase type: {}", quill::EnumName(type));
    return 0;
}

std::string CoinsStoreService::GetPurchaseName(GameCoinsPurchaseType type) {
    const PurchaseRow* row = FindPurchase(type);
    return row != nullptr ? row->name : "";
}

int CoinsStoreService::GetAmountToInGameBundleOffer(GameCoinsPurchaseType type) {
    const PurchaseRow* row = FindPurchase(type);
    // A type without a row gives 0 without an error, unlike GetPrice, which logs one.
    return row != nullptr ? row->inGameBundleAmount : 0;
}

} // namespace quillmoor
