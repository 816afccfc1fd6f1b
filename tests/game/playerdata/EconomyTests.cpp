/*
 * Covers the coin economy: the inventory, the store that takes coins, the reward for a win and the
 * command that hands out rewards. These share InventoryUserState, whose operations change memory
 * only; the store and the reward command are what send it to the cloud. The tests read
 * backend->updatedFields to see which states were synced and in what order, and upperBars to see
 * whether the display was refreshed.
 */
#include "PlayerDataFixture.h"
#include "master/playerdata/economy/CoinsStoreService.h"
#include "master/playerdata/economy/RewardSkusCommand.h"
#include "master/playerdata/economy/UserInventoryDataService.h"
#include "master/playerdata/economy/WinLevelRewardProviderService.h"

#include <gtest/gtest.h>

namespace quillmoor::playertest {
namespace {

using quill::testkit::FakeCall;

class EconomyTest : public PlayerDataFixture {
protected:
    EconomyTest() {
        BuildMaster();
        StartCloud();
        // Whatever startup synced, refreshed or logged is cleared, so the tests can expect exact
        // counts.
        backend->updatedFields.clear();
        upperBars.updates = 0;
        lines.clear();
    }

    InventoryUserState& Inventory() { return Get<InventoryUserState>(); }
    // Resetting first makes this an absolute amount, whatever the inventory held before. It causes
    // no sync, so updatedFields stays empty until the code under test acts.
    void SetCoins(float coins) {
        Inventory().ResetSku(SkuType::COIN);
        Inventory().AddSku(SkuType::COIN, coins);
    }
};

TEST_F(EconomyTest, TheInventoryAddsAndTakesWithoutLimitsAndNamesAKindItDoesNotList) {
    InventoryUserState& inventory = Inventory();
    inventory.AddSku(SkuType::LINE_BOOST, 3.0f);
    // 3 minus 5 leaves -2: the inventory does not stop at zero, so a caller that must not overdraw
    // has to check beforehand.
    inventory.SubtractSku(SkuType::LINE_BOOST, 5.0f);
    EXPECT_EQ(inventory.GetAmount(SkuType::LINE_BOOST), -2.0f);
    inventory.ResetSku(SkuType::LINE_BOOST);
    EXPECT_EQ(inventory.GetAmount(SkuType::LINE_BOOST), 0.0f);

    // Removes the entry for NONE, so the read and the add that follow both meet an unlisted kind.
    // Each logs one line, which makes the two expected below.
    inventory.Skus.pop_back();
    EXPECT_EQ(inventory.GetAmount(SkuType::NONE), 0.0f);
    inventory.AddSku(SkuType::NONE, 1.0f);
    EXPECT_EQ(LinesContaining("Sku: NONE is not exist").size(), 2u);
    EXPECT_TRUE(backend->updatedFields.empty()) << "no operation syncs by itself";
}

TEST_F(EconomyTest, APurchaseWithoutEnoughCoinsChangesNothing) {
    // One coin short of the price of 500; the next test has exactly 500 and succeeds.
    SetCoins(499.0f);
    EXPECT_EQ(Get<ICoinsStoreService>().TryMakePurchase(GameCoinsPurchaseType::FULL_LIVES),
              CoinsPurchaseErrorType::NO_ENOUGH_MONEY);
    EXPECT_EQ(Inventory().GetAmount(SkuType::COIN), 499.0f);
    EXPECT_TRUE(backend->updatedFields.empty());
    EXPECT_EQ(upperBars.updates, 0);
}

TEST_F(EconomyTest, APurchaseTakesThePriceSyncsTheInventoryAndRefreshesTheBarsButGrantsNothing) {
    SetCoins(500.0f);
    LifeUserState& life = Get<LifeUserState>();
    life.Life = 1.0f;
    EXPECT_EQ(Get<ICoinsStoreService>().TryMakePurchase(GameCoinsPurchaseType::FULL_LIVES),
              CoinsPurchaseErrorType::NONE);
    EXPECT_EQ(Inventory().GetAmount(SkuType::COIN), 0.0f);
    EXPECT_EQ(backend->updatedFields, std::vector<std::string>{"InventoryUserState"});
    EXPECT_EQ(upperBars.updates, 1);
    EXPECT_EQ(life.Life, 1.0f) << "the caller grants what was bought";
    // The sync is requested inside TryMakePurchase, but the stored document is read only after
    // some frames have let the write finish. Coins are the first entry of Skus.
    Frames(2);
    EXPECT_EQ(*StoredField("player-1", "InventoryUserState").Find("Skus")->AsArray().at(0).Find("Amount"),
              quill::DataValue{0.0});
}

TEST_F(EconomyTest, APurchaseOfNothingCostsNothingAndIsLogged) {
    SetCoins(10.0f);
    // An unknown price counts as 0, so the purchase passes and only the log tells that something
    // was odd.
    EXPECT_EQ(Get<ICoinsStoreService>().TryMakePurchase(GameCoinsPurchaseType::NONE),
              CoinsPurchaseErrorType::NONE);
    EXPECT_EQ(Inventory().GetAmount(SkuType::COIN), 10.0f);
    EXPECT_EQ(LinesContaining("Failed to find price for purchase type: NONE").size(), 1u);
}

TEST_F(EconomyTest, AFailureDuringAPurchaseIsReportedAsAnErrorAndNeverThrown) {
    // 1000 coins easily cover the 100 for extra moves, so the error can come only from the bars,
    // which throw when failUpdates is set.
    SetCoins(1000.0f);
    upperBars.failUpdates = true;
    EXPECT_EQ(Get<ICoinsStoreService>().TryMakePurchase(GameCoinsPurchaseType::EXTRA_MOVES),
              CoinsPurchaseErrorType::ERROR);
    EXPECT_EQ(LinesContaining("Failed to make the purchase EXTRA_MOVES: the bars are broken").size(), 1u);
}

TEST_F(EconomyTest, ThePriceListNamesEveryPurchase) {
    struct Row {
        GameCoinsPurchaseType type;
        int price;
        std::string name;
        int bundle;
    };
    // Only the boosts have a name and a bundle size. The cast 42 stands for a purchase missing
    // from the list, which must give zeros and an empty name.
    const Row rows[] = {
        {GameCoinsPurchaseType::FULL_LIVES, 500, "", 0},
        {GameCoinsPurchaseType::EXTRA_MOVES, 100, "", 0},
        {GameCoinsPurchaseType::EXPLODE_STUCK_BUBBLE, 100, "", 0},
        {GameCoinsPurchaseType::BOOST_LINE, 500, "ROW STRIKE", 3},
        {GameCoinsPurchaseType::BOOST_COLUMN, 500, "COLUMN STRIKE", 3},
        {GameCoinsPurchaseType::BOOST_REMOVE_CELL, 300, "HAMMER", 3},
        {GameCoinsPurchaseType::BOOST_FILL_POWER_UP, 500, "POWER-UP", 3},
        {static_cast<GameCoinsPurchaseType>(42), 0, "", 0},
    };
    ICoinsStoreService& store = Get<ICoinsStoreService>();
    for (const Row& row : rows) {
        EXPECT_EQ(store.GetPrice(row.type), row.price) << quill::EnumName(row.type);
        EXPECT_EQ(store.GetPurchaseName(row.type), row.name) << quill::EnumName(row.type);
        EXPECT_EQ(store.GetAmountToInGameBundleOffer(row.type), row.bundle) << quill::EnumName(row.type);
    }
}

TEST_F(EconomyTest, EachBoostMapsToItsPurchaseAndAnythingElseToNone) {
    IUserInventoryDataProvider& inventory = Get<IUserInventoryDataProvider>();
    EXPECT_EQ(inventory.GetInternalPurchaseType(SkuType::FILL_POWER_UP_BOOST),
              GameCoinsPurchaseType::BOOST_FILL_POWER_UP);
    EXPECT_EQ(inventory.GetInternalPurchaseType(SkuType::LINE_BOOST), GameCoinsPurchaseType::BOOST_LINE);
    EXPECT_EQ(inventory.GetInternalPurchaseType(SkuType::COLUMN_BOOST), GameCoinsPurchaseType::BOOST_COLUMN);
    EXPECT_EQ(inventory.GetInternalPurchaseType(SkuType::REMOVE_ONE_CELL_BOOST),
              GameCoinsPurchaseType::BOOST_REMOVE_CELL);
    // Coins are a valid kind but not a boost, so they take the fallback and leave a line in the
    // log.
    EXPECT_EQ(inventory.GetInternalPurchaseType(SkuType::COIN), GameCoinsPurchaseType::NONE);
    EXPECT_EQ(LinesContaining("Cant find purchase type for sku :COIN").size(), 1u);
}

TEST_F(EconomyTest, AWinPaysTheDifficultysCoinsAndThreeHundredthsOfACoinPerExplosionRoundedUp) {
    struct Row {
        LevelDifficultyType difficulty;
        int exploded;
        float coins;
    };
    // HIGH with 150 explosions: 150 times 0.03 is 4.5, rounded up to 5, on top of 15. A single
    // explosion already earns a whole coin. With 100 the share is exactly 3 and must not be pushed
    // to 4 by a float error. The unknown difficulty 9 has no base, so just the 3 remain.
    const Row rows[] = {
        {LevelDifficultyType::SIMPLE, 0, 10.0f},    {LevelDifficultyType::HIGH, 150, 20.0f},
        {LevelDifficultyType::EXTREME, 100, 23.0f}, {LevelDifficultyType::SIMPLE, 1000, 40.0f},
        {LevelDifficultyType::MEDUME, 1, 11.0f},    {static_cast<LevelDifficultyType>(9), 100, 3.0f},
    };
    IWinLevelRewardProviderService& rewards = Get<IWinLevelRewardProviderService>();
    for (const Row& row : rows) {
        EXPECT_EQ(rewards.GetReward(row.difficulty, row.exploded),
                  std::vector<AmountedSku>{AmountedSku(SkuType::COIN, row.coins)})
            << quill::EnumName(row.difficulty) << " " << row.exploded;
    }
    EXPECT_EQ(LinesContaining("Not familiar with level difficulty 9.").size(), 1u);
}

TEST_F(EconomyTest, ARewardAddsItemsExtendsUnlimitedLivesAndSyncsLivesAtOnceAndTheInventoryLast) {
    // The end time is compared exactly, so the fixture's calendar must not move while the command
    // runs.
    const auto now = Calendar().UtcNow();
    Get<RewardSkusCommand::Factory>()
        .Create()
        ->SetSkus({AmountedSku{SkuType::COIN, 50.0f}, AmountedSku{SkuType::UNLIMITED_LIFE_MINUTES, 30.0f},
                   AmountedSku{SkuType::LINE_BOOST, 2.0f}})
        .Execute();
    EXPECT_EQ(Inventory().GetAmount(SkuType::COIN), 50.0f);
    EXPECT_EQ(Inventory().GetAmount(SkuType::LINE_BOOST), 2.0f);
    EXPECT_EQ(Inventory().GetAmount(SkuType::UNLIMITED_LIFE_MINUTES), 0.0f) << "minutes are not held";
    LifeUserState& life = Get<LifeUserState>();
    EXPECT_EQ(life.EndTimeForInfinityLife, now + std::chrono::minutes{30});
    // The life state is synced while the list is worked through, although coins come before it.
    // The inventory follows once, after all items, and not once per item.
    EXPECT_EQ(backend->updatedFields, (std::vector<std::string>{"LifeUserState", "InventoryUserState"}));

    // A running period grows from its end.
    Get<RewardSkusCommand::Factory>()
        .Create()
        ->SetSkus({AmountedSku{SkuType::UNLIMITED_LIFE_MINUTES, 15.0f}})
        .Execute();
    // 30 minutes are still running, so 15 more end at 45. Counting from now would cut the period
    // down to 15.
    EXPECT_EQ(life.EndTimeForInfinityLife, now + std::chrono::minutes{45});
}

TEST(AmountedSkuTest, ItsTextIsTheKindAndTheAmount) {
    // A whole amount is written without decimals, and a default AmountedSku is NONE with an amount
    // of 0. Analytics sends this same text for list elements, so changing it changes those values
    // too.
    EXPECT_EQ(AmountedSku(SkuType::LINE_BOOST, 3.0f).ToString(), "LINE_BOOST_3");
    EXPECT_EQ(AmountedSku(SkuType::COIN, 12.5f).ToString(), "COIN_12.5");
    EXPECT_EQ(AmountedSku().ToString(), "NONE_0");
}

} // namespace
} // namespace quillmoor::playertest
