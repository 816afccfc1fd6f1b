/*
 * Drives the real game without a window and checks what it reports about itself. The suite fixture
 * writes a prepared save, starts one session over it and enters level 1, and its tests then share
 * that running game, so a test that changes the board must put it back. The own-game tests write
 * their save first and then start a session on the same folder, since the save has to be there
 * when the game opens. The monkey tests let a seeded player loose for some minutes of game time
 * and judge its report. The last test needs no game and fixes the text form of a traced move.
 */
#include "BakedContent.h"
#include "OwnGameFixture.h"
#include "core/InputLockService.h"
#include "engine/scene/Scene.h"
#include "ingame/board/cells/ICellsDataProvider.h"
#include "ingame/level/state/IInGameStateProvider.h"
#include "master/playerdata/userstate/InventoryUserState.h"
#include "master/playerdata/userstate/LifeUserState.h"
#include "master/playerdata/userstate/ProgressionUserState.h"
#include "master/playerdata/userstate/TutorialUserState.h"
#include "players/BoardInspector.h"
#include "players/Monkey.h"
#include "players/MoveTrace.h"
#include "session/GameSession.h"
#include "session/SaveWriter.h"
#include "tutorials/framework/TutorialDataService.h"

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

namespace quillmoor::playtest {
namespace {

/// The real game over the baked content, started through its consent popup on a prepared save that is
/// at level 1 with every tutorial finished. One game serves the suite: starting it is the slow part.
class PlaytestSessionTest : public ::testing::Test {
protected:
    // Runs once before the first test. Without baked content it leaves the session null, which
    // SetUp turns into a skip for each test. The outcome of the start is kept in two flags rather
    // than asserted here, so that every test reports it with its own message.
    static void SetUpTestSuite() {
        const std::optional<std::filesystem::path> baked = BakedContent();
        if (!baked) {
            return;
        }
        data = std::make_unique<ScratchFolder>("playtest-tests");
        const std::filesystem::path& dataDirectory = data->Path();
        PreparedSave save;
        save.now = quill::HeadlessSettings{}.calendarStart;
        // The save must be written before the session is made over the same folder, or the game
        // would start as a new player.
        WriteSave(dataDirectory, save);
        session = std::make_unique<GameSession>(SessionSettings{*baked, dataDirectory, 7, 10});
        startedUp = session->PassStartUp();
        // The level is entered only if the start-up went through; otherwise inPlay stays false and
        // SetUp stops at the first of its two asserts.
        inPlay = startedUp && session->EnterLevel(1);
    }
    static void TearDownTestSuite() {
        session.reset();
        data.reset();
    }
    // A skip or a failed assert here keeps the test body from running, so the bodies may use the
    // session and its level without checking them again.
    void SetUp() override {
        if (session == nullptr) {
            GTEST_SKIP() << "QUILL_CONTENT_DIR names no baked content";
        }
        ASSERT_TRUE(startedUp) << "the start-up did not reach its first scene";
        ASSERT_TRUE(inPlay) << "level 1 did not come into play";
    }

    // Valid only while a level is in play, which SetUp has asserted before any test calls it.
    static quill::Container& InGame() { return session->InGame()->GetContainer(); }

    /// The start board as the level's own text draws it, rows from the top.
    static std::vector<std::string> AuthoredRows(const std::filesystem::path& file) {
        // Reads the tokens of every non-empty line after the "grid:" line and keeps the second
        // character of each, with '-' written as '.'. Tokens with second characters G, - and P
        // thus give the row "G.P". Nothing ends the grid but the end of the file, so it has to be
        // the last section.
        std::ifstream in{file};
        std::vector<std::string> rows;
        bool grid = false;
        for (std::string line; std::getline(in, line);) {
            if (grid && !line.empty()) {
                std::string row;
                std::istringstream tokens{line};
                for (std::string token; tokens >> token;) {
                    row += token[1] == '-' ? '.' : token[1];
                }
                rows.push_back(row);
            }
            // Set after the line was handled, so the "grid:" line itself is not read as a row.
            grid = grid || line.rfind("grid:", 0) == 0;
        }
        return rows;
    }

