/*
 * Finds the coin purchase for a boost by searching a small constant table, and logs an error when
 * there is none.
 */
#include "master/playerdata/economy/UserInventoryDataService.h"

#include "engine/content/Record.h"

#include <algorithm>
#include <array>
#include <utility>

namespace quillmoor {

namespace {
// Coins and unlimited-life minutes have no row, so they end in the error path. A new boost needs a
// row here as well as one in the store's price table.
constexpr std::array<std::pair<SkuType, GameCoinsPurchaseType>, 4> BOOST_PURCHASES{{
    {SkuType::FILL_POWER_UP_BOOST, GameCoinsPurchaseType::BOOST_FILL_POWER_UP},
    {SkuType::LINE_BOOST, GameCoinsPurchaseType::BOOST_LINE},
    {SkuType::COLUMN_BOOST, GameCoinsPurchaseType::BOOST_COLUMN},
    {SkuType::REMOVE_ONE_CELL_BOOST, GameCoinsPurchaseType::BOOST_REMOVE_CELL},
}};
} // namespace

GameCoinsPurchaseType UserInventoryDataService::GetInternalPurchaseType(SkuType type) {
    const auto found = std::find_if(BOOST_PURCHASES.begin(), BOOST_PURCHASES.end(),
                                    [type](const auto& row) { return row.first == type; });
    if (found == BOOST_PURCHASES.end()) {
        _log->Error("Cant find purchase type for sku :{}", quill::EnumName(type));
        // NONE has no price row either, so passing it on to GetPrice logs a second error and gives
        // 0.
        return GameCoinsPurchaseType::NONE;
    }
    return found->second;
}

} // namespace quillmoor
