/*
 * Checks which cells a bomb of each size covers, and which size and cell a matched group gives its
 * new bomb. The area tests call GetIndexesToExplodeByBombType directly and compare its list with a
 * square built by hand. The creator tests build a text board with the real service and a fake
 * source of the current shot, then pass a group to OnMatchExploding. They check the returned pair,
 * and several also check the ExpectedBomb mark left on the board.
 */
#include "game/ingame/explosions/TextBoard.h"
#include "ingame/board/explosions/BombAreas.h"
#include "ingame/board/explosions/BombsCreatorActionsService.h"

#include <algorithm>
#include <set>
#include <stdexcept>

namespace quillmoor::testing {
namespace {

// Turns the area into a set, which drops repeated cells and their order; the number of entries is
// checked apart from it.
std::set<std::pair<int, int>> Distinct(const std::vector<BoardIndex>& area) {
    std::set<std::pair<int, int>> cells;
    for (const BoardIndex index : area) {
        cells.emplace(index.x, index.y);
    }
    return cells;
}

struct AreaCase {
    BombType type;
    // Length of the returned list, repeats included. For LARGE the square has 7 * 7 - 1 - 4 = 44
    // different cells, so 12 of the 56 entries are repeats.
    std::size_t entries;
    int reach;
};

class BombArea : public ::testing::TestWithParam<AreaCase> {};

TEST_P(BombArea, CoversItsSquareWithoutItsCentreAndWithoutTheFourTwoStepCorners) {
    const auto [type, entries, reach] = GetParam();
    // Far enough from zero that the widest reach, 3, stays on positive indexes, from 2 to 8.
    const BoardIndex bomb{5, 5};
    const std::vector<BoardIndex> area = GetIndexesToExplodeByBombType(type, bomb);
    EXPECT_EQ(area.size(), entries);

    std::set<std::pair<int, int>> expected;
    for (int dx = -reach; dx <= reach; ++dx) {
        for (int dy = -reach; dy <= reach; ++dy) {
            const bool centre = dx == 0 && dy == 0;
            // Tests for exactly two steps on both axes, so the outermost corners of a LARGE bomb,
            // three steps away, stay in the area.
            const bool twoStepCorner = std::abs(dx) == 2 && std::abs(dy) == 2;
            if (!centre && !twoStepCorner) {
                expected.emplace(bomb.x + dx, bomb.y + dy);
            }
        }
    }
    EXPECT_EQ(Distinct(area), expected);
    // Every area starts with the cross, then the corners.
    const std::vector<BoardIndex> start{{5, 6}, {6, 5}, {5, 4}, {4, 5}, {6, 6}, {6, 4}, {4, 4}, {4, 6}};
    EXPECT_TRUE(std::equal(start.begin(), start.end(), area.begin()));
}

INSTANTIATE_TEST_SUITE_P(Bombs, BombArea,
                         ::testing::Values(AreaCase{BombType::SMALL, 8, 1}, AreaCase{BombType::MEDUME, 20, 2},
                                           AreaCase{BombType::LARGE, 56, 3}));

TEST(BombArea, ALargeBombSparesItsTwoStepCornersButReachesThreeSteps) {
    const auto cells = Distinct(GetIndexesToExplodeByBombType(BombType::LARGE, {5, 5}));
    for (const auto spared : {std::pair{3, 3}, {7, 3}, {3, 7}, {7, 7}}) {
        EXPECT_FALSE(cells.contains(spared));
    }
    EXPECT_TRUE(cells.contains({2, 2}));
    EXPECT_TRUE(cells.contains({8, 8}));
}

TEST(BombArea, AtTheBoardsCornerItStillNamesCellsOutsideTheGrid) {
    const auto area = GetIndexesToExplodeByBombType(BombType::SMALL, {0, 0});
    // Of the eight neighbours of (0, 0), just (0, 1), (1, 0) and (1, 1) have no negative index.
    // The function is given no board to clip against, so its callers have to handle cells off the
    // grid.
    EXPECT_EQ(std::count_if(area.begin(), area.end(), [](BoardIndex i) { return i.x < 0 || i.y < 0; }), 5);
}

TEST(BombArea, RefusesNoBombAndUnknownSizes) {
    // A try block is used instead of EXPECT_THROW because the message is checked too. ADD_FAILURE
    // does not stop the test, so the unknown size is still tried when NA throws nothing.
    try {
        (void)GetIndexesToExplodeByBombType(BombType::NA, {0, 0});
        ADD_FAILURE() << "NA gave an area";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "BombType == NA");
    }
    try {
        (void)GetIndexesToExplodeByBombType(static_cast<BombType>(7), {0, 0});
        ADD_FAILURE() << "an unknown size gave an area";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Not familiar with bombType: 7");
    }
}

class FakeMoves final : public IUserMovesDataProvider {
public:
    bool IsDuringMove() const override { return true; }
    bool IsDuringChainReaction() const override { return true; }
    BubbleStateData* MoveBubble() const override { return moveBubble; }
    quill::Microseconds ChainReactionDuration() const override { return {}; }

