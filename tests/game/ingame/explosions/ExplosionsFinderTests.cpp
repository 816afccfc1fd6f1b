/*
 * Checks the two searches of the explosions finder, matches of one colour and islands cut off from
 * the fill cells, on small boards drawn as text. Both run from tables: a case gives the rows, an
 * optional step that changes bubbles before the search, and the exact result, order included.
 * Match searches start from a queue of cells and empty it; island searches scan the whole board.
 * No scene is involved, since the finder gets its board from the container in TextBoard.h.
 */
#include "game/ingame/explosions/TextBoard.h"
#include "ingame/board/explosions/ExplosionsFinder.h"

#include <functional>

namespace quillmoor::testing {
namespace {

using Group = std::vector<BoardIndex>;

// Binds the finder next to the text board and only then builds the container, so the finder can be
// given the board's interfaces. Tests may still change the board afterwards.
struct Finder {
    explicit Finder(const std::vector<std::string>& rows) : board(rows) {
        board.container.Bind<ExplosionsFinder, IExplosionsFinder>();
        board.container.BuildAndInitialize();
    }
    IExplosionsFinder& operator*() { return board.container.Resolve<IExplosionsFinder>(); }

    TextBoardContainer board;
};

struct MatchCase {
    const char* name;
    std::vector<std::string> rows;
    Group queue;
    std::function<void(TextBoard&)> prepare;
    std::vector<Group> groups;
};

class MatchSearch : public ::testing::TestWithParam<MatchCase> {};

TEST_P(MatchSearch, FindsTheGroupsInDiscoveryOrderAndConsumesTheQueue) {
    const MatchCase& test = GetParam();
    Finder finder{test.rows};
    if (test.prepare) {
        test.prepare(finder.board.board);
    }
    // The search empties the queue it is given, so it works on a copy and the shared test
    // parameter stays as written.
    Group queue = test.queue;
    EXPECT_EQ((*finder).GetExplosionsByMatch(queue, nullptr), test.groups);
    EXPECT_TRUE(queue.empty());
}

// Sets one state flag through a pointer to member; the cell must hold a bubble, as At dereferences
// it.
void Flag(TextBoard& board, BoardIndex index, bool BubbleStateData::* flag) {
    board.At(index).*flag = true;
}

// In the depth-first case the search goes from (1, 1) right to (2, 1), a dead end, then up to (1,
// 2), whose left neighbour (0, 2) leads down to (0, 1); only then does (1, 1) go down to (1, 0).
// The queued (0, 2) is already taken and starts nothing. In the split cases the blocked bubble
// joins neither side, and a side counts from three up: six greens with (2, 0) exploding leave two
// on the left, no match, and three on the right.
INSTANTIATE_TEST_SUITE_P(
    Finder, MatchSearch,
    ::testing::Values(
        MatchCase{
            "LShapeOfThree", {".- .- .-", ".G .- .-", ".G .G .-"}, {{0, 0}}, {}, {{{0, 0}, {1, 0}, {0, 1}}}},
        MatchCase{"TwoAreNoMatch", {".G .G .P"}, {{0, 0}, {2, 0}}, {}, {}},
        // From the start cell: right first, then up, then left, then down, each branch to its end.
        MatchCase{"DepthFirstRightUpLeftDown",
                  {".B .B .-", ".B .B .B", ".- .B .-"},
                  {{1, 1}, {0, 2}},
                  {},
                  {{{1, 1}, {2, 1}, {1, 2}, {0, 2}, {0, 1}, {1, 0}}}},
        MatchCase{"ALaterQueuedMemberStartsNoGroup",
                  {".Y .Y .Y .P .P .P"},
                  {{0, 0}, {2, 0}, {5, 0}},
                  {},
                  {{{0, 0}, {1, 0}, {2, 0}}, {{5, 0}, {4, 0}, {3, 0}}}},
        MatchCase{"KeysAndBombsNeverMatch", {".K .K .K .1 .1 .1"}, {{0, 0}, {3, 0}}, {}, {}},
        MatchCase{"AnUnmatchableStartCellStillLeavesTheQueue",
                  {".G .G .G"},
                  {{1, 0}, {0, 0}},
                  [](TextBoard& board) { Flag(board, {1, 0}, &BubbleStateData::IsMoving); },
                  {}},
        MatchCase{"AMovingBubbleSplitsALine",
                  {".G .G .G .G .G .G .G"},
                  {{0, 0}, {6, 0}},
                  [](TextBoard& board) { Flag(board, {3, 0}, &BubbleStateData::IsMoving); },
                  {{{0, 0}, {1, 0}, {2, 0}}, {{6, 0}, {5, 0}, {4, 0}}}},
        MatchCase{"AnExplodingBubbleSplitsALine",
                  {".G .G .G .G .G .G"},
                  {{0, 0}, {5, 0}},
                  [](TextBoard& board) { Flag(board, {2, 0}, &BubbleStateData::IsExploding); },
                  {{{5, 0}, {4, 0}, {3, 0}}}},
        MatchCase{"ABubbleBecomingABombSplitsALine",
                  {".G .G .G .G .G .G"},
                  {{0, 0}, {5, 0}},
                  [](TextBoard& board) { Flag(board, {3, 0}, &BubbleStateData::IsDuringBombCreating); },
                  {{{0, 0}, {1, 0}, {2, 0}}}},
        MatchCase{"ABubbleAboutToFallSplitsALine",
                  {".G .G .G .G"},
                  {{0, 0}, {3, 0}},
                  [](TextBoard& board) { board.fallingSoon.push_back(&board.At({1, 0})); },
                  {}},
        MatchCase{"EmptyQueuedCellsAreDropped", {".- .- .-"}, {{0, 0}, {2, 0}}, {}, {}}),
    [](const auto& info) { return std::string{info.param.name}; });

TEST(ExplosionsFinder, AnOverrideBubbleJoinsAsIfItStoodInItsCellAndTheMapIsEmptiedAfter) {
    Finder finder{{".G .- .G", ".P .P .P"}};
    BubbleStateData loaded;
    loaded.Color = BubbleColor::GREEN;
    // The loaded bubble is not on the board; the map alone puts it at (1, 1), between the greens
    // at (0, 1) and (2, 1). If the finder kept the map for later, the second search would find
    // three greens again instead of a lone one.
    OverrideBubbles overrides{{{1, 1}, &loaded}};
    Group queue{{1, 1}};

    EXPECT_EQ((*finder).GetExplosionsByMatch(queue, &overrides),
              (std::vector<Group>{{{1, 1}, {2, 1}, {0, 1}}}));
    EXPECT_TRUE(overrides.empty());

    // The next search, without a map, sees the board as it stands again.
    Group again{{0, 1}};
    EXPECT_TRUE((*finder).GetExplosionsByMatch(again, nullptr).empty());
}

struct IslandCase {
    const char* name;
    std::vector<std::string> rows;
    std::function<void(TextBoard&)> prepare;
    Group islands;
};

class IslandSearch : public ::testing::TestWithParam<IslandCase> {};

TEST_P(IslandSearch, ReportsStableBubblesCutOffFromTheFillRegionInScanOrder) {
    const IslandCase& test = GetParam();
    Finder finder{test.rows};
    if (test.prepare) {
        test.prepare(finder.board.board);
    }
    EXPECT_EQ((*finder).GetExplosionsByIslands(), test.islands);
}

// Colour plays no part in a link: in "_G _P .-" the green bubble reaches the fill cell through the
// pink one. With that link exploding, only (0, 0) is reported, not the exploding bubble itself. A
// moving bubble still carries the link but is left out of the result, whereas one about to fall is
// reported. The scan takes x outside and y inside, so "_G _- _B" above "_P _- _Y" yields (0, 0),
// (0, 1), (2, 0), (2, 1).
INSTANTIATE_TEST_SUITE_P(
    Finder, IslandSearch,
    ::testing::Values(
        IslandCase{"NextToAnEmptyFillCell", {"_G .-"}, {}, {}},
        IslandCase{"NextToAnEmptyNonFillCell", {"_G _-"}, {}, {{0, 0}}},
        IslandCase{"ABubbleInAFillCellIsNeverAnIsland", {".G _-"}, {}, {}},
        IslandCase{"AChainOfBubblesLinksToTheFillRegion", {"_G _P .-"}, {}, {}},
        IslandCase{"AnExplodingLinkBreaksTheChain",
                   {"_G _P .-"},
                   [](TextBoard& board) { Flag(board, {1, 0}, &BubbleStateData::IsExploding); },
                   {{0, 0}}},
        IslandCase{"AMovingLinkStillHoldsTheChain",
                   {"_G _P .-"},
                   [](TextBoard& board) { Flag(board, {1, 0}, &BubbleStateData::IsMoving); },
                   {}},
        IslandCase{"AMovingBubbleIsNotReportedYet",
                   {"_G _-"},
                   [](TextBoard& board) { Flag(board, {0, 0}, &BubbleStateData::IsMoving); },
                   {}},
        IslandCase{"ABubbleAboutToFallIsReportedAllTheSame",
                   {"_G _-"},
                   [](TextBoard& board) { board.fallingSoon.push_back(&board.At({0, 0})); },
                   {{0, 0}}},
        IslandCase{"ColumnsFirstThenRows", {"_G _- _B", "_P _- _Y"}, {}, {{0, 0}, {0, 1}, {2, 0}, {2, 1}}},
        IslandCase{
            "ALoopWithoutAFillCellIsCutOff", {"_G _P", "_B _Y"}, {}, {{0, 0}, {0, 1}, {1, 0}, {1, 1}}}),
    [](const auto& info) { return std::string{info.param.name}; });

} // namespace
} // namespace quillmoor::testing
