/*
 * Pins down the arithmetic, access, text, hashing and stored form of BoardIndex, the pair of
 * 32-bit integers that addresses a board cell. Operators work on x and y separately and are
 * defined even where plain int arithmetic is not: overflow wraps around and division by zero gives
 * zero. Only the indexer refuses its input, by throwing.
 */
#include "core/BoardIndex.h"
#include "engine/content/Record.h"

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <unordered_map>

#include <gtest/gtest.h>

namespace quillmoor {
namespace {

TEST(BoardIndexTest, ConstantsAndNegativeOneKeepingDirection) {
    EXPECT_EQ(BoardIndex::Zero, BoardIndex(0, 0));
    EXPECT_EQ(BoardIndex::Up, BoardIndex(0, 1));
    EXPECT_EQ(BoardIndex::Down, BoardIndex(0, -1));
    EXPECT_EQ(BoardIndex::Left, BoardIndex(-1, 0));
    EXPECT_EQ(BoardIndex::Right, BoardIndex(1, 0));
    // NegativeOne holds (1, 1), the same as One, so multiplying by it leaves a direction as it
    // was: (-1, 0) * (1, 1) is still (-1, 0).
    EXPECT_EQ(BoardIndex::NegativeOne, BoardIndex::One);
    EXPECT_EQ(BoardIndex::One, BoardIndex(1, 1));
    EXPECT_EQ(BoardIndex::Right * BoardIndex::NegativeOne, BoardIndex::Right);
    EXPECT_EQ(BoardIndex::Left * BoardIndex::NegativeOne, BoardIndex::Left);
}

TEST(BoardIndexTest, ArithmeticIsComponentWise) {
    EXPECT_EQ(BoardIndex(3, -4) + BoardIndex(-1, 6), BoardIndex(2, 2));
    EXPECT_EQ(BoardIndex(3, -4) - BoardIndex(-1, 6), BoardIndex(4, -10));
    EXPECT_EQ(BoardIndex(3, -4) * BoardIndex(2, 5), BoardIndex(6, -20));
    EXPECT_EQ(3 * BoardIndex(1, -2), BoardIndex(3, -6));
    EXPECT_EQ(BoardIndex(1, -2) * 3, BoardIndex(3, -6));
    EXPECT_EQ(-BoardIndex(2, -3), BoardIndex(-2, 3));
    EXPECT_NE(BoardIndex(2, 3), BoardIndex(2, 4));
    EXPECT_NE(BoardIndex(2, 3), BoardIndex(1, 3));
}

TEST(BoardIndexTest, DivisionTruncatesTowardZeroAndZeroDivisorGivesZero) {
    // Truncation makes -7 / 2 come out as -3, where rounding down would give -4.
    EXPECT_EQ(BoardIndex(7, -7) / 2, BoardIndex(3, -3));
    // Only the component with the zero divisor becomes 0; the other is divided as usual, 7 / 2 =
    // 3.
    EXPECT_EQ(BoardIndex(7, -7) / BoardIndex(2, 0), BoardIndex(3, 0));
    EXPECT_EQ(BoardIndex(7, -7) / 0, BoardIndex(0, 0));
}

TEST(BoardIndexTest, OverflowWrapsAround) {
    constexpr std::int32_t MAX = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t MIN = std::numeric_limits<std::int32_t>::min();
    EXPECT_EQ(BoardIndex(MAX, 0) + BoardIndex(1, 0), BoardIndex(MIN, 0));
    EXPECT_EQ(BoardIndex(MIN, 0) - BoardIndex(1, 0), BoardIndex(MAX, 0));
    // The positive counterpart of MIN is one more than MAX, so negating it, or dividing it by -1,
    // wraps back to MIN.
    EXPECT_EQ(-BoardIndex(MIN, 0), BoardIndex(MIN, 0));
    EXPECT_EQ(BoardIndex(MIN, 4) / -1, BoardIndex(MIN, -4));
    // Twice MAX is 4294967294, which is 2 short of 2^32 and so wraps to -2.
    EXPECT_EQ(BoardIndex(MAX, 0) * 2, BoardIndex(-2, 0));
}

TEST(BoardIndexTest, IndexerReadsAndWritesBothComponentsAndRefusesOthers) {
    BoardIndex index{4, 7};
    EXPECT_EQ(index[0], 4);
    EXPECT_EQ(index[1], 7);
    index[0] = 9;
    index[1] = -2;
    EXPECT_EQ(index, BoardIndex(9, -2));

    for (const int component : {2, -1}) {
        try {
            index[component] = 5;
            FAIL() << "component " << component << " was accepted";
        } catch (const std::out_of_range& error) {
            EXPECT_STREQ(error.what(), "Invalid BoardIndex index!");
        }
        // The const reference selects the read-only indexer, which has to refuse the same
        // components.
        const BoardIndex& constant = index;
        EXPECT_THROW(static_cast<void>(constant[component]), std::out_of_range);
    }
    // The refused writes must leave both components untouched.
    EXPECT_EQ(index, BoardIndex(9, -2));
}

TEST(BoardIndexTest, TextForm) {
    EXPECT_EQ(BoardIndex(10, 0).ToString(), "(10, 0)");
    EXPECT_EQ(BoardIndex(-1, -1).ToString(), "(-1, -1)");
    EXPECT_EQ(fmt::format("Cell-{}", BoardIndex(3, 12)), "Cell-(3, 12)");
}

TEST(BoardIndexTest, VectorConversionsTruncate) {
    // Conversion cuts toward zero, so -1.9 becomes -1 and not -2.
    EXPECT_EQ(BoardIndex(glm::vec2(1.9f, -1.9f)), BoardIndex(1, -1));
    EXPECT_EQ(static_cast<glm::vec2>(BoardIndex(3, -4)), glm::vec2(3.0f, -4.0f));
}

TEST(BoardIndexTest, EveryIndexHashesToZeroYetKeysStayApart) {
    const std::hash<BoardIndex> hash;
    std::unordered_map<BoardIndex, int> cells;
    for (const BoardIndex index : {BoardIndex(0, 0), BoardIndex(5, -2), BoardIndex(-2, 5)}) {
        // With one hash for all, every key lands in the same bucket and only equality separates
        // them; lookups stay correct but take time in proportion to the number of cells.
        EXPECT_EQ(hash(index), 0u);
        cells[index] = index.x;
    }
    // Overwrites the entry made in the loop, so the size stays 3.
    cells[BoardIndex(5, -2)] = 50;
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(cells.at(BoardIndex(5, -2)), 50);
    EXPECT_EQ(cells.at(BoardIndex(-2, 5)), -2);
}

TEST(BoardIndexTest, StoredAsObjectOfXAndY) {
    const quill::DataValue written = quill::WriteData(BoardIndex(3, -1));
    EXPECT_EQ(quill::PrintData(written), R"({"x":3,"y":-1})");
    // The text has no x, which therefore keeps its default of 0.
    EXPECT_EQ(quill::ReadRecord<BoardIndex>(quill::ParseData(R"({"y": 4})", "index.json"), "index.json"),
              BoardIndex(0, 4));
}

} // namespace
} // namespace quillmoor
