/*
 * Plays the end of a level on a small board: deciding between win and loss, the party that turns
 * remaining moves into bombs, skipping it, quitting and pausing. Most tests load a level, change
 * the move and explosion counters directly, and run HandleWinOrLostCommand, which looks at the
 * mission, the moves and the shooter's area. They then step frames and watch the game state, the
 * open popups and the explosion total. Frames must run for flights, bombs and popups to happen,
 * while the change of state is often there as soon as the command returns.
 */
#include "../BoardFixture.h"
#include "ingame/board/explosions/IExplosionsActionsService.h"
#include "ingame/board/explosions/IExplosionsDataProvider.h"
#include "ingame/level/end/HandleWinOrLostCommand.h"
#include "ingame/level/end/IWinLevelPartyUiViewActionsService.h"
#include "ingame/level/end/LostLevelCommand.h"
#include "ingame/level/moves/IMovesCounter.h"
#include "ingame/level/moves/UserMoveCommandAsync.h"
#include "ingame/level/state/IInGameStateProvider.h"
#include "master/playerdata/database/IDataBaseService.h"
#include "master/playerdata/userstate/IUserStateService.h"
#include "master/shell/popups/IPopupsService.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace quillmoor::testing {
namespace {

// Used for the level text and for the counter, so ReachMission() always adds exactly what the
// level asks for.
constexpr int MISSION_AMOUNT = 50;
// Upper bound for waiting: 3000 frames of 10 ms are 30 seconds of game time, after which a wait
// gives up instead of hanging.
constexpr int MAX_FRAMES = 3000;
/// At 10 ms a frame: the first move leaves after 50 ms and flies for 0.45 s; bombs start exploding after 1 s.
constexpr int FRAMES_UNTIL_FLIGHT_IS_UNDER_WAY = 15;
// Counted on top of the first wait: 15 + 60 frames are 750 ms, past the landing at about 500 ms
// and short of the first explosion at 1 s.
constexpr int FRAMES_UNTIL_FLIGHT_HAS_LANDED = 60;

// `moves` goes into the text as it is, so it can carry a word after the number, as in "3
// infinite".
std::string Level(const std::string& moves) {
    return "level: 1\ndifficulty: SIMPLE\npc: FIRE\ncolors: G P B Y\nmoves: " + moves +
           "\nmission: EXPLODE_ANY " + std::to_string(MISSION_AMOUNT) +
           "\ngrid:\n"
           "^Y ^B ^Y ^B\n"
           ".B .Y .B .Y\n"
           ".Y .B .Y .B\n"
           ".G .P .G .P\n"
           "_- s- s- _-\n";
}

class LevelEndTest : public BoardFixture {
protected:
    /// Loads the level for a signed-in player, as start-up leaves one, so that a won level can store
    /// its life and reward.
    void Load(const std::string& levelText) {
        LoadLevels({levelText});
        // A failed assertion here leaves only Load(), not the test that called it.
        ASSERT_TRUE(master->GetContainer().Resolve<IUserStateService>().GetUser());
        PlayLevel(1);
    }
    template <class TTask>
    void RunUntilDone(const TTask& task) {
        for (int frame = 0; frame < MAX_FRAMES && !task.IsDone(); ++frame) {
            Frame();
        }
        ASSERT_TRUE(task.IsDone());
    }
    InGameStateType State() { return Get<IInGameStateProvider>().CurrentStateType(); }
    bool IsOpen(PopupType popup) { return Get<IPopupsService>().IsPopupOpened(popup); }
    // Only the counter moves; no bubble is shot and no end-of-move test runs.
    void UseMoves(int count) {
        for (int i = 0; i < count; ++i) {
            Get<IMovesCounter>().MoveStarted();
        }
    }
    /// A shot that came to rest in the shooter's area: the board's bubble of (0, 1) is registered in (1, 0).
    void PutBubbleInShooterArea() {
        const auto& cells = Get<ICellsDataProvider>();
        cells.GetCell(BoardIndex{1, 0})->Bubble = cells.GetBubbleState(BoardIndex{0, 1});
    }
    // Fills the mission through the counter, so the board stays as it was loaded.
    void ReachMission() { Get<IExplosionsActionsService>().AddToExplosionsCounter(MISSION_AMOUNT); }
    void TestWinOrLost() { Get<HandleWinOrLostCommand::Factory>().Create()->Execute(); }
    int BombsAfterTheFlight(bool reuseBubbles);
    // Checks before the first frame, so a condition that already holds costs none, and once more
    // at the end, so one met by the last frame still counts. It may be called twice without a
    // frame between, so it must not change anything.
    bool FramesUntil(const std::function<bool()>& condition) {
        for (int frame = 0; frame < MAX_FRAMES && !condition(); ++frame) {
            Frame();
        }
        return condition();
    }
};

TEST_F(LevelEndTest, TheLostTriggerPutsNoMovesBeforeAStuckBubble) {
    Load(Level("3"));
    // Each step acts on the level as the one before left it.
    struct Step {
        // A negative number gives moves back: -2 adds two.
        int movesUsed;
        bool stuckBubble;
        LostTrigger expected;
    };
    // From 3 moves the counter goes 1, 0, 0, 2, 1. In the third step both reasons hold and
    // NO_MOVES wins; once two moves are back, the bubble that still sits in the shooter's area is
    // the reason left.
    const std::vector<Step> steps{
        {2, false, LostTrigger::NONE},         {1, false, LostTrigger::NO_MOVES},
        {0, true, LostTrigger::NO_MOVES},      {-2, false, LostTrigger::STUCK_BUBBLE},
        {1, false, LostTrigger::STUCK_BUBBLE},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step& step = steps[i];
        if (step.movesUsed >= 0) {
            UseMoves(step.movesUsed);
        } else {
            Get<IMovesCounter>().AddMoves(-step.movesUsed);
        }
        if (step.stuckBubble) {
            PutBubbleInShooterArea();
        }
        // Asks for the reason without executing the command, so the level goes on for the next
        // step.
        EXPECT_EQ(Get<HandleWinOrLostCommand::Factory>().Create()->FindLostTrigger(), step.expected)
            << "step " << i;
    }
}

TEST_F(LevelEndTest, InfiniteMovesAreNeverLostByMovesButStillByAStuckBubble) {
    Load(Level("3 infinite"));
    UseMoves(6);
    // The counter runs on below zero, 3 - 6 = -3, so the infinite flag and not the number has to
    // prevent the loss.
    ASSERT_EQ(Get<IMovesCounter>().RemainingMovesCount(), -3);
    EXPECT_EQ(Get<HandleWinOrLostCommand::Factory>().Create()->FindLostTrigger(), LostTrigger::NONE);
    PutBubbleInShooterArea();
    EXPECT_EQ(Get<HandleWinOrLostCommand::Factory>().Create()->FindLostTrigger(), LostTrigger::STUCK_BUBBLE);
}

TEST_F(LevelEndTest, TheLastMoveThatReachesTheMissionWinsRatherThanLoses) {
    Load(Level("2"));
    UseMoves(2);
    // One short of the mission, 49 of 50, to pin the limit: the next single explosion wins
    // although no move is left.
    Get<IExplosionsActionsService>().AddToExplosionsCounter(MISSION_AMOUNT - 1);
    EXPECT_FALSE(Get<HandleWinOrLostCommand::Factory>().Create()->IsLevelWon());
    Get<IExplosionsActionsService>().AddToExplosionsCounter(1);

    TestWinOrLost();
    EXPECT_EQ(State(), InGameStateType::WIN_PARTY);
    ASSERT_TRUE(FramesUntil([this] { return IsOpen(PopupType::WinLevelPopup); }))
        << ::testing::PrintToString(errors);
    EXPECT_EQ(State(), InGameStateType::FINISHED);
    EXPECT_FALSE(IsOpen(PopupType::LostLevelPopup));
}

TEST_F(LevelEndTest, ALossFinishesTheLevelAndOpensTheLostPopup) {
    Load(Level("1"));
    UseMoves(1);
    TestWinOrLost();
    EXPECT_EQ(State(), InGameStateType::FINISHED);
    EXPECT_TRUE(FramesUntil([this] { return IsOpen(PopupType::LostLevelPopup); }));

    // A second test on an ended level changes nothing.
    ReachMission();
    TestWinOrLost();
    Frames(10);
    EXPECT_EQ(State(), InGameStateType::FINISHED);
    EXPECT_FALSE(IsOpen(PopupType::WinLevelPopup));
}

TEST_F(LevelEndTest, ThePartyTurnsEveryRemainingMoveIntoABombAndExplodesIt) {
    Load(Level("4"));
    ReachMission();
    // Taken after ReachMission(), so the 50 credited there do not count as the party's explosions.
    const int before = Get<IExplosionsDataProvider>().TotalExplodedElementsAmount();
    TestWinOrLost();
    ASSERT_TRUE(FramesUntil([this] { return IsOpen(PopupType::WinLevelPopup); }))
        << ::testing::PrintToString(errors);
    EXPECT_EQ(State(), InGameStateType::FINISHED);
    // Four small bombs, each taking its own cell and its neighbours with it.
    EXPECT_GE(Get<IExplosionsDataProvider>().TotalExplodedElementsAmount() - before, 4 * 2);
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
}

/// Starts the party with one move left and lets its flight leave; with `reuseBubbles`, every bubble on
/// the board then takes a new creation id, as a pooled bubble does when it comes back as another one.
/// Gives how many bubbles are, or are about to become, small bombs just after the flight has landed.
int LevelEndTest::BombsAfterTheFlight(bool reuseBubbles) {
    // One move left means one flight, so the count below can only be 1 or 0.
    Load(Level("1"));
    ReachMission();
    TestWinOrLost();
    Frames(FRAMES_UNTIL_FLIGHT_IS_UNDER_WAY);
    if (reuseBubbles) {
        for (BubbleStateData* bubble :
             Get<ICellsDataProvider>().GetBubblesStates([](const auto&) { return true; })) {
            // Flipping every bit of one byte is sure to give an id different from the old one. The
            // pointers lead to the board's own bubbles, so the flight finds the change when it
            // lands.
            bubble->CreationGuid.data[0] ^= 0xFF;
        }
    }
    Frames(FRAMES_UNTIL_FLIGHT_HAS_LANDED);
    // Bubbles that only expect to become a bomb count too, so the result does not hang on the
    // exact frame of the conversion.
    return static_cast<int>(Get<ICellsDataProvider>()
                                .GetBubblesStates([](const BubbleStateData& bubble) {
                                    return bubble.BombType == BombType::SMALL ||
                                           bubble.ExpectedBomb == BombType::SMALL;
                                })
                                .size());
}

TEST_F(LevelEndTest, AFlightConvertsTheBubbleItWasSentTo) {
    EXPECT_EQ(BombsAfterTheFlight(false), 1);
}

TEST_F(LevelEndTest, AFlightWhoseBubbleCameBackAsAnotherOneUsesUpTheMoveWithoutABomb) {
    EXPECT_EQ(BombsAfterTheFlight(true), 0);
    // The lost target must not leave the party waiting: it still ends and opens the popup.
    EXPECT_TRUE(FramesUntil([this] { return IsOpen(PopupType::WinLevelPopup); }));
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
}

TEST_F(LevelEndTest, SkippingCreditsSixExplosionsPerUnconvertedMoveAndEndsAtOnce) {
    Load(Level("4"));
    ReachMission();
    const int before = Get<IExplosionsDataProvider>().TotalExplodedElementsAmount();
    TestWinOrLost();
    ASSERT_EQ(State(), InGameStateType::WIN_PARTY);
    // Before the first flight leaves, all four moves are still unconverted.
    Get<IWinLevelPartyUiViewActionsService>().OnSkipClickedEvent()();
    EXPECT_EQ(State(), InGameStateType::FINISHED);
    // Four moves at six explosions each give 24, credited by the time the click returns.
    EXPECT_EQ(Get<IExplosionsDataProvider>().TotalExplodedElementsAmount() - before, 4 * 6);
    EXPECT_TRUE(FramesUntil([this] { return IsOpen(PopupType::WinLevelPopup); }));

    // The loops notice the skip and stop; a second skip credits nothing.
    Frames(200);
    Get<IWinLevelPartyUiViewActionsService>().OnSkipClickedEvent()();
    EXPECT_EQ(Get<IExplosionsDataProvider>().TotalExplodedElementsAmount() - before, 4 * 6);
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
}

TEST_F(LevelEndTest, QuittingDuringAMoveEndsTheLevelOnceWithoutAParty) {
    Load(Level("1"));
    ReachMission();
    // Starts a move without a bubble; the mission is already full, so its end would otherwise be a
    // moment to win.
    const auto move = Get<UserMoveCommandAsync::Factory>().Create()->SetMoveBubble(nullptr).Execute();
    Frames(3);
    // The quit has to fall inside the move, or the test would prove nothing.
    ASSERT_FALSE(move.IsDone());
    Get<LostLevelCommand::Factory>().Create()->SetTrigger(LostTrigger::USER_QUITED).Execute();
    ASSERT_TRUE(FramesUntil([&move] { return move.IsDone(); }));
    // Two more seconds of game time, in which a late popup would show itself.
    Frames(200);
    EXPECT_EQ(State(), InGameStateType::FINISHED);
    EXPECT_FALSE(IsOpen(PopupType::WinLevelPopup));
    EXPECT_FALSE(IsOpen(PopupType::LostLevelPopup)) << "a quit opens no popup, and the move adds no loss";
}

TEST_F(LevelEndTest, ATestDuringAPauseWaitsForThePauseToEnd) {
    Load(Level("3"));
    ReachMission();
    Get<IInGameStateActionsService>().SetCurrentState(InGameStateType::PAUSE);
    // Called only once: the win after the pause has to come from this same call.
    TestWinOrLost();
    Frames(5);
    EXPECT_EQ(State(), InGameStateType::PAUSE);
    Get<IInGameStateActionsService>().SetCurrentState(InGameStateType::PLAYING);
    // The state changes within two frames of play going on.
    Frames(2);
    EXPECT_EQ(State(), InGameStateType::WIN_PARTY);
}

} // namespace
} // namespace quillmoor::testing
