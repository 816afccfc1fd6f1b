/*
 * Runs the explosions engine inside the real in-game scene and checks what it raises, counts and
 * leaves on the board. A test draws a board as text through Play, which also hooks recorders to
 * the engine's two events. It then queues a cell and calls CheckForExplosions, names a cell in
 * TryExplodeBubbleInIndex, or clears the stuck bubbles. Events are recorded during the call
 * itself, while animations need frames to run before the board text shows the outcome. Grids are
 * written top row first, so in a five-row board y = 0 is the shooter row and y = 1 the lowest
 * coloured one.
 */
#include "../BoardFixture.h"
#include "ingame/board/bubbles/IBubblesFactory.h"
#include "ingame/board/bubbles/NormalBubbleView.h"
#include "ingame/board/cells/ICellsActionsService.h"
#include "ingame/board/explosions/BombAreas.h"
#include "ingame/board/explosions/IExplosionsActionsService.h"
#include "ingame/board/explosions/IExplosionsDataProvider.h"
#include "ingame/board/gravity/IFallingBubblesActionsService.h"
#include "ingame/level/moves/IMovesCounter.h"
#include "ingame/level/moves/IUserMovesDataProvider.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace quillmoor::testing {
namespace {

std::string LevelWithGrid(const std::string& grid) {
    return "level: 1\ndifficulty: SIMPLE\npc: FIRE\ncolors: G P B Y\nmoves: 20\nmission: EXPLODE_ANY "
           "50\ngrid:\n" +
           grid;
}

// Keeps the order given, so two lists yield equal text only if their order matches too: {0, 1},
// {1, 1} becomes "(0, 1) (1, 1)".
std::string Cells(const std::vector<BoardIndex>& indexes) {
    std::string text;
    for (const BoardIndex index : indexes) {
        text += (text.empty() ? "" : " ") + index.ToString();
    }
    return text;
}

constexpr int FRAME_MS = 10;
/// Long enough for every explosion sequence of these boards to have run out.
constexpr int EXPLOSIONS_DONE_FRAMES = 80;

/// The real in-game scene, with the engine's two events written down as they come: a group or bomb area
/// as "group" and its cells, an exploding element as its letter and cell.
class ExplosionsEngineTest : public BoardFixture {
protected:
    /// Plays the board; a test that plays it again gets a fresh scene and a fresh record.
    void Play(const std::string& grid) {
        // The grid is used only while master is null, so a second Play in the same test has to
        // pass the same text.
        if (master == nullptr) {
            LoadLevels({LevelWithGrid(grid)});
        }
        SetFrameMs(FRAME_MS);
        PlayLevel(1);
        // The records are emptied after the level has started and before the new subscriptions are
        // made, so they hold nothing from an earlier round of the same test.
        events.clear();
        groups.clear();
        lastCellBombs.clear();
        exploded.clear();
        auto& engine = Get<IExplosionsActionsService>();
        _groups = engine.OnMatchOrBombExploded().connect([this](const std::vector<BoardIndex>& cells) {
            events.push_back("group " + Cells(cells));
            groups.push_back(cells);
            // Read inside the handler, because the tests check that the bomb is already set when
            // the group event is raised; reading it after the call would not prove that order.
            // back() needs a group of at least one cell.
            const BubbleStateData* last = Get<ICellsDataProvider>().GetBubbleState(cells.back());
            lastCellBombs.push_back(last != nullptr ? last->ExpectedBomb : BombType::NA);
        });
        _explosions = engine.OnExplosion().connect([this](BubbleStateData& bubble) {
            // The cell is looked up while the event runs and stored by value, so the record does
            // not depend on a bubble that is about to leave the board.
            const BoardIndex cell = Get<ICellsDataProvider>().GetBubbleIndex(bubble);
            events.push_back(std::string{BubbleLetter(&bubble)} + cell.ToString());
            exploded.push_back(cell);
        });
    }

    /// A shooter bubble put on the board at a cell's centre, as a landed shot would be.
    BubbleViewBase& PlaceByHand(BoardIndex index, BubbleColor color) {
        BubbleViewBase* bubble = Get<IBubblesFactory>().CreateUserShooterBubble(color);
        bubble->SetPosition(glm::vec3{Get<ICellsDataProvider>().BoardIndexToPosition(index), 0.0f});
        Get<IBubblesLifeCycleManager>().SetBubbleLifeCycle(bubble, BubbleLifeCycleType::BOARD);
        // The grid is marked dirty before the indexes are updated, so that the lookups by cell
        // that follow find the new bubble.
        auto& cells = Get<ICellsActionsService>();
        cells.SetGridDirty();
        cells.UpdateBubblesIndexes();
        return *bubble;
    }

