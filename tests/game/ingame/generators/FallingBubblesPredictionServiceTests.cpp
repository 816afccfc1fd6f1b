/*
 * Checks the landing prediction for falling bubbles against small boards drawn as text. A helper
 * struct binds the real service into the text board's container, and the tests change bubble
 * states on that board between calls, so each question is answered from the current state. They
 * cover where a dropped bubble comes to rest, how recorded predictions are scored, and whether a
 * colour in a cell would complete a match, including bubbles still on their way down. Rows are
 * written from the top while indexes count upwards from the bottom, so the last string is row 0.
 */
#include "game/ingame/explosions/TextBoard.h"
#include "ingame/board/generators/FallingBubblesPredictionService.h"

#include <boost/uuid/uuid.hpp>

namespace quillmoor::testing {
namespace {

boost::uuids::uuid Guid(std::uint8_t n) {
    boost::uuids::uuid guid{};
    guid.data[0] = n;
    return guid;
}

struct Prediction {
    // The service is bound before the container is built, and both happen here, so a test can
    // change bubble states right after construction and ask at once.
    explicit Prediction(const std::vector<std::string>& rows) : board(rows) {
        board.container.Bind<FallingBubblesPredictionService, IFallingBubblesPredictionService>();
        board.container.BuildAndInitialize();
    }
    IFallingBubblesPredictionService& operator*() {
        return board.container.Resolve<IFallingBubblesPredictionService>();
    }
    BoardIndex Land(BoardIndex drop) { return (**this).PredictLandingTarget(drop, false, {}); }