    // Not owned; it points at a bubble state held by the board. Null, the default, means there is
    // no shot.
    BubbleStateData* moveBubble = nullptr;
};

struct BombCreator {
    // The bindings must be in place before the container is built. The fake is bound as an
    // instance, so a test can set moveBubble afterwards and the service sees it.
    explicit BombCreator(const std::vector<std::string>& rows) : board(rows) {
        board.container.BindInstance<IUserMovesDataProvider>(moves);
        board.container.Bind<BombsCreatorActionsService, IBombsCreatorActionsService>();
        board.container.BuildAndInitialize();
    }
    std::pair<BombType, BoardIndex> Explode(const std::vector<BoardIndex>& group) {
        return board.container.Resolve<IBombsCreatorActionsService>().OnMatchExploding(group);
    }
    // Cells whose bubble carries an expected bomb. Empty cells have no bubble state, so null is
    // tested first.
    std::vector<BoardIndex> Marked() {
        return board.board.GetIndexes([this](BoardIndex index) {
            const BubbleStateData* bubble = board.board.GetBubbleState(index);
            return bubble != nullptr && bubble->ExpectedBomb != BombType::NA;
        });
    }

    // Declared before the board so that it is destroyed after the container that refers to it.
    FakeMoves moves;
    TextBoardContainer board;
};

TEST(BombsCreator, SizesTheBombByTheGroupsMemberCount) {
    const std::vector<std::string> row{".G .G .G .G .G .G .G"};
    for (const auto [members, size] : {std::pair{3, BombType::NA},
                                       {4, BombType::SMALL},
                                       {5, BombType::MEDUME},
                                       {6, BombType::LARGE},
                                       {7, BombType::LARGE}}) {
        // A new board for each size, because a mark left by an earlier group would be counted
        // again.
        BombCreator creator{row};
        std::vector<BoardIndex> group;
        for (int x = 0; x < members; ++x) {
            group.push_back({x, 0});
        }
        EXPECT_EQ(creator.Explode(group).first, size) << members << " members";
        EXPECT_EQ(creator.Marked().size(), size == BombType::NA ? 0u : 1u) << members << " members";
    }
}

TEST(BombsCreator, PutsTheBombWhereTheShotLandedWhenThatIsAFillCell) {
    BombCreator creator{{".B .B .B .B"}};
    // The shot is the third member, so choosing the first member or the one nearest the origin
    // would give (0, 0) and fail.
    creator.moves.moveBubble = &creator.board.board.At({2, 0});
    const auto [size, cell] = creator.Explode({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    EXPECT_EQ(size, BombType::SMALL);
    EXPECT_EQ(cell, (BoardIndex{2, 0}));
    EXPECT_EQ(creator.board.board.At({2, 0}).ExpectedBomb, BombType::SMALL);
    EXPECT_EQ(creator.Marked(), (std::vector<BoardIndex>{{2, 0}}));
}

TEST(BombsCreator, ACascadeGroupGathersToTheMemberNearestTheOriginTheFirstFoundOnATie) {
    // The shot stands outside the group; (1, 2) and (2, 1) are equally near the origin, nearer than the rest.
    BombCreator creator{{".- .- .P .-", ".- .P .P .P", ".- .- .P .-", ".G .- .- .-"}};
    creator.moves.moveBubble = &creator.board.board.At({0, 0});
    // Squared distances from (0, 0), where the shot also stands, are 8, 13, 13, 5 and 5 in group
    // order. The last two tie, and (1, 2) is listed before (2, 1).
    const auto [size, cell] = creator.Explode({{2, 2}, {3, 2}, {2, 3}, {1, 2}, {2, 1}});
    EXPECT_EQ(size, BombType::MEDUME);
    EXPECT_EQ(cell, (BoardIndex{1, 2}));
    EXPECT_EQ(creator.Marked(), (std::vector<BoardIndex>{{1, 2}}));
}

TEST(BombsCreator, WithoutAShotTheFirstValidMemberTakesTheBomb) {
    BombCreator creator{{"_Y .Y .Y .Y"}};
    // The first member is not a fill cell and cannot take the bomb, yet it still counts towards
    // the size: four members make a SMALL one.
    EXPECT_EQ(creator.Explode({{0, 0}, {1, 0}, {2, 0}, {3, 0}}),
              (std::pair{BombType::SMALL, BoardIndex{1, 0}}));
}

TEST(BombsCreator, AGroupWithoutAFillCellMakesNoBomb) {
    BombCreator creator{{"_Y _Y _Y _Y"}};
    creator.moves.moveBubble = &creator.board.board.At({0, 0});
    // Four members would be enough for a SMALL bomb, but with no cell to hold it the result falls
    // back to NA and the zero index, and nothing is marked.
    EXPECT_EQ(creator.Explode({{0, 0}, {1, 0}, {2, 0}, {3, 0}}), (std::pair{BombType::NA, BoardIndex::Zero}));
    EXPECT_TRUE(creator.Marked().empty());
}

TEST(BombsCreator, AShotInANonFillCellSendsTheBombToTheValidMemberNearestTheShot) {
    BombCreator creator{{".O .O .O _O _O"}};
    creator.moves.moveBubble = &creator.board.board.At({4, 0});
    // The fill cells are 4, 3 and 2 steps from the shot at (4, 0), so (2, 0) wins. All five
    // members count for the size, including the two that cannot hold the bomb.
    EXPECT_EQ(creator.Explode({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}),
              (std::pair{BombType::MEDUME, BoardIndex{2, 0}}));
}

} // namespace
} // namespace quillmoor::testing
