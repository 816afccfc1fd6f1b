/*
 * Checks how the bubble factory makes, numbers, reuses and refuses bubble views, and how views
 * pass between factory, board and pool. Each test first calls Load with a text board whose top row
 * is written first, then drives the factory or the life cycle manager. Results are read back
 * through the cell services, the pool's creation count and the collected errors and reports. A
 * view goes back to the pool when its life cycle is set to BUBBLES_FACTORY, and a later creation
 * can hand it out again.
 */
#include "game/ingame/bubbles/BoardViewsFixture.h"
#include "ingame/board/bubbles/MissionTargetBubbleView.h"
#include "ingame/board/bubbles/NormalBubbleView.h"

#include <boost/uuid/uuid_io.hpp>
#include <functional>
#include <set>

namespace quillmoor::testing {
namespace {

/// Awaits the factory's next shooter bubble and keeps it.
quill::Task<> TakeNextShooterBubble(BubblesFactory* factory, NormalBubbleView** taken) {
    *taken = co_await factory->CreateUserShooterBubble();
}

class BubblesFactoryTest : public BoardViewsFixture {
protected:
    std::vector<BubbleViewBase*> BoardBubbles() { return Get<ICellsDataSetter>().Bubbles(); }
};

TEST_F(BubblesFactoryTest, TheStartBubblesShareOneIdEnterTheBoardAndBombRecordsAreSkipped) {
    Load(".- .-\n.- .-\n");
    factory->StartLevel({{BubbleType::NORMAL, BubbleLifeCycleType::BOARD, {0, 0}, BubbleColor::BLUE},
                         {BubbleType::BOMB, BubbleLifeCycleType::BOARD, {1, 0}, BubbleColor::NA},
                         {BubbleType::KEY, BubbleLifeCycleType::BOARD, {1, 1}, BubbleColor::NA}});
    const auto& cells = Get<ICellsDataProvider>();
    // Three records go in and two views come out. The ASSERT stops the test here on a wrong count,
    // before single cells are looked at.
    ASSERT_EQ(BoardBubbles().size(), 2u);
    auto* normal = dynamic_cast<NormalBubbleView*>(cells.GetBubble(BoardIndex{0, 0}));
    auto* key = dynamic_cast<MissionTargetBubbleView*>(cells.GetBubble(BoardIndex{1, 1}));
    ASSERT_NE(normal, nullptr);
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(cells.GetBubble(BoardIndex{1, 0}), nullptr);
    EXPECT_EQ(normal->StateData().CreationGuid, key->StateData().CreationGuid);
    // The numbers follow the views made, not the records: the skipped bomb uses none, so the key
    // in the third record is bubble-1.
    EXPECT_EQ(normal->ToString(), "bubble-0");
    EXPECT_EQ(key->ToString(), "bubble-1");
    EXPECT_EQ(key->GetNode().WorldPosition(), (glm::vec3{1.5f, 1.5f, 0.0f}));
    EXPECT_EQ(key->StateData().Type, BubbleType::KEY);
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
}

TEST_F(BubblesFactoryTest, EveryOtherCreationTakesANewId) {
    Load(".- .-\n^- ^-\n");
    std::set<std::string> guids;
    // A fatal assertion inside a lambda leaves just the lambda. After a null view the test goes
    // on, and the missing id then shows up in the final count as well.
    const auto note = [&guids](const BubbleViewBase* view) {
        ASSERT_NE(view, nullptr);
        guids.insert(boost::uuids::to_string(view->StateData().CreationGuid));
    };
    note(factory->CreateUserShooterBubble(BubbleColor::GREEN));
    note(factory->CreateUserShooterBubble(BubbleColor::GREEN));
    note(factory->CreateSpawnBubble(BoardIndex{0, 0}));
    note(factory->CreateBombBubble(BoardIndex{1, 1}, BombType::SMALL));
    note(factory->CreateUserShooterPowerUpBubble(PcType::FIRE));
    // The set drops repeats, so five entries mean that five calls gave five different ids, even
    // for the two equal green bubbles.
    EXPECT_EQ(guids.size(), 5u);
}

TEST_F(BubblesFactoryTest, EachViewClassWaitsInItsOwnQueue) {
    Load(".K .-\n");
    auto* key = Get<ICellsDataProvider>().GetBubble(BoardIndex{0, 0});
    // The key drawn in the text board is the one view made so far; it took the name bubble-0.
    ASSERT_EQ(pool->CreatedCount(), 1);
    // The key first leaves its cell and then goes to the pool, so no cell still holds it when it
    // is reused on another one below.
    Get<ICellsActionsService>().RemoveBubble(*key);
    Get<IBubblesLifeCycleManager>().SetBubbleLifeCycle(key, BubbleLifeCycleType::BUBBLES_FACTORY);

    NormalBubbleView* normal = factory->CreateUserShooterBubble(BubbleColor::YELLOW);
    ASSERT_NE(normal, nullptr);
    EXPECT_EQ(normal->ToString(), "bubble-1") << "a new normal view, not the pooled key";
    EXPECT_FALSE(key->GetNode().IsActiveSelf());

    factory->StartLevel({{BubbleType::KEY, BubbleLifeCycleType::BOARD, {1, 0}, BubbleColor::NA}});
    EXPECT_EQ(Get<ICellsDataProvider>().GetBubble(BoardIndex{1, 0}), key);
    EXPECT_TRUE(key->GetNode().IsActiveSelf());
    // Two views cover three uses: the key from Load, the new normal view, and the same key again
    // for StartLevel.
    EXPECT_EQ(pool->CreatedCount(), 2);
}

TEST_F(BubblesFactoryTest, APoolQueueGivesBackItsOldestViewFirst) {
    Load(".- .-\n");
    NormalBubbleView* first = factory->CreateUserShooterBubble(BubbleColor::GREEN);
    NormalBubbleView* second = factory->CreateUserShooterBubble(BubbleColor::PINK);
    auto& lifeCycles = Get<IBubblesLifeCycleManager>();
    lifeCycles.SetBubbleLifeCycle(first, BubbleLifeCycleType::BUBBLES_FACTORY);
    lifeCycles.SetBubbleLifeCycle(second, BubbleLifeCycleType::BUBBLES_FACTORY);
    // The requests ask for blue although the pooled views were green and pink, so colour plays no
    // part in the choice. A last-in, first-out pool would return second here.
    EXPECT_EQ(factory->CreateUserShooterBubble(BubbleColor::BLUE), first);
    EXPECT_EQ(factory->CreateUserShooterBubble(BubbleColor::BLUE), second);
    EXPECT_EQ(pool->CreatedCount(), 2);
}

TEST_F(BubblesFactoryTest, UnknownKindsLogAndMakeNothing) {
    Load("^- .-\n");
    struct Case {
        // Held as a function so that the creation runs inside the loop, after the errors of the
        // previous case have been cleared.
        std::function<BubbleViewBase*()> create;
        std::string error;
    };
    const Case cases[] = {
        {[this] { return factory->CreateUserShooterPowerUpBubble(PcType::NONE); },
         "Not familiar with PcType type: NONE"},
        {[this] { return factory->CreateBombBubble(BoardIndex{1, 0}, BombType::NA); },
         "Not familiar with bomb type: NA"},
        {[this] {
             // The spawn type is switched inside the call, so the cases before it run with the
             // fixture's own setting.
             spawnTypes = {BubbleType::BOMB};
             return factory->CreateSpawnBubble(BoardIndex{0, 0});
         },
         "Not familiar with bubble type: BOMB for spawn"},
    };
    for (const Case& c : cases) {
        errors.clear();
        EXPECT_EQ(c.create(), nullptr);
        EXPECT_EQ(errors, std::vector<std::string>{c.error});
    }
    // Zero shows that an unknown kind is refused before a view is made for it; the board text
    // holds no bubble that would count either.
    EXPECT_EQ(pool->CreatedCount(), 0);
    EXPECT_TRUE(reports.empty());
}

TEST_F(BubblesFactoryTest, APortalBubbleIsReportedToThePredictionThenToTheGenerator) {
    Load("^- .-\n.- .-\n");
    spawnTypes = {BubbleType::KEY};
    // The portal is the top left cell (0, 1), centred on y = 1.5, so the bubble starts at y = 2.5
    // and has to travel down into the grid.
    BubbleViewBase* spawned = factory->CreateSpawnBubble(BoardIndex{0, 1});
    ASSERT_NE(dynamic_cast<MissionTargetBubbleView*>(spawned), nullptr);
    EXPECT_EQ(spawned->StateData().LifeCycle, BubbleLifeCycleType::SPAWNING);
    EXPECT_EQ(spawned->GetNode().WorldPosition(), (glm::vec3{0.5f, 2.5f, 0.0f}))
        << "one cell above the portal";
    EXPECT_EQ(spawned->StateData().CreationGuid, generatedGuids.at(0));
    EXPECT_TRUE(Get<ICellsDataSetter>().Bubbles().empty()) << "a spawning bubble is not on the board yet";
    // Both reports go into one list, so comparing it whole also fixes their order. The landing
    // cell (0, 0) is the empty one below the portal.
    EXPECT_EQ(reports, (std::vector<std::string>{"prediction (0, 1) lands (0, 0)", "generator (0, 1) same"}));
}

TEST_F(BubblesFactoryTest, TheNextShooterBubbleComesFromTheGenerator) {
    Load(".- .-\n");
    // Declared before the task because the coroutine writes through its address; locals are
    // destroyed in reverse order, so the variable outlives the task.
    NormalBubbleView* bubble = nullptr;
    quill::Task<> next = TakeNextShooterBubble(factory, &bubble);
    EXPECT_EQ(bubble, nullptr) << "the generator answers on a later frame";
    ASSERT_TRUE(RunUntilDone(next));
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->StateData().Color, BubbleColor::PURPLE);
    EXPECT_EQ(bubble->StateData().LifeCycle, BubbleLifeCycleType::BIRDS);
    EXPECT_TRUE(bubble->GetNode().Find(NormalBubbleView::SHOOTING_EFFECT_PATH)->IsActiveSelf());
}

TEST_F(BubblesFactoryTest, TheLifeCycleManagerHandsBubblesToTheirReceivers) {
    Load(".- .-\n");
    auto& lifeCycles = Get<IBubblesLifeCycleManager>();
    // A null bubble must be ignored silently. The exact comparison of the error list at the end
    // would also catch a message logged by this call.
    lifeCycles.SetBubbleLifeCycle(nullptr, BubbleLifeCycleType::BOARD);

    NormalBubbleView* bubble = factory->CreateUserShooterBubble(BubbleColor::GREEN);
    // The position decides the cell: (1.5, 0.5) is the centre of (1, 0), and that is where the
    // bubble is found once it joins the board.
    bubble->SetPosition(glm::vec3{1.5f, 0.5f, 0.0f});
    lifeCycles.SetBubbleLifeCycle(bubble, BubbleLifeCycleType::BOARD);
    EXPECT_EQ(Get<ICellsDataProvider>().GetBubble(BoardIndex{1, 0}), bubble);
    EXPECT_FALSE(bubble->GetNode().Find(NormalBubbleView::SHOOTING_EFFECT_PATH)->IsActiveSelf());

    // No life cycle has the value 9. The call logs the number and leaves the bubble on the board,
    // as the count of one shows.
    lifeCycles.SetBubbleLifeCycle(bubble, static_cast<BubbleLifeCycleType>(9));
    EXPECT_EQ(errors, std::vector<std::string>{"there is no lifecycle: 9"});
    EXPECT_EQ(BoardBubbles().size(), 1u);
}

} // namespace
} // namespace quillmoor::testing
