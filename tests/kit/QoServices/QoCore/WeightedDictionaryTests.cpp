/*
 * Drives WeightedDictionary through adding, reducing and drawing, using bubble colours as keys.
 * The order of keys matters as much as their weights, since a draw picks a point in the running
 * total and walks to the key that covers it. The fixture gathers error messages from the log,
 * because a draw that finds no key reports it there and returns the default key instead of
 * throwing.
 */
#include "QoServices/QoCore/WeightedDictionary.h"
#include "core/BubbleColor.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace quillmoor {
namespace {

using Colors = std::vector<BubbleColor>;

class WeightedDictionaryTest : public ::testing::Test {
protected:
    WeightedDictionaryTest() {
        log.SetEcho(false);
        subscription = log.OnLogReceived.connect([this](quill::LogLevel level, const std::string& text) {
            if (level == quill::LogLevel::Error) {
                errors.push_back(text);
            }
        });
    }

    quill::Log log;
    quill::Subscription subscription;
    std::vector<std::string> errors;
    WeightedDictionary<BubbleColor> weights;
};

TEST_F(WeightedDictionaryTest, AddingKeepsFirstInsertionOrderAndGivesShares) {
    weights.AddWeight(BubbleColor::GREEN, 1.0f);
    weights.AddWeight(BubbleColor::BLUE, 1.0f);
    weights.AddWeight(BubbleColor::BLUE, 2.0f);
    EXPECT_EQ(weights.Keys(), (Colors{BubbleColor::GREEN, BubbleColor::BLUE}));
    // The second BLUE weight joins the first, 1 + 2 = 3, so the total is 4 and the shares are 1/4
    // and 3/4; a key that was never added has a share of 0.
    EXPECT_FLOAT_EQ(weights.GetPercentagesToGet(BubbleColor::GREEN), 25.0f);
    EXPECT_FLOAT_EQ(weights.GetPercentagesToGet(BubbleColor::BLUE), 75.0f);
    EXPECT_FLOAT_EQ(weights.GetPercentagesToGet(BubbleColor::PINK), 0.0f);
}

TEST_F(WeightedDictionaryTest, ReducingLowersByAtMostTheWeightAndDropsKeysAtZero) {
    weights.AddWeight(BubbleColor::PINK, 3.0f);
    weights.AddWeight(BubbleColor::GREEN, 4.0f);
    weights.AddWeight(BubbleColor::BLUE, 2.0f);

    weights.ReduceWeight(BubbleColor::ORANGE, 1.0f);
    EXPECT_FLOAT_EQ(weights.TotalWeight(), 9.0f);

    weights.ReduceWeight(BubbleColor::GREEN, 1.0f);
    EXPECT_EQ(weights.Keys(), (Colors{BubbleColor::PINK, BubbleColor::GREEN, BubbleColor::BLUE}));
    // GREEN is down from 4 to 3 and the total from 9 to 8, which gives 37.5 percent.
    EXPECT_FLOAT_EQ(weights.GetPercentagesToGet(BubbleColor::GREEN), 3.0f / 8.0f * 100.0f);

    // PINK holds only 3, so asking for 5 takes just 3 off the total, 8 - 3 = 5, and removes the
    // key.
    weights.ReduceWeight(BubbleColor::PINK, 5.0f);
    EXPECT_EQ(weights.Keys(), (Colors{BubbleColor::GREEN, BubbleColor::BLUE}));
    EXPECT_FLOAT_EQ(weights.TotalWeight(), 5.0f);

    // A removed key loses its old place and comes back behind the others.
    weights.AddWeight(BubbleColor::PINK, 2.0f);
    EXPECT_EQ(weights.Keys(), (Colors{BubbleColor::GREEN, BubbleColor::BLUE, BubbleColor::PINK}));
}

TEST_F(WeightedDictionaryTest, SeededDrawsFollowTheWeightsAndRepeat) {
    constexpr std::uint64_t SEED = 1234;
    constexpr int DRAWS = 8000;
    weights.AddWeight(BubbleColor::GREEN, 1.0f);
    weights.AddWeight(BubbleColor::BLUE, 3.0f);

    quill::Random random{SEED};
    quill::Random twin{SEED}; // the draw takes one value from [0, total] per call
    int greens = 0;
    for (int i = 0; i < DRAWS; ++i) {
        const BubbleColor drawn = weights.GetRandomByWeight(random, log);
        // The twin has to advance exactly once per draw to stay in step; 4 is the total of 1 + 3,
        // with GREEN covering 0 to 1 and BLUE the rest.
        const float r = twin.Range(0.0f, 4.0f);
        ASSERT_EQ(drawn, r <= 1.0f ? BubbleColor::GREEN : BubbleColor::BLUE) << "draw " << i << " r " << r;
        greens += drawn == BubbleColor::GREEN ? 1 : 0;
    }
    EXPECT_NEAR(greens, DRAWS / 4, DRAWS / 40);
    EXPECT_TRUE(errors.empty());
}

TEST_F(WeightedDictionaryTest, DrawOnABoundaryGivesTheEarlierKey) {
    weights.AddWeight(BubbleColor::PINK, 0.0f); // a total of 0 makes every draw exactly 0
    weights.AddWeight(BubbleColor::BLUE, 0.0f);
    quill::Random random{7};
    EXPECT_EQ(weights.GetRandomByWeight(random, log), BubbleColor::PINK);
    EXPECT_TRUE(errors.empty());
}

TEST_F(WeightedDictionaryTest, EmptyDictionaryGivesTheDefaultKeyWithAnError) {
    quill::Random random{7};
    EXPECT_EQ(weights.GetRandomByWeight(random, log), BubbleColor::GREEN);
    EXPECT_EQ(errors, (std::vector<std::string>{"Dictionary is empty"}));
}

TEST_F(WeightedDictionaryTest, TotalKeptByChangesCanOutgrowTheWeights) {
    // 100000005 rounds to 100000008 in single precision, so the total ends at 8 over a weight of 5.
    constexpr float LARGE = 100000000.0f;
    weights.AddWeight(BubbleColor::BLUE, LARGE);
    weights.AddWeight(BubbleColor::PINK, 5.0f);
    weights.ReduceWeight(BubbleColor::BLUE, LARGE);
    ASSERT_EQ(weights.Keys(), (Colors{BubbleColor::PINK}));
    ASSERT_FLOAT_EQ(weights.TotalWeight(), 8.0f);
    EXPECT_FLOAT_EQ(weights.GetPercentagesToGet(BubbleColor::PINK), 62.5f);

    quill::Random random{99};
    int defaults = 0;
    for (int i = 0; i < 200; ++i) {
        // A draw above 5 passes the only weight and yields the default key. GREEN was never added
        // here, so counting it counts exactly those failed draws.
        defaults += weights.GetRandomByWeight(random, log) == BubbleColor::GREEN ? 1 : 0;
    }
    EXPECT_GT(defaults, 0);
    EXPECT_EQ(errors.size(), static_cast<std::size_t>(defaults));
    EXPECT_EQ(errors.front(), "Could not find random value");
}

} // namespace
} // namespace quillmoor
