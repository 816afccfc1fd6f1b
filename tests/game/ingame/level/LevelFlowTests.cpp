/*
 * Plays small levels in the real in-game scene and checks how a level starts, loops over its board
 * and counts moves. A case writes its level as text, hands it to LoadLevels before it is played,
 * then moves time on frame by frame, which gives tasks, writes and scene loads the frames they
 * need to end. The loop cases turn settled time into an exact number of frames, so they fix the
 * frame length first. Board, moves and level state are fetched from the current scene, while
 * player data comes from the master container and carries over from one start to the next.
 */
#include "../BoardFixture.h"
#include "engine/ui/Label.h"
#include "ingame/board/explosions/IExplosionsActionsService.h"
#include "ingame/level/hud/RemainingMovesViewManager.h"
#include "ingame/level/moves/IMovesCounter.h"
#include "ingame/level/moves/IUserMovesDataProvider.h"
#include "ingame/level/moves/UserMoveCommandAsync.h"
#include "ingame/level/state/IInGameStateProvider.h"
#include "ingame/shooting/IShotCalculationService.h"
#include "master/playerdata/database/IDataBaseService.h"
#include "master/playerdata/userstate/IUserStateService.h"
#include "master/playerdata/userstate/LifeUserState.h"
#include "master/playerdata/userstate/TutorialUserState.h"
#include "master/playerdata/userstate/UserStateService.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace quillmoor::testing {
namespace {

// The moves text goes in as written, so a caller can pass "2 infinite" as well as a plain number.
// The mission asks for 50 bubbles, more than either grid below holds.
std::string Level(const std::string& moves, const std::string& grid) {
    return "level: 1\ndifficulty: SIMPLE\npc: FIRE\ncolors: G P B Y\nmoves: " + moves +
           "\nmission: EXPLODE_ANY 50\ngrid:\n" + grid;
}

/// Full and at rest; the three greens of the bottom row match once a check looks at them.
const std::string SETTLED_GRID = "^Y ^B ^Y ^B\n"
                                 ".B .Y .B .Y\n"
                                 ".Y .B .Y .B\n"
                                 ".G .G .G .P\n"
                                 "_- s- s- _-\n";

/// Two empty rows under the bubbles: the first chain reaction has them falling for a while.
const std::string FALLING_GRID = "^- ^- ^- ^-\n"
                                 ".B .Y .B .Y\n"
                                 ".Y .B .Y .B\n"
                                 ".- .- .- .-\n"
                                 ".- .- .- .-\n"
                                 "_- s- s- _-\n";

// Bounds the waits, so a task that never ends fails its test instead of hanging the run.
constexpr int MAX_FRAMES = 2000;

class LevelFlowTest : public BoardFixture {
protected:
    template <class T>
    T& Master() {
        return master->GetContainer().Resolve<T>();
    }

    void SetState(InGameStateType state) { Get<IInGameStateActionsService>().SetCurrentState(state); }
    InGameStateType State() { return Get<IInGameStateProvider>().CurrentStateType(); }

    // The caller keeps the returned handle and polls it with IsDone; the loop already counts as
    // running when this returns.
    auto StartChainReaction() {
        return Get<HandleBoardChainReactionCommandAsync::Factory>().Create()->Execute();
    }

    /// Frames until the task ends, or -1 when it has not ended within `limit`.
    template <class THandle>
    int FramesUntilDone(const THandle& task, int limit = MAX_FRAMES) {
        // The task is looked at after the frame, so the result is the number of frames run; a task
        // that was done before the call still gives 1.
        for (int frame = 1; frame <= limit; ++frame) {
            Frame();
            if (task.IsDone()) {
                return frame;
            }
        }
        return -1;
    }

