/*
 * Plays the in-game lessons frame by frame in a loaded level and checks when each starts, what it
 * shows, which locks it holds and what it records. A test loads a list of levels, sets the
 * finished lessons and player state that decide what is due, starts a level, then alternates
 * between running frames and closing popups or tapping. Results are read mostly through the master
 * scene: the active lesson slot, the finished list, the locks, the popups and the overlay. That
 * state carries over from one level start to the next, so a second start shows what the first one
 * recorded.
 */
#include "../ingame/BoardFixture.h"
#include "core/InputLockService.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/text/TextRenderer.h"
#include "ingame/board/bubbles/BubbleStateData.h"
#include "ingame/boosts/IInGameBoostsDataProvider.h"
#include "ingame/level/moves/IMovesCounter.h"
#include "ingame/level/moves/IUserMovesDataProvider.h"
#include "ingame/level/state/IInGameStateProvider.h"
#include "ingame/shooting/IShooterPositionService.h"
#include "ingame/shooting/IUserShooterManager.h"
#include "master/playerdata/remotesettings/BoostsRemoteSettings.h"
#include "master/playerdata/userstate/InventoryUserState.h"
#include "master/playerdata/userstate/ProgressionUserState.h"
#include "master/shell/cameras/GameCamera.h"
#include "tutorials/InGameTutorialViewSettings.h"
#include "tutorials/ingame/FtPowerUpBubbleCommandAsync.h"
#include "tutorials/ingame/PlayTutorialsAfterMoveFinishedCommandAsync.h"
#include "tutorials/overlay/TutorialViewManager.h"

#include <gtest/gtest.h>

namespace quillmoor::testing {
namespace {

using namespace std::chrono_literals;

/// A level text with the given power character, missions and grid; numbered by its place in the list.
std::string Level(const std::string& pc, const std::string& missions, const std::string& grid) {
    // The header is the same in each text, `level: 1` included, so a test that needs a higher
    // level loads identical copies: six copies make level 6 playable.
    return "level: 1\ndifficulty: SIMPLE\npc: " + pc + "\ncolors: G P B Y\nmoves: 20\n" + missions +
           "grid:\n" + grid;
}

// No match anywhere; the top row's portals refill.
const std::string GRID = "^Y ^B ^Y ^B ^Y\n"
                         ".B .Y .B .Y .B\n"
                         ".Y .B .Y .B .Y\n"
                         ".G .P .- .P .G\n"
                         "_- s- s- s- _-\n";
// Two flowers on the board, and leaf cells among them.
const std::string KEYS_GRID = "^Y ^B ^Y ^B ^Y\n"
                              ".B .K .B .Y .B\n"
                              "lY .B lY .K lY\n"
                              ".G .P .- .P .G\n"
                              "_- s- s- s- _-\n";
const std::string COLOUR_MISSION = "mission: EXPLODE_COLOR PINK 14\n";

/// The in-game lessons in the real in-game scene, as a player meets them: popups are closed once they
/// have opened, overlay steps are tapped through the pointer.
class InGameTutorialsTest : public BoardFixture {
protected:
    // RunFor counts one frame per 10 ms, so at that rate the limit is 30 s. It turns a condition
    // that is never met into a failed check instead of an endless loop.
    static constexpr int MAX_FRAMES = 3000;

    template <class T>
    T& Master() {
        return master->GetContainer().Resolve<T>();
    }
    /// Loads `count` copies of the level and starts the last, with nobody having seen any lesson.
    void StartAsNewPlayer(const std::string& level, int count = 1) {
        LoadLevels(std::vector<std::string>(static_cast<std::size_t>(count), level));
        Finished().clear();
        PlayLevel(count, false);
    }
    // The condition is asked before each frame, so one that already holds costs no frame, and once
    // more at the end, so one met by the very last frame still counts. It is therefore called
    // again after it first held and must not change anything itself.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames = MAX_FRAMES) {
        for (int frame = 0; frame < maxFrames && !condition(); ++frame) {
            Frame();
        }
        return condition();
    }
    // Dividing a duration by a duration gives a whole number: 700ms becomes 70 frames, and a
    // remainder under 10 ms is dropped.
    void RunFor(std::chrono::milliseconds span) { Frames(static_cast<int>(span / 10ms)); }