    IExplosionsActionsService& Engine() { return Get<IExplosionsActionsService>(); }
    const IExplosionsDataProvider& Data() { return Get<IExplosionsDataProvider>(); }
    const BubbleStateData* BubbleAt(BoardIndex index) {
        return Get<ICellsDataProvider>().GetBubbleState(index);
    }

    std::vector<std::string> events;
    std::vector<std::vector<BoardIndex>> groups;
    std::vector<BombType> lastCellBombs; // the expected bomb of each group's last cell, when it was raised
    std::vector<BoardIndex> exploded;

private:
    // Held as members so the handlers outlive Play; a later Play assigns over them, which drops
    // the connections to the earlier scene.
    quill::Subscription _groups;
    quill::Subscription _explosions;
};

TEST_F(ExplosionsEngineTest, AGroupOfThreeRaisesOneGroupThenEachMemberInGroupOrderAndMakesNoBomb) {
    Play("^- ^- ^- ^-\n"
         ".B .Y .B .Y\n"
         ".Y .B .Y .B\n"
         ".G .G .G .P\n"
         "s- s- s- s-\n");
    Engine().AddIndexToCheck({1, 1});
    Engine().CheckForExplosions();

    ASSERT_EQ(groups.size(), 1u) << ::testing::PrintToString(events);
    std::vector<BoardIndex> group = groups[0];
    EXPECT_EQ(events, (std::vector<std::string>{"group " + Cells(group), "G" + group[0].ToString(),
                                                "G" + group[1].ToString(), "G" + group[2].ToString()}));
    // Sorting the copy by column checks which cells belong to the group without fixing the order
    // the search found them in; the events above were compared with the unsorted group.
    std::sort(group.begin(), group.end(), [](BoardIndex a, BoardIndex b) { return a.x < b.x; });
    EXPECT_EQ(Cells(group), Cells({{0, 1}, {1, 1}, {2, 1}}));
    EXPECT_EQ(lastCellBombs, std::vector<BombType>{BombType::NA});
    EXPECT_TRUE(Data().GetIndexesToCheckForExplosions().empty()) << "the check empties its queue";

    Frames(EXPLOSIONS_DONE_FRAMES);
    EXPECT_EQ(BoardText(), "....\n"
                           "BYBY\n"
                           "YBYB\n"
                           "...P\n"
                           "....\n");
    EXPECT_EQ(Data().TotalExplodedElementsAmount(), 3);
    EXPECT_EQ(Data().GetExplodedBubblesAmount(BubbleColor::GREEN), 3);
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
}

// A group that makes no bomb is told the zero cell as its bomb cell; that cell goes last all the same.
TEST_F(ExplosionsEngineTest, AGroupWithoutABombStillPutsTheZeroCellLast) {
    Play("^- ^- ^- ^- s-\n"
         ".B .Y .B .Y s-\n"
         ".Y .B .Y .B s-\n"
         ".G .G .G .P s-\n");
    // The search goes right from the queued cell and lists (0, 0), (1, 0), (2, 0). Moving the zero
    // cell to the end gives the expected (1, 0), (2, 0), (0, 0), and the elements then explode in
    // that same order.
    Engine().AddIndexToCheck({0, 0});
    Engine().CheckForExplosions();

    EXPECT_EQ(events,
              (std::vector<std::string>{"group (1, 0) (2, 0) (0, 0)", "G(1, 0)", "G(2, 0)", "G(0, 0)"}));
    EXPECT_EQ(lastCellBombs, std::vector<BombType>{BombType::NA});
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
}

// The shot's own cell takes the bomb; the finder may list it anywhere, the group event has it last.
TEST_F(ExplosionsEngineTest, AGroupOfFourLeavesASmallBombInTheShotsCellAFifthOfASecondLater) {
    // An inner cell and both ends of the green row, so the shot is tried with neighbours on either
    // side and on one side only.
    const BoardIndex shots[] = {{2, 1}, {0, 1}, {3, 1}};
    for (const BoardIndex shot : shots) {
        SCOPED_TRACE("shot in " + shot.ToString());
        Play("^- ^- ^- ^-\n"
             ".B .Y .B .Y\n"
             ".Y .B .Y .B\n"
             ".G .G .G .G\n"
             "s- s- s- s-\n");
        // Has to come before the check: it tells the engine which bubble was shot, and so which of
        // the four cells gets the bomb.
        Get<IUserMovesActionsService>().SetUserMoveStarted(
            &Get<ICellsDataProvider>().GetBubble(shot)->StateData());
        Engine().AddIndexToCheck(shot);
        Engine().CheckForExplosions();

        ASSERT_EQ(groups.size(), 1u) << ::testing::PrintToString(events);
        ASSERT_EQ(groups[0].size(), 4u);
        EXPECT_EQ(groups[0].back(), shot) << Cells(groups[0]);
        EXPECT_EQ(lastCellBombs, std::vector<BombType>{BombType::SMALL}) << "set before the event";
        ASSERT_EQ(exploded.size(), 4u);
        EXPECT_EQ(exploded.back(), shot) << "the bomb's own bubble explodes last";

        constexpr int BEFORE_BOMB_FRAMES = 15; // 150 ms: the bubble is still shrinking
        constexpr int AFTER_BOMB_FRAMES = 10;  // 250 ms in all
        // The two looks at the cell lie either side of 200 ms: after 15 frames the normal bubble
        // is still there, after 25 the small bomb has taken its place.
        Frames(BEFORE_BOMB_FRAMES);
        const BubbleStateData* shrinking = BubbleAt(shot);
        ASSERT_NE(shrinking, nullptr);
        EXPECT_EQ(shrinking->Type, BubbleType::NORMAL);
        EXPECT_TRUE(shrinking->IsDuringBombCreating);
        Frames(AFTER_BOMB_FRAMES);
        const BubbleStateData* bomb = BubbleAt(shot);
        ASSERT_NE(bomb, nullptr);
        EXPECT_EQ(bomb->Type, BubbleType::BOMB);
        EXPECT_EQ(bomb->BombType, BombType::SMALL);
        EXPECT_FALSE(bomb->IsExploding);
        std::string row = "....";
        row[static_cast<std::size_t>(shot.x)] = '1';
        EXPECT_EQ(BoardText(), "....\nBYBY\nYBYB\n" + row + "\n....\n");
        EXPECT_EQ(Data().TotalExplodedElementsAmount(), 4) << "the bubble that became the bomb counts too";
        EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
    }
}

// A boost takes exactly the cells it names; any other explosion sets off the key bubble next to it first.
TEST_F(ExplosionsEngineTest, AnExplodingBubbleSetsOffTheKeyNextToItFirstUnlessABoostExplodedIt) {
    struct Case {
        ExplosionTrigger trigger;
        std::vector<std::string> events;
        std::string boardAfter;
    };
    // The key sits at (1, 2), right above the blue bubble at (1, 1). A match or a bomb takes both,
    // and the key's event comes before that of the bubble that set it off; a boost leaves the K
    // standing above the new gap.
    const Case cases[] = {
        {ExplosionTrigger::MATCH, {"K(1, 2)", "B(1, 1)"}, "...\nBYB\nY.Y\nG.G\n...\n"},
        {ExplosionTrigger::BOMB, {"K(1, 2)", "B(1, 1)"}, "...\nBYB\nY.Y\nG.G\n...\n"},
        {ExplosionTrigger::BOOST, {"B(1, 1)"}, "...\nBYB\nYKY\nG.G\n...\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(quill::EnumName(c.trigger));
        Play("^- ^- ^-\n"
             ".B .Y .B\n"
             ".Y .K .Y\n"
             ".G .B .G\n"
             "s- s- s-\n");
        EXPECT_TRUE(Engine().TryExplodeBubbleInIndex({{1, 1}, c.trigger}));
        EXPECT_EQ(events, c.events);
        Frames(EXPLOSIONS_DONE_FRAMES);
        EXPECT_EQ(BoardText(), c.boardAfter);
        // Two expected events mean the key went off as well, so its counter is 1; the boost case
        // has one event and leaves it at 0.
        EXPECT_EQ(Data().GetExplodedKeyBubblesAmount(), c.events.size() == 2 ? 1 : 0);
    }
}

TEST_F(ExplosionsEngineTest, ABombInAnotherBombsAreaExplodesWithItsOwnAreaEventBeforeTheFirstBombEnds) {
    Play("^- ^- ^- ^- ^-\n"
         ".B .Y .B .Y .B\n"
         ".Y .B .Y .B .Y\n"
         ".G .- .- .P .G\n"
         "s- s- s- s- s-\n");
    auto& factory = Get<IBubblesFactory>();
    ASSERT_NE(factory.CreateBombBubble({1, 1}, BombType::SMALL), nullptr);
    ASSERT_NE(factory.CreateBombBubble({2, 1}, BombType::SMALL), nullptr);
    Frames(30); // the bombs' creation animations

    EXPECT_TRUE(Engine().TryExplodeBubbleInIndex({{1, 1}, ExplosionTrigger::BOOST}));

    ASSERT_EQ(groups.size(), 2u) << ::testing::PrintToString(events);
    EXPECT_EQ(Cells(groups[0]), Cells(GetIndexesToExplodeByBombType(BombType::SMALL, {1, 1})));
    EXPECT_EQ(Cells(groups[1]), Cells(GetIndexesToExplodeByBombType(BombType::SMALL, {2, 1})));
    // Gives an event's position in the record. An event that was not raised gives events.size(),
    // which is greater than any real position and could satisfy a "less than" check, so the count
    // of "1(2, 1)" below is needed to prove that the second bomb did explode.
    const auto at = [this](const std::string& event) {
        return std::find(events.begin(), events.end(), event) - events.begin();
    };
    EXPECT_LT(at("group " + Cells(groups[0])), at("group " + Cells(groups[1])));
    EXPECT_LT(at("group " + Cells(groups[1])), at("1(2, 1)"));
    EXPECT_EQ(events.back(), "1(1, 1)") << "the first bomb's own event comes after all it set off";
    EXPECT_EQ(std::count(events.begin(), events.end(), "1(2, 1)"), 1);

    // Both bombs and the six bubbles of their two 3 x 3 areas; the shooter row below them is empty.
    constexpr int ELEMENTS = 2 + 6;
    // The area of (1, 1) holds bubbles at (0, 1), (0, 2), (1, 2) and (2, 2); that of (2, 1) adds
    // (3, 1) and (3, 2). Column 4 lies outside both and stays on the board.
    EXPECT_EQ(static_cast<int>(exploded.size()), ELEMENTS);
    EXPECT_EQ(Data().TotalExplodedElementsAmount(), ELEMENTS);
    const auto colours = Data().GetTotalExplodedBubbles();
    int counted = 0;
    for (const auto& [name, amount] : colours) {
        counted += amount;
    }
    EXPECT_EQ(counted, ELEMENTS - 2) << "bombs count in the total only";
    Frames(EXPLOSIONS_DONE_FRAMES);
    EXPECT_EQ(BoardText(), ".....\n"
                           "BYBYB\n"
                           "....Y\n"
                           "....G\n"
                           ".....\n");
}

TEST_F(ExplosionsEngineTest, ARequestForNoBubbleOrAnUnavailableOneReturnsFalseAndRaisesNothing) {
    Play("^- ^- ^-\n"
         ".B .Y .B\n"
         ".Y .- .Y\n"
         ".G .B .G\n"
         "s- s- s-\n");
    auto& cells = Get<ICellsDataProvider>();
    // This explosion supplies the "exploding bubble" case. No frames run afterwards, so the bubble
    // at (0, 1) is still in its cell and marked as exploding when it is asked for again. It also
    // accounts for the counts of 1 at the end; the refused requests must add nothing to them.
    ASSERT_TRUE(Engine().TryExplodeBubbleInIndex({{0, 1}, ExplosionTrigger::BOOST}));
    const std::size_t eventsBefore = events.size();
    cells.GetBubble(BoardIndex{2, 3})->StateData().IsMoving = true;
    cells.GetBubble(BoardIndex{2, 2})->StateData().IsDuringBombCreating = true;

    struct Case {
        const char* what;
        BoardIndex index;
    };
    const Case cases[] = {{"an empty cell", {1, 2}},        {"a cell off the grid", {7, 1}},
                          {"a negative cell", {-1, 1}},     {"an exploding bubble", {0, 1}},
                          {"a moving bubble", {2, 3}},      {"a bubble becoming a bomb", {2, 2}},
                          {"an empty shooter cell", {1, 0}}};
    for (const ExplosionTrigger trigger : {ExplosionTrigger::MATCH, ExplosionTrigger::BOOST}) {
        for (const Case& c : cases) {
            EXPECT_FALSE(Engine().TryExplodeBubbleInIndex({c.index, trigger}))
                << c.what << " by " << quill::EnumName(trigger);
        }
    }
    EXPECT_EQ(events.size(), eventsBefore) << ::testing::PrintToString(events);
    EXPECT_EQ(Data().TotalExplodedElementsAmount(), 1);
    EXPECT_EQ(Data().ExplosionsCountInThisMove(), 1);
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
}

TEST_F(ExplosionsEngineTest, RemovingTheStuckBubblesTakesThePowerCharacterCellsAtOnceWithoutCounting) {
    Play("^- ^- ^-\n"
         ".B .Y .B\n"
         "_- .P .Y\n"
         "s- s- s-\n");
    // Shot bubbles that landed outside the fill cells: two in the power character's cells, one beside.
    BubbleViewBase& stuckUnderRider = PlaceByHand({0, 0}, BubbleColor::GREEN);
    BubbleViewBase& stuckRiding = PlaceByHand({2, 0}, BubbleColor::YELLOW);
    BubbleViewBase& rider = PlaceByHand({0, 1}, BubbleColor::YELLOW);
    auto& gravity = Get<IFallingBubblesActionsService>();
    // The two links cover both ends of a pair: the rider at (0, 1) hangs on a bubble that will be
    // removed, while the bubble at (2, 0) will itself be removed and hangs on one that stays.
    gravity.StickUserMoveBubble(rider);
    gravity.StickUserMoveBubble(stuckRiding);
    ASSERT_EQ(rider.StateData().ContraBubble, &stuckUnderRider.StateData());
    BubbleStateData* carrier = stuckRiding.StateData().ContraBubble;
    ASSERT_NE(carrier, nullptr);
    ASSERT_EQ(Get<ICellsDataProvider>().GetBubbleIndex(*carrier), (BoardIndex{2, 1}));

    // No frames run after this call, so the board text shows that the removal does not wait for an
    // animation. The bubbles at (0, 0) and (2, 0) go; the rider at (0, 1) and the carrier at (2,
    // 1) stay.
    Engine().ExplodeCenterStuckBubbles();

    EXPECT_EQ(BoardText(), "...\n"
                           "BYB\n"
                           "YPY\n"
                           "...\n");
    // Pooled bubbles neither ride nor carry riders, or the next bubbles made from them would.
    EXPECT_EQ(rider.StateData().ContraBubble, nullptr);
    EXPECT_TRUE(carrier->Stickies.empty());
    EXPECT_TRUE(events.empty()) << ::testing::PrintToString(events);
    EXPECT_EQ(Data().TotalExplodedElementsAmount(), 0);
    EXPECT_EQ(Data().ExplosionsCountInThisMove(), 0);
    EXPECT_TRUE(Data().GetTotalExplodedBubbles().empty());
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
}

TEST_F(ExplosionsEngineTest, CountersCountEveryElementPerMoveAndInAllAndColoursByName) {
    Play("^- ^- ^- ^-\n"
         ".B .Y .B .Y\n"
         ".Y .K .Y .B\n"
         ".G .P .G .P\n"
         "s- s- s- s-\n");
    // The trigger matters here: a match or bomb at (1, 1) would set off the key above it at (1,
    // 2), and the last request would then meet an exploding bubble and return false. With a boost
    // the four requests explode exactly four elements.
    for (const BoardIndex index : {BoardIndex{0, 1}, BoardIndex{2, 1}, BoardIndex{1, 1}, BoardIndex{1, 2}}) {
        ASSERT_TRUE(Engine().TryExplodeBubbleInIndex({index, ExplosionTrigger::BOOST})) << index.ToString();
    }
    EXPECT_EQ(Data().ExplosionsCountInThisMove(), 4);
    EXPECT_EQ(Data().TotalExplodedElementsAmount(), 4);
    EXPECT_EQ(Data().GetTotalExplodedBubbles(),
              (std::map<std::string, int>{{"GREEN", 2}, {"PINK", 1}, {"key_bubble", 1}}));
    EXPECT_EQ(Data().GetExplodedBubblesAmount(BubbleColor::GREEN), 2);
    EXPECT_EQ(Data().GetExplodedBubblesAmount(BubbleColor::BLUE), 0);
    EXPECT_EQ(Data().GetExplodedKeyBubblesAmount(), 1);

    // A new move restarts the count of the move, not the level's.
    Get<IMovesCounter>().MoveStarted();
    ASSERT_TRUE(Engine().TryExplodeBubbleInIndex({{3, 1}, ExplosionTrigger::BOOST}));
    EXPECT_EQ(Data().ExplosionsCountInThisMove(), 1);
    EXPECT_EQ(Data().TotalExplodedElementsAmount(), 5);
    EXPECT_EQ(Data().GetExplodedBubblesAmount(BubbleColor::PINK), 2);

    // A skipped party is credited to the total alone.
    constexpr int PARTY_CREDIT = 7;
    Engine().AddToExplosionsCounter(PARTY_CREDIT);
    // Five elements have raised events by now, so the total is 5 + 7 = 12; the credit itself
    // raises no event and leaves the count of the move alone.
    EXPECT_EQ(Data().TotalExplodedElementsAmount(), static_cast<int>(exploded.size()) + PARTY_CREDIT);
    EXPECT_EQ(Data().ExplosionsCountInThisMove(), 1);
}

} // namespace
} // namespace quillmoor::testing