    template <class THandle>
    void RunUntilDone(const THandle& task) {
        // IsDone is tested before a frame runs, so a finished task costs no frame. A failed ASSERT
        // returns from this helper alone, and the calling test goes on.
        for (int frame = 0; frame < MAX_FRAMES && !task.IsDone(); ++frame) {
            Frame();
        }
        ASSERT_TRUE(task.IsDone());
    }

    /// The lives as stored in the player's document.
    double StoredLives() {
        // The read ends some frames later, so frames run until it is done. A player without a
        // document gives -1, which no life count can be mistaken for.
        const auto read = backend->Documents().Get(UserStateService::USERS_COLLECTION_ID,
                                                   Master<IUserStateService>().GetUser()->id);
        for (int frame = 0; frame < MAX_FRAMES && !read.IsDone(); ++frame) {
            Frame();
        }
        const std::optional<quill::DataValue> document = read.Get();
        return document ? document->Find(LifeUserState::STATE_ID)->Find("Life")->AsNumber() : -1.0;
    }

    /// Starts the level and replays it (a new scene each time), checking the lives after each start.
    void PlayTwiceCountingLives(bool nextLevelFinished, int livesAfterStart, int livesAfterReplay,
                                int writesPerStart) {
        // Level 1 would also record its drag lesson at every start; level 2 teaches nothing here.
        LoadLevels({Level("20", SETTLED_GRID), Level("20", SETTLED_GRID)});
        // Decides whether a start costs a life, so it has to be set before the first start.
        if (nextLevelFinished) {
            Master<TutorialUserState>().AddTutorialToFinishedList(TutorialType::NEXT_LEVEL);
        }
        int writes = 0;
        // Declared after the counter its lambda writes to, so it is destroyed before it.
        const quill::Subscription counting =
            log.OnLogReceived.connect([&writes](quill::LogLevel, const std::string& text) {
                // Writes are recognised by the start of the log line; rewording that message would
                // leave the count at 0.
                writes += text.starts_with("Succeeded UpdateAsync to collection: users_data") ? 1 : 0;
            });
        auto& life = Master<LifeUserState>();
        constexpr int WRITE_FRAMES = 5;
        // Lives refill continuously; the stored count folds in the refill of the test's few seconds.
        constexpr double REFILL_SINCE_START = 0.01;

        PlayLevel(2);
        // Gives the write begun by the start a few frames to end before the stored lives and the
        // count are compared.
        Frames(WRITE_FRAMES);
        EXPECT_EQ(life.GetCurrentUserLifeGamesCount(), livesAfterStart);
        EXPECT_NEAR(StoredLives(), livesAfterStart, REFILL_SINCE_START);
        EXPECT_EQ(writes, writesPerStart);

        PlayLevel(2);
        Frames(WRITE_FRAMES);
        EXPECT_EQ(life.GetCurrentUserLifeGamesCount(), livesAfterReplay);
        EXPECT_NEAR(StoredLives(), livesAfterReplay, REFILL_SINCE_START);
        // The counter is not reset between the starts, so the replay expects the sum of both.
        EXPECT_EQ(writes, 2 * writesPerStart);
        EXPECT_EQ(State(), InGameStateType::PLAYING);
        EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
    }