    TutorialType Slot() { return Master<ITutorialServiceDataProvider>().ActiveTutorial(); }
    std::vector<TutorialType>& Finished() { return Master<TutorialUserState>().FinishedTutorials; }
    // Needs both the SHOOTER and the POPUPS tag to be locked. AnyLocked is not its opposite: with
    // one of the two held, that one is true and this one false. Tests use this to show that a
    // lesson holds its locks, and AnyLocked to show that neither tag stays locked afterwards.
    bool AllLocked() {
        auto& locks = Master<IInputLockService>();
        return locks.IsTagLocked(InputLockTag::SHOOTER) && locks.IsTagLocked(InputLockTag::POPUPS);
    }
    bool AnyLocked() {
        auto& locks = Master<IInputLockService>();
        return locks.IsTagLocked(InputLockTag::SHOOTER) || locks.IsTagLocked(InputLockTag::POPUPS);
    }
    IPopupsService& Popups() { return Master<IPopupsService>(); }
    /// Waits for the popup to open and play its opening, then closes it as its close button would.
    bool ClosePopupWhenOpen(PopupType type) {
        // False means that the popup did not open, or below did not close, within MAX_FRAMES.
        // Callers wrap the call in ASSERT_TRUE, because the steps after it assume the popup is
        // gone.
        if (!RunUntil([&] { return Popups().IsPopupOpened(type); })) {
            return false;
        }
        RunFor(700ms);
        (void)Popups().ClosePopup(type);
        return RunUntil([&] { return !Popups().IsPopupOpened(type); });
    }

    TutorialViewManager& Overlay() {
        return *master->Find("TutorialOverlay")->GetComponent<TutorialViewManager>();
    }
    // Gives the empty string when the tooltip is missing or hidden, so comparing with "" checks
    // that no tooltip is on screen. Activity is read through the hierarchy, so a hidden parent
    // counts as hidden too.
    std::string Tooltip() {
        const quill::Node* tooltip = master->Find("TutorialOverlay/Tooltip");
        if (tooltip == nullptr || !tooltip->IsActiveInHierarchy()) {
            return "";
        }
        return master->Find("TutorialOverlay/Tooltip/Bubble/Label")
            ->GetComponent<quill::TextRenderer>()
            ->Text();
    }
    glm::vec2 TooltipPosition() {
        return glm::vec2{master->Find("TutorialOverlay/Tooltip")->WorldPosition()};
    }

    void TapWorld(glm::vec2 world) {
        // The point is projected through the level's own camera, so a level must be loaded first.
        // Press and release each get a frame of their own, which makes a tap cost two frames in
        // the timings below.
        const quill::Camera* camera = Get<IGameCamera>().Camera();
        const glm::vec2 screen{camera->WorldToScreenPoint(glm::vec3{world, 0.0f})};
        Pointer(quill::InputEventType::PointerDown, screen);
        Frame();
        Pointer(quill::InputEventType::PointerUp, screen);
        Frame();
    }
    /// A tap in the sky above the board, where nothing else answers.
    void TapAnywhere() { TapWorld({0.0f, 6.0f}); }

    /// Turns two bubbles into bombs, the one in the lower column first in scan order; gives that one.
    BoardIndex PlaceBombs() {
        auto& cells = Get<ICellsDataProvider>();
        // The bomb in the higher column is written first, so the order of placing is the reverse
        // of the scan order and cannot be what picks the right bomb. Each state is used without a
        // null check, so both cells must hold a bubble in the level's grid.
        for (const BoardIndex index : {BoardIndex{4, 3}, BoardIndex{1, 2}}) {
            BubbleStateData* bubble = cells.GetBubbleState(index);
            bubble->Type = BubbleType::BOMB;
            bubble->BombType = BombType::SMALL;
        }
        return BoardIndex{1, 2};
    }

