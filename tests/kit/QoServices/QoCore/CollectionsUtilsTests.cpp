/*
 * Checks the collection helpers with small literal lists: picking the largest or smallest element
 * by a selector, comparing lists that may be absent, and adding a pointer if it isn't null. The
 * cases dwell on ties, empty lists, values that can't be ordered and null pointers.
 */
#include "QoServices/QoCore/CollectionsUtils.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace quillmoor {
namespace {

// The name tells apart elements whose values are equal, so a test can see which one was picked.
struct Item {
    std::string name;
    float value;
};

const auto VALUE = [](const Item& item) { return item.value; };

TEST(CollectionsUtilsTest, MaxAndMinTakeTheFirstOfEquals) {
    // a and d tie at 2, b and c at 1. The earlier one has to win both times.
    const std::vector<Item> items{{"a", 2.0f}, {"b", 1.0f}, {"c", 1.0f}, {"d", 2.0f}};
    EXPECT_EQ(CollectionsUtils::GetMin(items, VALUE)->name, "b");
    EXPECT_EQ(CollectionsUtils::GetMax(items, VALUE)->name, "a");
}

TEST(CollectionsUtilsTest, MaxAndMinGiveNothingWhenNoValueQualifies) {
    constexpr float NOT_A_NUMBER = std::numeric_limits<float>::quiet_NaN();
    constexpr float LOWEST = std::numeric_limits<float>::lowest();
    constexpr float HIGHEST = std::numeric_limits<float>::max();
    EXPECT_FALSE(CollectionsUtils::GetMax(std::vector<Item>{}, VALUE).has_value());
    EXPECT_FALSE(CollectionsUtils::GetMin(std::vector<Item>{}, VALUE).has_value());
    // Neither element counts: comparisons with NaN are false, and lowest() isn't above lowest().
    // GetMin mirrors this with max().
    EXPECT_FALSE(
        CollectionsUtils::GetMax(std::vector<Item>{{"a", NOT_A_NUMBER}, {"b", LOWEST}}, VALUE).has_value());
    EXPECT_FALSE(
        CollectionsUtils::GetMin(std::vector<Item>{{"a", HIGHEST}, {"b", NOT_A_NUMBER}}, VALUE).has_value());
    // A leading NaN must not block the elements after it.
    EXPECT_EQ(CollectionsUtils::GetMax(std::vector<Item>{{"a", NOT_A_NUMBER}, {"b", -1.0f}}, VALUE)->name,
              "b");
}

TEST(CollectionsUtilsTest, ListEqualityTellsAbsentFromEmpty) {
    const std::vector<int> oneTwo{1, 2};
    const std::vector<int> twoOne{2, 1};
    const std::vector<int> oneTwoAgain{1, 2};
    const std::vector<int> empty;
    const std::vector<int> alsoEmpty;
    const std::vector<int> oneTwoThree{1, 2, 3};
    struct Case {
        const std::vector<int>* first;
        const std::vector<int>* second;
        bool equal;
    };
    // Lists are passed by pointer so that null can mean absent. Two absent lists are equal, but an
    // absent one differs from an empty one; order and length count too.
    for (const Case& c :
         {Case{&oneTwo, &oneTwoAgain, true}, Case{&oneTwo, &twoOne, false},
          Case{&oneTwo, &oneTwoThree, false}, Case{&empty, &alsoEmpty, true}, Case{&empty, nullptr, false},
          Case{nullptr, &empty, false}, Case{nullptr, nullptr, true}}) {
        EXPECT_EQ(CollectionsUtils::IsEqual(c.first, c.second), c.equal)
            << (c.first ? c.first->size() : 99) << " vs " << (c.second ? c.second->size() : 99);
    }
    const auto sameParity = [](int a, int b) { return a % 2 == b % 2; };
    const std::vector<int> threeFour{3, 4};
    // The given comparison replaces ==: 1 pairs with 3 and 2 with 4 by parity, though no values
    // match.
    EXPECT_TRUE(CollectionsUtils::IsEqual(&oneTwo, &threeFour, sameParity));
    EXPECT_FALSE(CollectionsUtils::IsEqual(&oneTwo, &twoOne, sameParity));
}

TEST(CollectionsUtilsTest, AddIfHasContentSkipsNothing) {
    int value = 3;
    std::vector<int*> items;
    // The cast gives the argument the type int*, which a bare nullptr doesn't have.
    CollectionsUtils::AddIfHasContent(items, static_cast<int*>(nullptr));
    EXPECT_TRUE(items.empty());
    CollectionsUtils::AddIfHasContent(items, &value);
    EXPECT_EQ(items, (std::vector<int*>{&value}));
}

} // namespace
} // namespace quillmoor