    static inline std::unique_ptr<ScratchFolder> data;
    // Owned here and deleted in the suite's tear-down; the game must go before its data folder.
    static inline std::unique_ptr<GameSession> session;
    static inline bool startedUp = false;
    static inline bool inPlay = false;
};

TEST_F(PlaytestSessionTest, TheStartUpGoesThroughTheConsentPopupIntoLevelOneWithThePreparedSave) {
    EXPECT_EQ(InGame().Resolve<IInGameStateProvider>().CurrentStateType(), InGameStateType::PLAYING);
    EXPECT_EQ(session->Errors(), std::vector<std::string>{});
    const auto& tutorials = session->Master().GetContainer().Resolve<TutorialUserState>();
    EXPECT_EQ(tutorials.FinishedTutorials.size(), 19U) << "every tutorial but NONE is recorded as finished";
    EXPECT_EQ(session->Master().GetContainer().Resolve<ProgressionUserState>().LevelNumber, 1);
}

TEST_F(PlaytestSessionTest, TheBoardReadsAsTheLevelDrawsItTopRowFirst) {
    // The expected rows come from the level's source text and not from the baked content, so this
    // covers the baking as well as the order of the rows.
    EXPECT_EQ(BoardRows(InGame().Resolve<ICellsDataProvider>()),
              AuthoredRows(std::filesystem::path{QUILL_SOURCE_CONTENT_DIR} / "levels" / "001.level"));
}

TEST_F(PlaytestSessionTest, TheRestingBoardKeepsItsRulesAndEachBrokenRuleIsNamed) {
    // The board must start without a broken rule, so that the two found below can come only from
    // the changes made here.
    ASSERT_EQ(BrokenInvariants(InGame()), std::vector<std::string>{});

    auto& cells = InGame().Resolve<ICellsDataProvider>();
    BubbleStateData* bubble = cells.GetBubbleState(BoardIndex{2, 6});
    ASSERT_NE(bubble, nullptr);
    InGameCellStateBase* reserved = cells.GetCell(BoardIndex{4, 7});
    ASSERT_NE(reserved, nullptr);
    const glm::vec3 centre = bubble->Position;
    // A quarter of a cell is less than the half that would carry the centre over the edge, so only
    // the centring rule breaks.
    bubble->Position.x += cells.CellSize() * 0.25f; // still over its own cell
    reserved->ComingBubble = bubble;
    // The result is taken first and the board restored before anything is compared, because the
    // other tests of the suite use the same board. The asserts that can leave the test early all
    // stand above the first change.
    const std::vector<std::string> broken = BrokenInvariants(InGame());
    bubble->Position = centre;
    reserved->ComingBubble = nullptr;

    // The comparison is on the whole list, so the order of the messages counts and a third message
    // would fail it too.
    EXPECT_EQ(broken, (std::vector<std::string>{"the bubble in (2, 6) is off its centre",
                                                "(4, 7) is still reserved"}));
    // A second look shows that the board was fully put back for the tests that follow.
    EXPECT_EQ(BrokenInvariants(InGame()), std::vector<std::string>{});
}

/// A game of its own in a fresh data folder, for the tests that need a save of their own.
using OwnGameTest = OwnGameFixture;

TEST_F(OwnGameTest, APreparedSaveHoldsItsCoinsBoostsAndLives) {
    PreparedSave save;
    save.levelNumber = 4;
    save.now = quill::HeadlessSettings{}.calendarStart;
    save.inventory = {{SkuType::COIN, 900.0f}, {SkuType::LINE_BOOST, 2.0f}};
    // Half a life is not enough for a game: the count read back below is 0, not 1.
    save.lives = 0.5f;
    WriteSave(dataDirectory, save);
    GameSession& game = Start(7);
    ASSERT_TRUE(game.PassStartUp());

    quill::Container& master = game.Master().GetContainer();
    const auto& inventory = master.Resolve<InventoryUserState>();
    EXPECT_EQ(inventory.GetAmount(SkuType::COIN), 900.0f);
    EXPECT_EQ(inventory.GetAmount(SkuType::LINE_BOOST), 2.0f);
    EXPECT_EQ(inventory.GetAmount(SkuType::COLUMN_BOOST), 0.0f) << "a kind not given stays at 0";
    EXPECT_EQ(master.Resolve<LifeUserState>().GetCurrentUserLifeGamesCount(), 0);
    EXPECT_EQ(master.Resolve<ProgressionUserState>().LevelNumber, 4);
    EXPECT_EQ(game.Errors(), std::vector<std::string>{});
}

// A game resumed over the save of a run that played two hours goes on from that run's clock: starting the
// calendar again from its first day would set the clock back, which the game counts against the lives.
TEST_F(OwnGameTest, AResumedSaveGoesOnFromTheClockOfTheRunThatWroteIt) {
    PreparedSave save;
    save.levelNumber = 3;
    // The save's time lies two hours past the calendar's default start, so a game that began at
    // that start would see its clock run backwards.
    save.now = quill::HeadlessSettings{}.calendarStart + std::chrono::hours{2};
    // Exactly one life, so that losing it would show as 0 below.
    save.lives = 1.0f;
    WriteSave(dataDirectory, save);
    GameSession& game = Start(7);
    ASSERT_TRUE(game.PassStartUp());
    EXPECT_EQ(game.Master().GetContainer().Resolve<LifeUserState>().GetCurrentUserLifeGamesCount(), 1)
        << "no life taken for a clock set back";
    EXPECT_EQ(game.Errors(), std::vector<std::string>{});
}

TEST_F(OwnGameTest, AShortMonkeyRunFromItsSeedsSaveEndsWithoutAFaultAndOpensTheStartLevelPopup) {
    constexpr std::uint64_t SEED = 5;
    // Not every seed has to bring a save. Without one the game starts on the empty folder, as for
    // a new player.
    if (const std::optional<PreparedSave> save =
            MonkeyStartingSave(SEED, quill::HeadlessSettings{}.calendarStart)) {
        WriteSave(dataDirectory, *save);
    }
    GameSession& game = Start(SEED);
    const MonkeyReport report = Monkey{game, SEED}.Run(std::chrono::minutes{2});

    EXPECT_EQ(report.hang, "");
    EXPECT_EQ(report.heldLocks, std::vector<std::string>{}) << report.heldLocksWhere;
    EXPECT_EQ(game.Errors(), std::vector<std::string>{});
    // The run may overshoot its two minutes but must not stop short of them, as it would on a hang
    // or a held lock.
    EXPECT_GE(report.frames, game.FramesFor(std::chrono::minutes{2}));
    // The report lists the popups in sorted order, which makes two reports easy to compare.
    EXPECT_TRUE(std::ranges::is_sorted(report.popupsSeen));
    EXPECT_NE(std::ranges::find(report.popupsSeen, "StartLevelPopup"), report.popupsSeen.end());
    EXPECT_GT(report.taps, 0);
    EXPECT_GT(report.shots, 0) << "it got into a level and played";
    EXPECT_GT(report.lockChecks, 0) << "the game came to rest at least once";
}

TEST_F(OwnGameTest, TheMonkeyStopsOnAGameWhoseInputStaysLocked) {
    // Locked at rest, the lock itself is the fault; under a tutorial that never ends, a lock is
    // expected, and it is the minute of taps without effect that gives the game away.
    for (const bool underTutorial : {false, true}) {
        SCOPED_TRACE(underTutorial ? "under a tutorial" : "at rest");
        // The game of the first pass must be closed before its folder is emptied, and the folder
        // made anew before the next save is written. On the first pass there is no game yet and
        // the reset does nothing.
        session.reset();
        std::filesystem::remove_all(dataDirectory);
        std::filesystem::create_directories(dataDirectory);
        // On the map, where no lesson of the game's own comes to end the stuck one.
        PreparedSave save;
        save.levelNumber = 2;
        save.now = quill::HeadlessSettings{}.calendarStart;
        WriteSave(dataDirectory, save);
        GameSession& game = Start(3);
        ASSERT_TRUE(game.PassStartUp());
        quill::Container& master = game.Master().GetContainer();
        auto& locks = master.Resolve<IInputLockService>();
        // Held for the whole pass. It goes out of scope at the end of the loop body, while the
        // session that owns the lock service is still open; that session closes only at the next
        // reset or in TearDown.
        const ScopedInputLock stuck{locks, locks.LockAllInputs()};
        if (underTutorial) {
            master.Resolve<ITutorialServiceDataSetter>().SetActiveTutorial(TutorialType::DRAG_AND_SHOOT);
        }

        const MonkeyReport report = Monkey{game, 3}.Run(std::chrono::minutes{3});

        // Both cases must end early: a monkey that merely used up its three minutes would have
        // missed the fault.
        EXPECT_LT(report.frames, game.FramesFor(std::chrono::minutes{3})) << "it stops at the fault";
        if (underTutorial) {
            EXPECT_NE(report.hang.find("nothing the player did had any effect"), std::string::npos)
                << report.hang;
            // Under the tutorial the lock must not be reported as held, so only the hang text
            // tells of the fault.
            EXPECT_EQ(report.heldLocks, std::vector<std::string>{});
        } else {
            EXPECT_NE(std::ranges::find(report.heldLocks, "MAIN_SCREEN_BUTTONS"), report.heldLocks.end());
        }
    }
}

TEST(MoveTraceTest, AMoveIsOneLineWithFloatsToNineDigitsAndTheBoardsAsRows) {
    MoveTrace move;
    move.level = 3;
    move.power = "NONE";
    // 0.1 has no exact float, so nine digits show it as 0.100000001, enough to read the same float
    // back. Values that are exact stay short: -2.0 is written as -2 and -6.25 in full.
    move.cellSize = 0.1f;
    move.corner = {-4.5f, -2.0f};
    move.origin = {0.0f, -6.25f};
    move.direction = {0.6f, 0.8f};
    move.target = BoardIndex{4, 7};
    move.bounces = 1;
    move.validation = "VALID";
    move.before = {"GP.", "K12"};
    move.after = {"...", "K1."};
    EXPECT_EQ(TraceLine(move),
              R"({"level": 3, "power": "NONE", "cellSize": 0.100000001, "corner": [-4.5, -2], )"
              R"("origin": [0, -6.25], "direction": [0.600000024, 0.800000012], "target": [4, 7], )"
              R"("bounces": 1, "validation": "VALID", "before": ["GP.", "K12"], "after": ["...", "K1."]})");
}

} // namespace
} // namespace quillmoor::playtest
