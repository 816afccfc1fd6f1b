#pragma once

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

namespace quillmoor {

/// What coins buy.
enum class GameCoinsPurchaseType : std::int32_t {
    NONE = 0,
    FULL_LIVES = 1,
    EXTRA_MOVES = 2,
    EXPLODE_STUCK_BUBBLE = 3,
    BOOST_LINE = 4,
    BOOST_COLUMN = 5,
    BOOST_REMOVE_CELL = 6,
    BOOST_FILL_POWER_UP = 7
};
BOOST_DESCRIBE_ENUM(GameCoinsPurchaseType, NONE, FULL_LIVES, EXTRA_MOVES, EXPLODE_STUCK_BUBBLE, BOOST_LINE,
                    BOOST_COLUMN, BOOST_REMOVE_CELL, BOOST_FILL_POWER_UP)

/// How a purchase ended; `NONE` is a success.
enum class CoinsPurchaseErrorType : std::int32_t { NONE = 0, NO_ENOUGH_MONEY = 1, ERROR = 2 };
BOOST_DESCRIBE_ENUM(CoinsPurchaseErrorType, NONE, NO_ENOUGH_MONEY, ERROR)

/// Prices what coins buy and takes the coins. The bought item is the caller's to grant, after a success.
class ICoinsStoreService {
public:
    virtual ~ICoinsStoreService() = default;
    /// Takes the price from the coins, syncs the inventory and refreshes the bars; never throws.
    virtual CoinsPurchaseErrorType TryMakePurchase(GameCoinsPurchaseType type) = 0;
    virtual int GetPrice(GameCoinsPurchaseType type) = 0;
    virtual std::string GetPurchaseName(GameCoinsPurchaseType type) = 0;
    /// Boosts one in-game purchase of the type gives.
    virtual int GetAmountToInGameBundleOffer(GameCoinsPurchaseType type) = 0;
};

} // namespace quillmoor