    TextBoardContainer board;
};

// Column 0 of ten rows, drop cell at the top.
std::vector<std::string> Column(const std::string& bottomUp) {
    std::vector<std::string> rows;
    // Walks the text from its end because the board takes its rows from the top: for "GP--------"
    // the last two rows pushed are ".P" and ".G", which puts G at (0, 0) and P at (0, 1).
    for (auto cell = bottomUp.rbegin(); cell != bottomUp.rend(); ++cell) {
        rows.push_back(*cell == '#' ? "_-" : std::string{'.', *cell});
    }
    return rows;
}

TEST(FallingBubblesPrediction, ABubbleLandsOnTheStackAtTheBottomOfItsColumn) {
    EXPECT_EQ(Prediction{Column("----------")}.Land({0, 9}), (BoardIndex{0, 0}));
    EXPECT_EQ(Prediction{Column("GP--------")}.Land({0, 9}), (BoardIndex{0, 2}));
    // A non-fill cell ends the fall; only the bubbles above it count.
    EXPECT_EQ(Prediction{Column("GP-P#-B---")}.Land({0, 9}), (BoardIndex{0, 6}));
    // Nothing below the drop cell can take it: it stays.
    EXPECT_EQ(Prediction{Column("--------#-")}.Land({0, 9}), (BoardIndex{0, 9}));
}

TEST(FallingBubblesPrediction, AnExplodingBubbleMakesRoomUnlessItBecomesABomb) {
    Prediction prediction{Column("GP--------")};
    // P is about to vanish, so only G still counts and the landing row drops from 2 to 1.
    prediction.board.board.At({0, 1}).IsExploding = true;
    EXPECT_EQ(prediction.Land({0, 9}), (BoardIndex{0, 1}));
    // A bubble that turns into a bomb keeps its cell filled, so both bubbles count again.
    prediction.board.board.At({0, 1}).ExpectedBomb = BombType::SMALL;
    EXPECT_EQ(prediction.Land({0, 9}), (BoardIndex{0, 2}));
}

TEST(FallingBubblesPrediction, RecordsPredictionsAndReportsHowManyCameTrue) {
    Prediction prediction{Column("G---------")};
    // The id ties the bubble in the cell to its prediction. Guid(1) is found where it was
    // predicted and counts as a success, while nothing with Guid(2) is on the board, so that one
    // is unknown: one of two each gives 50% and 50%.
    prediction.board.board.At({0, 0}).CreationGuid = Guid(1);
    EXPECT_EQ((*prediction).PredictLandingTarget({0, 0}, true, Guid(1)), (BoardIndex{0, 0}));
    EXPECT_EQ((*prediction).PredictLandingTarget({0, 9}, true, Guid(2)), (BoardIndex{0, 1}));
    (*prediction).CheckPredictionResults(true);
    EXPECT_EQ(prediction.board.lines,
              (std::vector<std::string>{"Prediction success rate: 50%, failed rate: 0% , unknown: 50%"}));

    // The record was emptied: a second report has nothing to say.
    (*prediction).CheckPredictionResults(true);
    EXPECT_EQ(prediction.board.lines.size(), 1u);
    EXPECT_TRUE(prediction.board.errors.empty());

    (*prediction).PredictLandingTarget({0, 9}, true, Guid(3));
    (*prediction).PredictLandingTarget({0, 9}, true, Guid(3));
    // The first of the two calls records Guid(3) without complaint; only the repeated id logs an
    // error.
    EXPECT_EQ(prediction.board.errors.size(), 1u);
}

TEST(FallingBubblesPrediction, AColourMatchesWithTwoTouchingBubblesOrOneThatTouchesAnother) {
    // The tested cell is (1, 1).
    Prediction twoNeighbours{{".- .B .-", ".B .- .-", ".- .- .-"}};
    const auto two = (*twoNeighbours).WouldCauseMatch(BubbleColor::BLUE, {1, 1});
    EXPECT_TRUE(two.Would);
    ASSERT_TRUE(two.MatchBubbles);
    // The vectors compare pointers in order, so the upper neighbour has to come before the left
    // one.
    EXPECT_EQ(*two.MatchBubbles, (std::vector<BubbleStateData*>{&twoNeighbours.board.board.At({1, 2}),
                                                                &twoNeighbours.board.board.At({0, 1})}));
    EXPECT_FALSE((*twoNeighbours).WouldCauseMatch(BubbleColor::PINK, {1, 1}).Would);
    EXPECT_FALSE((*twoNeighbours).WouldCauseMatch(BubbleColor::PINK, {1, 1}).MatchBubbles);

    Prediction chain{{".- .- .-", ".- .- .Y", ".- .- .Y"}};
    const auto throughNeighbour = (*chain).WouldCauseMatch(BubbleColor::YELLOW, {1, 1});
    EXPECT_TRUE(throughNeighbour.Would);
    EXPECT_EQ(*throughNeighbour.MatchBubbles,
              (std::vector<BubbleStateData*>{&chain.board.board.At({2, 1}), &chain.board.board.At({2, 0})}));

    // The neighbour's only partner would be the tested cell's own bubble.
    Prediction alone{{".- .- .-", ".- .Y .Y", ".- .- .-"}};
    EXPECT_FALSE((*alone).WouldCauseMatch(BubbleColor::YELLOW, {1, 1}).Would);
}

TEST(FallingBubblesPrediction, BubblesThatCannotJoinAMatchAreLeftOut) {
    Prediction prediction{{".- .G .-", ".G .- .G", ".- .G .-"}};
    TextBoard& board = prediction.board.board;
    // Three of the four neighbours drop out, each for another reason: exploding, moving or about
    // to fall. That leaves (1, 0) alone. Clearing IsMoving below brings back (0, 1), and two
    // touching bubbles are enough.
    board.At({1, 2}).IsExploding = true;
    board.At({0, 1}).IsMoving = true;
    board.fallingSoon.push_back(&board.At({2, 1}));
    EXPECT_FALSE((*prediction).WouldCauseMatch(BubbleColor::GREEN, {1, 1}).Would);
    board.At({0, 1}).IsMoving = false;
    EXPECT_TRUE((*prediction).WouldCauseMatch(BubbleColor::GREEN, {1, 1}).Would);
}

TEST(FallingBubblesPrediction, ASpawnedBubbleCountsWhereItWillLandUntilTheChainReactionEnds) {
    Prediction prediction{{".- .- .-", ".- .- .P", ".- .- .-"}};
    TextBoard& board = prediction.board.board;
    // Still falling at the top of column 0, on its way to (0, 1), next to the tested cell (1, 1).
    BubbleStateData& falling = board.Place({0, 2}, 'P');
    falling.IsMoving = true;
    // While it moves, the bubble does not count yet, and P at (2, 1) is a single neighbour without
    // a partner.
    EXPECT_FALSE((*prediction).WouldCauseMatch(BubbleColor::PINK, {1, 1}).Would);
    (*prediction).NotifyBubbleHasSpawned({0, 2}, {0, 1}, falling);
    EXPECT_TRUE((*prediction).WouldCauseMatch(BubbleColor::PINK, {1, 1}).Would);

    // Noted again, the bubble keeps a single landing cell.
    (*prediction).NotifyBubbleHasSpawned({0, 2}, {0, 0}, falling);
    // (0, 0) is diagonal to (1, 1) and so no neighbour; the earlier landing cell (0, 1) must have
    // been given up.
    EXPECT_FALSE((*prediction).WouldCauseMatch(BubbleColor::PINK, {1, 1}).Would);
    (*prediction).NotifyBubbleHasSpawned({0, 2}, {0, 1}, falling);

    // A chain reaction without spawns leaves the bubbles on their way as they were.
    (*prediction).CheckPredictionResults(true);
    EXPECT_TRUE((*prediction).WouldCauseMatch(BubbleColor::PINK, {1, 1}).Would);

    (*prediction).PredictLandingTarget({2, 2}, true, Guid(1));
    (*prediction).CheckPredictionResults(false);
    // This time a prediction was recorded before the check, and the check drops the noted landing
    // cell, so P at (2, 1) is alone again.
    EXPECT_FALSE((*prediction).WouldCauseMatch(BubbleColor::PINK, {1, 1}).Would);
}

} // namespace
} // namespace quillmoor::testing