    /// Finishes a move as the move itself would, and starts the after-move lessons.
    void EndMove() {
        // The flag is cleared before the command starts, so the lessons find the move already
        // over. The command's result is dropped; a test runs frames afterwards and looks at the
        // slot to see what came of it.
        Get<IUserMovesDataSetter>().SetIsDuringMove(false);
        (void)Get<PlayTutorialsAfterMoveFinishedCommandAsync::Factory>().Create()->Execute();
    }
};

// The scene is loaded by hand instead of through PlayLevel, so that no frame goes by unobserved
// between the load and the popup.
TEST_F(InGameTutorialsTest, LevelOneLocksEverythingForTheDragLessonUntilItsPopupHasClosedAtEveryStart) {
    LoadLevels({Level("FIRE", COLOUR_MISSION, GRID)});
    Finished().clear();
    // Frame by frame from the load: the lesson holds every lock from the level's set-up on.
    auto& time = engine->GetWorld().EngineContainer().Resolve<quill::Time>();
    std::optional<double> taken;
    std::optional<double> opened;
    bool lockedThroughout = true;
    (void)scenes->LoadScene(SceneType::IN_GAME, std::make_shared<InGameSetupData>(1));
    // The loop ends with the first frame that shows the popup open, and that frame is still part
    // of the lock check, which comes before the popup check.
    for (int frame = 0; frame < MAX_FRAMES && !opened; ++frame) {
        Frame();
        const double now = quill::ToSeconds(time.GameTime());
        if (!taken && Slot() == TutorialType::DRAG_AND_SHOOT) {
            taken = now;
        }
        if (taken) {
            // Once false, this stays false, so a single frame without both locks fails the test
            // even if they are taken again later.
            lockedThroughout = lockedThroughout && AllLocked();
        }
        if (Popups().IsPopupOpened(PopupType::DragTutorialPopup)) {
            opened = now;
        }
    }
    // This must be an ASSERT: the next line dereferences both optionals.
    ASSERT_TRUE(taken && opened);
    EXPECT_GE(*opened - *taken, 1.49) << "the board is shown untouched first";
    EXPECT_TRUE(lockedThroughout);
    // The scene did not come from PlayLevel, so the fixture's own reference to it is set here.
    inGame = engine->GetWorld().FindScene("InGameScene");
    ASSERT_TRUE(ClosePopupWhenOpen(PopupType::DragTutorialPopup));
    RunFor(100ms);
    EXPECT_EQ(Slot(), TutorialType::NONE);
    EXPECT_FALSE(AnyLocked());

    // The finished list is not cleared before this second start. The lesson is already in it and
    // still opens its popup, while the count of 1 below shows that playing it again adds no second
    // entry.
    PlayLevel(1, false);
    ASSERT_TRUE(ClosePopupWhenOpen(PopupType::DragTutorialPopup)) << "taught again at the next start";
    RunFor(100ms);
    EXPECT_EQ(std::count(Finished().begin(), Finished().end(), TutorialType::DRAG_AND_SHOOT), 1);
    EXPECT_EQ(errors, std::vector<std::string>{});
}

// The two steps share one lesson and one slot, and each has its own waiting time. Recording
// happens for the lesson as a whole, which the second start of level 2 checks.
TEST_F(InGameTutorialsTest, LevelTwoPointsAtTheMissionThenTheMovesEachUntilATapAfterASecondAndOnlyOnce) {
    StartAsNewPlayer(Level("FIRE", COLOUR_MISSION, GRID), 2);
    ASSERT_EQ(Slot(), TutorialType::MISSION_AND_MOVES);
    RunFor(600ms);
    EXPECT_EQ(Tooltip(), "Track your Mission \n progress here");
    ASSERT_EQ(Overlay().ActiveHighlights().size(), 1u);
    TapAnywhere();
    RunFor(400ms);
    EXPECT_EQ(Tooltip(), "Track your Mission \n progress here") << "a tap within the first second is ignored";
    // With 10 ms a frame and two frames a tap, the ignored tap comes 600 ms after the start
    // returned, and the next one at 600 + 20 + 400 + 700 = 1720 ms, past the first second.
    RunFor(700ms);
    TapAnywhere();
    RunFor(100ms);
    EXPECT_EQ(Tooltip(), "Track your Moves here");
    RunFor(1100ms);
    TapAnywhere();
    RunFor(100ms);
    EXPECT_EQ(Tooltip(), "");
    EXPECT_EQ(Slot(), TutorialType::NONE);
    EXPECT_FALSE(AnyLocked());

    PlayLevel(2, false);
    RunFor(700ms);
    EXPECT_EQ(Slot(), TutorialType::NONE) << "once recorded, level 2 teaches nothing";
    EXPECT_EQ(std::count(Finished().begin(), Finished().end(), TutorialType::MISSION_AND_MOVES), 1);
}

// Makes many lessons due at one start: level 6, a power character, two missions and three boosts
// within reach. Each wait below names the next popup expected, and the finished list at the end
// confirms the whole order.
TEST_F(InGameTutorialsTest,
       ALevelStartTriesItsPopupLessonsInOrderAndGrantsEachBoostReachedOnlyOnceItsPopupCloses) {
    LoadLevels(std::vector<std::string>(
        6, Level("MISSILE", "mission: EXPLODE_KEY_BUBBLE 2\nmission: COLLECT_LEAFS 3\n", KEYS_GRID)));
    Finished().clear();
    // The boost flag and the level number are set before PlayLevel, since the lessons are chosen
    // during the level's start.
    Master<BoostsRemoteSettings>().IsFeatureFlagOn = true;
    Master<ProgressionUserState>().LevelNumber =
        15; // past fill (10), line (12) and column (15), not cell (20)
    auto& inventory = Master<InventoryUserState>();
    PlayLevel(6, false);

    ASSERT_TRUE(ClosePopupWhenOpen(PopupType::BombsCreationTutorialPopup));
    ASSERT_TRUE(ClosePopupWhenOpen(PopupType::PcFtTutorialPopup));
    // The boosts come with the highest unlock level first: 15, then 12, then 10. They share one
    // popup type, so the inventory amounts are what tells which boost a popup was for.
    for (const SkuType boost : {SkuType::COLUMN_BOOST, SkuType::LINE_BOOST, SkuType::FILL_POWER_UP_BOOST}) {
        ASSERT_TRUE(RunUntil([&] { return Popups().IsPopupOpened(PopupType::InGameBoostFtTutorialPopup); }));
        EXPECT_EQ(inventory.GetAmount(boost), 0.0f) << "nothing is granted while the popup is open";
        ASSERT_TRUE(ClosePopupWhenOpen(PopupType::InGameBoostFtTutorialPopup));
        // One more frame is run after the close was seen, before the grant is read.
        Frame();
        EXPECT_EQ(inventory.GetAmount(boost), 3.0f);
    }
    // The flowers' lesson: both flowers and the mission panel lit, a tap after two seconds.
    ASSERT_TRUE(RunUntil([&] { return Slot() == TutorialType::FT_TARGET_MISSION; }));
    RunFor(100ms);
    EXPECT_EQ(Overlay().ActiveHighlights().size(), 3u);
    EXPECT_EQ(Tooltip(), "Collect Flowers by shooting\ndirectly or matching nearby");
    TapAnywhere();
    RunFor(500ms);
    EXPECT_EQ(Slot(), TutorialType::FT_TARGET_MISSION) << "a tap within two seconds is ignored";
    // Counted from the frame that showed the slot taken, the ignored tap comes at 100 ms and the
    // next at 100 + 20 + 500 + 1600 = 2220 ms, past the two seconds.
    RunFor(1600ms);
    TapAnywhere();
    ASSERT_TRUE(ClosePopupWhenOpen(PopupType::LeafsMissionFtTutorialPopup));
    RunFor(1000ms);

    EXPECT_EQ(inventory.GetAmount(SkuType::REMOVE_ONE_CELL_BOOST), 0.0f)
        << "the cell boost waits for level 20";
    // The comparison is exact, so an extra lesson, a duplicate or a changed order fails here. The
    // level's MISSILE character is recorded as ICE_PC_FT.
    EXPECT_EQ(Finished(),
              (std::vector{TutorialType::BOMBS_CREATION, TutorialType::ICE_PC_FT,
                           TutorialType::REMOVE_COLUMN_BOOST_FT, TutorialType::REMOVE_LINE_BOOST_FT,
                           TutorialType::FILL_POWER_UP_BOOST_FT, TutorialType::FT_TARGET_MISSION,
                           TutorialType::LEAFS_MISSION_FT}));
    EXPECT_EQ(Slot(), TutorialType::NONE);
    EXPECT_FALSE(AnyLocked());

    PlayLevel(6, false);
    RunFor(1000ms);
    EXPECT_FALSE(Popups().IsAnyPopupOpen())
        << "a level with the same character and missions teaches nothing again";
    EXPECT_EQ(Slot(), TutorialType::NONE);
    EXPECT_EQ(errors, std::vector<std::string>{});
}

TEST_F(InGameTutorialsTest, BelowTheirLevelsNeitherTheBombsNorThePowerCharacterIsPresented) {
    LoadLevels(std::vector<std::string>(2, Level("FIRE", COLOUR_MISSION, GRID)));
    // Level 2's own lesson is marked as seen, so it cannot take the slot and hide what this test
    // looks for.
    Finished() = {TutorialType::MISSION_AND_MOVES};
    PlayLevel(2, false);
    PlaceBombs();
    RunFor(1500ms);
    EXPECT_FALSE(Popups().IsAnyPopupOpen());
    EndMove();
    RunFor(500ms);
    EXPECT_EQ(Slot(), TutorialType::NONE) << "no bombs lesson below level 3, though bombs stand";
    // The unchanged list also rules out a lesson that was recorded without being shown.
    EXPECT_EQ(Finished(), std::vector<TutorialType>{TutorialType::MISSION_AND_MOVES});
}

// Removes the obstacles one at a time, first the move count and then the equal colours, so each
// check has a single reason to find no lesson.
TEST_F(InGameTutorialsTest, TheSwitchLessonWaitsForTwoMovesAndTwoColoursAndSwapsOnlyOnATapOnTheNextBubble) {
    LoadLevels(std::vector<std::string>(3, Level("FIRE", COLOUR_MISSION, GRID)));
    PlayLevel(3);
    // Taken out of the list so that this lesson counts as unseen, whatever PlayLevel left there.
    std::erase(Finished(), TutorialType::SWITCH_BUBBLE);
    auto& shooter = Get<IUserShooterManager>();
    auto& moves = Get<IMovesCounter>();
    // The loaded and the next bubble are dereferenced below, so the shooter has to be ready first.
    ASSERT_TRUE(RunUntil([&] { return shooter.IsReadyToShot(); }));

    moves.MoveStarted();
    EndMove();
    RunFor(100ms);
    EXPECT_EQ(Slot(), TutorialType::NONE) << "not after the first move";
    moves.MoveStarted();
    shooter.NextShotBubble()->Color = shooter.PreShotBubble()->Color;
    EndMove();
    RunFor(100ms);
    EXPECT_EQ(Slot(), TutorialType::NONE) << "not while both bubbles have one colour";

    BubbleStateData* loaded = shooter.PreShotBubble();
    BubbleStateData* next = shooter.NextShotBubble();
    // Picks a colour that differs from the loaded one in each case: a loaded GREEN gives BLUE, and
    // a loaded PINK gives GREEN. No further MoveStarted is called, so the colour is the one thing
    // that changed since the last check.
    next->Color = loaded->Color == BubbleColor::GREEN ? BubbleColor::BLUE : BubbleColor::GREEN;
    EndMove();
    ASSERT_TRUE(RunUntil([&] { return Overlay().IsHandLoopRunning(); }));
    EXPECT_EQ(Tooltip(), "Tap to switch \n between bubbles");
    TapAnywhere();
    RunFor(500ms);
    EXPECT_EQ(Slot(), TutorialType::SWITCH_BUBBLE) << "only a tap on the next bubble counts";
    TapWorld(shooter.NextBubblePosition());
    // The slot can be free while the bubbles are still moving, so both conditions are awaited
    // before the shooter is read.
    ASSERT_TRUE(RunUntil([&] { return Slot() == TutorialType::NONE && !shooter.IsDuringBubbleSwitching(); }));
    RunFor(500ms);
    // Pointers are compared, not colours: the two bubbles themselves must have changed places.
    EXPECT_EQ(shooter.PreShotBubble(), next);
    EXPECT_EQ(shooter.NextShotBubble(), loaded);
    EXPECT_FALSE(AnyLocked());
    EXPECT_EQ(errors, std::vector<std::string>{});
}

// Runs the same lesson twice, and the passes differ only in whether the level is set to FINISHED
// while the move is still running. Both must release the locks and record the lesson once.
TEST_F(InGameTutorialsTest,
       TheBombsLessonLightsTheFirstBombInScanOrderOrIsRecordedUnseenWhenTheMoveEndedTheLevel) {
    LoadLevels(std::vector<std::string>(3, Level("FIRE", COLOUR_MISSION, GRID)));
    for (const bool levelEnds : {false, true}) {
        SCOPED_TRACE(levelEnds ? "the move ended the level" : "the level goes on");
        PlayLevel(3);
        const BoardIndex first = PlaceBombs();
        std::erase(Finished(), TutorialType::BOMBS_EXPLOSION);
        // Set before the command starts, so that it has a move to wait for; clearing it below is
        // what lets the lesson go on.
        Get<IUserMovesDataSetter>().SetIsDuringMove(true);
        (void)Get<PlayBombsExplosionsTutorialCommandAsync::Factory>().Create()->Execute();
        RunFor(100ms);
        EXPECT_TRUE(AllLocked()) << "held while the move runs";
        if (levelEnds) {
            // The state changes before the move flag is cleared, so the lesson finds the level
            // finished as soon as its wait ends.
            Get<IInGameStateActionsService>().SetCurrentState(InGameStateType::FINISHED);
        }
        Get<IUserMovesDataSetter>().SetIsDuringMove(false);
        RunFor(200ms);
        if (levelEnds) {
            EXPECT_EQ(Slot(), TutorialType::NONE);
            EXPECT_EQ(Tooltip(), "");
        } else {
            // An ASSERT, because front() below needs a highlight to exist.
            ASSERT_EQ(Overlay().ActiveHighlights().size(), 1u);
            const glm::vec2 bomb = Get<ICellsDataProvider>().BoardIndexToPosition(first);
            const glm::vec2 hole{Overlay().ActiveHighlights().front()->GetNode().WorldPosition()};
            EXPECT_NEAR(hole.x, bomb.x, 1e-4f);
            EXPECT_NEAR(hole.y, bomb.y, 1e-4f);
            EXPECT_EQ(Tooltip(), "To explode the bomb,\n create a match nearby or \n shoot it directly");
            RunFor(1000ms);
            TapAnywhere();
            RunFor(100ms);
        }
        EXPECT_FALSE(AnyLocked());
        // The entry was erased at the start of the pass, so the count of 1 comes from this pass,
        // even when nothing was shown.
        EXPECT_EQ(std::count(Finished().begin(), Finished().end(), TutorialType::BOMBS_EXPLOSION), 1);
    }
}

TEST_F(InGameTutorialsTest, ThePowerUpLessonWaitsForTheMoveAndPutsItsTooltipAboveALowShooter) {
    LoadLevels(std::vector<std::string>(5, Level("COLOR_DESTROYER", COLOUR_MISSION, GRID)));
    PlayLevel(5);
    std::erase(Finished(), TutorialType::FT_COLOR_DESTROYER_POWER_UP);
    Get<IUserMovesDataSetter>().SetIsDuringMove(true);
    // Each call creates a new command, so the two starts below are separate runs that compete for
    // the same slot.
    auto start = [&] {
        (void)Get<FtPowerUpBubbleCommandAsync::Factory>().Create()->SetPc(PcType::COLOR_DESTROYER).Execute();
    };
    start();
    start(); // a second full bar in the same move
    RunFor(300ms);
    EXPECT_EQ(Slot(), TutorialType::NONE) << "not during the move that filled the bar";
    Get<IUserMovesDataSetter>().SetIsDuringMove(false);
    RunFor(100ms);
    ASSERT_EQ(Slot(), TutorialType::FT_COLOR_DESTROYER_POWER_UP);
    EXPECT_EQ(Tooltip(), "Color Bomb eliminates\n all bubbles of the same color");
    EXPECT_EQ(Overlay().ActiveHighlights().size(), 2u) << "the avatar and the shooter";
    const glm::vec2 shooter = Get<IShooterPositionService>().ShooterPosition();
    const glm::vec2 offset = Get<InGameTutorialViewSettings>().PowerUpFtTooltipPositionDifFromShooter;
    // The tooltip height checked next is the one for a shooter at or below y = 0. This line makes
    // sure that the case really applies.
    ASSERT_LE(shooter.y, 0.0f);
    EXPECT_NEAR(TooltipPosition().y, shooter.y + offset.y, 1e-3f);
    TapAnywhere();
    RunFor(1000ms);
    EXPECT_EQ(Slot(), TutorialType::FT_COLOR_DESTROYER_POWER_UP) << "a tap within two seconds is ignored";
    // The accepted tap comes 100 + 20 + 1000 + 1100 = 2220 ms after the move ended. By then the
    // second start is waiting as well, and the free slot and the single entry below show that it
    // did not play the lesson again.
    RunFor(1100ms);
    TapAnywhere();
    RunFor(500ms);
    EXPECT_EQ(Slot(), TutorialType::NONE) << "the second start found the lesson recorded";
    EXPECT_FALSE(AnyLocked());
    EXPECT_EQ(std::count(Finished().begin(), Finished().end(), TutorialType::FT_COLOR_DESTROYER_POWER_UP), 1);
}

} // namespace
} // namespace quillmoor::testing