    std::string ShownRemainingMoves() {
        // The node is reached through the concrete class, not the interface; the cast to a
        // reference throws std::bad_cast if another implementation is bound.
        auto& view = dynamic_cast<RemainingMovesViewManager&>(Get<IRemainingMovesViewManager>());
        return view.GetNode().Find("Count")->GetComponent<quill::Label>()->Text();
    }
};

// The player begins with five lives: 5 to 4 on the first start, 4 to 3 on the replay, with one
// write each time.
TEST_F(LevelFlowTest, WithTheNextLevelTutorialFinishedEveryLevelStartTakesALifeAndStoresIt) {
    PlayTwiceCountingLives(true, 4, 3, 1);
}

// Both the lives and the number of writes stay put: a start that takes nothing must not touch the
// stored document either.
TEST_F(LevelFlowTest, BeforeTheNextLevelTutorialIsFinishedALevelStartTakesNoLife) {
    PlayTwiceCountingLives(false, 5, 5, 0);
}

TEST_F(LevelFlowTest, ALevelNumberTheGameLacksLogsOneErrorLeavesTheLevelOutOfPlayAndGoesBackToTheMainScreen) {
    LoadLevels({Level("20", SETTLED_GRID)});
    ShellContent::SignIn(*master, [this] { Frame(); });
    // LoadLevels was given one level, so 2 is the first number without one.
    constexpr int MISSING_LEVEL = 2;
    const auto loaded =
        scenes->LoadScene(SceneType::IN_GAME, std::make_shared<InGameSetupData>(MISSING_LEVEL));
    RunUntilDone(loaded);
    // The scene is loaded here without PlayLevel, so the test fetches the pointer itself.
    inGame = engine->GetWorld().FindScene("InGameScene");
    ASSERT_NE(inGame, nullptr);
    EXPECT_EQ(State(), InGameStateType::NONE) << "no set-up ran, so the level never came into play";
    EXPECT_EQ(Get<ICellsDataProvider>().GetBubblesStates([](const BubbleStateData&) { return true; }).size(),
              0u);

    // The way back takes an unknown number of frames, so the loop stops as soon as the main screen
    // exists. The frames after it let the in-game scene go before its absence is checked.
    for (int frame = 0; frame < MAX_FRAMES && engine->GetWorld().FindScene("MainScreenScene") == nullptr;
         ++frame) {
        Frame();
    }
    Frames(5);
    EXPECT_NE(engine->GetWorld().FindScene("MainScreenScene"), nullptr);
    EXPECT_EQ(engine->GetWorld().FindScene("InGameScene"), nullptr);
    EXPECT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
}

TEST_F(LevelFlowTest, TheLevelIsInPlayOnceItIsBuilt) {
    LoadLevels({Level("20", SETTLED_GRID)});
    PlayLevel(1);
    EXPECT_EQ(State(), InGameStateType::PLAYING);
    // The text has one letter per bubble and a dot per empty cell, top row first; the last grid
    // row holds no bubbles and reads as four dots.
    EXPECT_EQ(BoardText(), "YBYB\nBYBY\nYBYB\nGGGP\n....\n");
}

// A board at rest still runs its steps until it has stayed settled for more than 100 whole milliseconds;
// each frame adds its length in whole milliseconds (the engine caps a frame at 50 ms).
TEST_F(LevelFlowTest, ASettledBoardEndsTheLoopOnceItHasStayedSettledForMoreThanATenthOfASecond) {
    struct Case {
        int frameMicroseconds;
        int frames;
    };
    // The total must pass 100, not reach it: ten frames of 10 ms make exactly 100, so an eleventh
    // is needed. A frame of 16.7 ms adds 16, so six give 96 and seven give 112; rounding up to 17
    // would end the loop after six, at 102.
    const Case cases[] = {{10'000, 11}, {16'700, 7}, {20'000, 6}, {25'000, 5}, {33'000, 4}, {50'000, 3}};
    LoadLevels({Level("20", SETTLED_GRID)});
    PlayLevel(1);
    const auto& moves = Get<IUserMovesDataProvider>();
    // One board serves every case, because nothing queues a cell for a check and the greens
    // therefore stay where they are.
    for (const Case c : cases) {
        frameStep = quill::Microseconds{c.frameMicroseconds};
        const auto done = StartChainReaction();
        EXPECT_TRUE(moves.IsDuringChainReaction());
        EXPECT_EQ(FramesUntilDone(done), c.frames) << c.frameMicroseconds << " us frames";
        EXPECT_FALSE(moves.IsDuringChainReaction());
    }
}

TEST_F(LevelFlowTest, OneUnsettledFrameStartsTheSettledTimeAgain) {
    LoadLevels({Level("20", SETTLED_GRID)});
    PlayLevel(1);
    SetFrameMs(10);
    const auto done = StartChainReaction();
    constexpr int SETTLED_FRAMES = 5;
    // These 50 ms would leave six frames to go if the unsettled frame did not throw them away.
    Frames(SETTLED_FRAMES);
    // A queued cell keeps the board unsettled until the next check has looked at it.
    Get<IExplosionsActionsService>().AddIndexToCheck({3, 2});
    EXPECT_EQ(FramesUntilDone(done), 1 + 11) << "the unsettled frame, then eleven settled ones";
}

TEST_F(LevelFlowTest, PausedFramesNeitherAddToTheSettledTimeNorResetIt) {
    LoadLevels({Level("20", SETTLED_GRID)});
    PlayLevel(1);
    SetFrameMs(10);
    const auto done = StartChainReaction();
    Frames(5);
    SetState(InGameStateType::PAUSE);
    // The first paused frame still counts the frame before it: 60 ms settled.
    constexpr int PAUSED_FRAMES = 50;
    // Fifty paused frames are 500 ms, far past the limit, so the loop would end here if a pause
    // added to the settled time.
    EXPECT_EQ(FramesUntilDone(done, PAUSED_FRAMES), -1);
    SetState(InGameStateType::PLAYING);
    // One frame leaves the pause and runs a step; five more take 60 ms past 100.
    EXPECT_EQ(FramesUntilDone(done), 1 + 5);
}

TEST_F(LevelFlowTest, LeavingAPauseForTheEndRunsOneMoreBoardStepBeforeTheLoopEnds) {
    LoadLevels({Level("20", SETTLED_GRID)});
    PlayLevel(1);
    SetFrameMs(10);
    int exploded = 0;
    const quill::Subscription counting =
        Get<IExplosionsActionsService>().OnExplosion().connect([&exploded](BubbleStateData&) { ++exploded; });
    const auto done = StartChainReaction();
    Frames(3);
    SetState(InGameStateType::PAUSE);
    Frames(3);
    // Queued once the pause has held for three frames, so no step from before it can pick the cell
    // up. Column 0 of the row above the floor is the first of the three greens.
    Get<IExplosionsActionsService>().AddIndexToCheck({0, 1});
    Frames(3);
    EXPECT_EQ(exploded, 0) << "no step runs in a pause";
    SetState(InGameStateType::FINISHED);
    // One frame leaves the pause and runs the step that explodes the greens; the next one sees the
    // finished state and ends the loop. Without a pause in between, a finished level ends it in
    // one frame.
    EXPECT_EQ(FramesUntilDone(done), 2);
    EXPECT_EQ(exploded, 3) << "the step after the pause checked the queued greens";
}

TEST_F(LevelFlowTest, AFinishedLevelEndsTheLoopWithBubblesStillFallingAndStillClosesIt) {
    LoadLevels({Level("20", FALLING_GRID)});
    PlayLevel(1);
    SetFrameMs(10);
    // Declared without a reference, so the value from before the loop is kept for the comparison
    // at the end.
    const auto targetsBefore = Get<IShotCalculationService>().AvailableShotsTargets();
    const auto& cells = Get<ICellsDataProvider>();
    // Asks the live board again at each call, so the same lambda serves before and after the loop
    // ends.
    const auto falling = [&cells] {
        return cells.GetBubblesStates([](const BubbleStateData& bubble) { return bubble.IsMoving; }).size();
    };
    const auto done = StartChainReaction();
    // Until the lower bubbles have come into the row below them, still on their way down.
    const BoardIndex firstEmpty{0, 2};
    // Ending the level any earlier could catch the bubbles before they have moved, and the case
    // would prove nothing about a board in motion.
    for (int frame = 0; frame < MAX_FRAMES && cells.GetBubbleState(firstEmpty) == nullptr; ++frame) {
        Frame();
    }
    ASSERT_NE(cells.GetBubbleState(firstEmpty), nullptr);
    ASSERT_GT(falling(), 0u);

    SetState(InGameStateType::FINISHED);
    // A single frame is enough because the finished state is acted on without waiting for the
    // settled time.
    EXPECT_EQ(FramesUntilDone(done), 1);
    EXPECT_GT(falling(), 0u) << "the loop did not wait for the board";
    EXPECT_FALSE(Get<IUserMovesDataProvider>().IsDuringChainReaction());
    EXPECT_NE(Get<IShotCalculationService>().AvailableShotsTargets(), targetsBefore)
        << "the reachable targets are scanned again for the board as the loop left it";
}

TEST_F(LevelFlowTest, RemainingMovesAreTheLevelsAndTheBoughtOnesLessTheStartedOnesWithoutAFloor) {
    struct Case {
        const char* moves;
        bool infinite;
    };
    // Levels are numbered by their place in the LoadLevels list, so case 0 is played as level 1
    // and case 1 as level 2.
    const Case cases[] = {{"2", false}, {"2 infinite", true}};
    LoadLevels({Level(cases[0].moves, SETTLED_GRID), Level(cases[1].moves, SETTLED_GRID)});
    for (int level = 1; level <= 2; ++level) {
        const Case& c = cases[level - 1];
        SCOPED_TRACE(c.moves);
        PlayLevel(level);
        // Fetched inside the loop because each PlayLevel builds a new scene with its own counter.
        auto& counter = Get<IMovesCounter>();
        EXPECT_EQ(counter.HasInfinityMoves(), c.infinite);
        EXPECT_EQ(counter.MovesCount(), 0);
        EXPECT_EQ(counter.RemainingMovesCount(), 2) << "the level's moves, infinite or not";
        counter.MoveStarted();
        counter.MoveStarted();
        EXPECT_EQ(counter.RemainingMovesCount(), 0);
        counter.MoveStarted();
        EXPECT_EQ(counter.RemainingMovesCount(), -1);
        // Two moves from the level plus three bought, less three started, leaves 2. Bought moves
        // raise what remains and leave the count of started moves at 3.
        counter.AddMoves(3);
        EXPECT_EQ(counter.RemainingMovesCount(), 2);
        EXPECT_EQ(counter.MovesCount(), 3);
    }
}

TEST_F(LevelFlowTest, AMoveIsCountedAndShownAtOnceAndClosedWhenTheBoardHasSettled) {
    LoadLevels({Level("20", SETTLED_GRID)});
    PlayLevel(1);
    Frames(2);
    ASSERT_EQ(ShownRemainingMoves(), "20");
    // The pink bubble already resting at the right end of the bottom row serves as the one that
    // was shot.
    BubbleStateData& shot = Get<ICellsDataProvider>().GetBubble(BoardIndex{3, 1})->StateData();
    const auto& moves = Get<IUserMovesDataProvider>();

    const auto done = Get<UserMoveCommandAsync::Factory>().Create()->SetMoveBubble(&shot).Execute();

    // No frame has run since Execute, so the checks up to the loop's flag cover what the call does
    // before it returns.
    EXPECT_EQ(Get<IMovesCounter>().MovesCount(), 1);
    EXPECT_EQ(ShownRemainingMoves(), "19");
    EXPECT_TRUE(moves.IsDuringMove());
    EXPECT_EQ(moves.MoveBubble(), &shot);
    EXPECT_TRUE(moves.IsDuringChainReaction()) << "the first board step runs inside the call";
    RunUntilDone(done);
    EXPECT_FALSE(moves.IsDuringMove());
    EXPECT_FALSE(moves.IsDuringChainReaction());
    EXPECT_EQ(moves.MoveBubble(), &shot) << "kept after the move";
    EXPECT_EQ(ShownRemainingMoves(), "19");
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
}

} // namespace
} // namespace quillmoor::testing
