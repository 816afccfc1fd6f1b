/*
 * Plays the in-game boosts through the real scene and checks stock, hints, input locks, explosions
 * and popups. SetUp loads the level, unlocks the boosts, gives two of each and waits for the
 * shooter, and only then starts to count activation log lines and to record explosions. A typical
 * test taps a boost's button, taps a target cell, and steps frames until the board is idle again.
 * The scene's own services come from Get and the player's data from Master, whose container
 * belongs to the master scene. Since the inventory and the locks live there, they carry over when
 * a level is left.
 */
#include "../BoardFixture.h"
#include "core/InputLockService.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ingame/board/explosions/IExplosionsActionsService.h"
#include "ingame/boosts/IInGameBoostsDataProvider.h"
#include "ingame/boosts/IInGameBoostsViews.h"
#include "ingame/level/moves/IMovesCounter.h"
#include "ingame/level/moves/IUserMovesDataProvider.h"
#include "ingame/level/popups/InGameSkuPurchasePopupListener.h"
#include "ingame/level/state/IInGameStateProvider.h"
#include "ingame/shooting/IUserShooterManager.h"
#include "master/playerdata/database/IDataBaseService.h"
#include "master/playerdata/economy/ICoinsStoreService.h"
#include "master/playerdata/remotesettings/BoostsRemoteSettings.h"
#include "master/playerdata/userstate/IUserStateService.h"
#include "master/playerdata/userstate/InventoryUserState.h"
#include "master/playerdata/userstate/TutorialUserState.h"
#include "master/shell/cameras/GameCamera.h"
#include "master/shell/popups/IPopupsService.h"
#include "master/shell/upperbars/IUpperBarsManager.h"
#include "popups/economy/SkuPurchasePopupView.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace quillmoor::testing {
namespace {

// Row 1 holds the pink target of the mission and no match anywhere; the top row's portals refill.
const std::string LEVEL = "level: 1\ndifficulty: SIMPLE\npc: FIRE\ncolors: G P B Y\nmoves: 20\n"
                          "mission: EXPLODE_COLOR PINK 14\ngrid:\n"
                          "^Y ^B ^Y ^B ^Y\n"
                          ".B .Y .B .Y .B\n"
                          ".Y .B .Y .B .Y\n"
                          ".G .P .- .P .G\n"
                          "_- s- s- s- _-\n";

constexpr const char* BAR = "InGameCanvas/Layout/BottomBar";
// A fixed run for checks that nothing happens, or that a popup or flight has ended, where no
// condition is waited on. RunUntilTrue stops as soon as its condition holds; this does not.
constexpr int SETTLE_FRAMES = 120;
constexpr int MAX_FRAMES = 3000;

/// One bubble that the explosion engine took, and when.
struct Exploded {
    BoardIndex cell;
    double ms;
};

/// The boosts in the real in-game scene: the bar's buttons are tapped and the board's cells are tapped
/// through the pointer, as the player would, and the player's data are the master scene's own.
class InGameBoostsTest : public BoardFixture {
protected:
    // Virtual so that a derived fixture can bring its own level. SetUp runs after construction, so
    // its call reaches the override.
    virtual std::string LevelText() const { return LEVEL; }

    void SetUp() override {
        LoadLevel(LevelText());
        Master<TutorialUserState>().AddTutorialToFinishedList(TutorialType::NEXT_LEVEL);
        Unlock(true);
        SetStock(InGameBoostType::LINE_BOOST, 2);
        SetStock(InGameBoostType::COLUMN_BOOST, 2);
        SetStock(InGameBoostType::REMOVE_ONE_CELL_BOOST, 2);
        SetStock(InGameBoostType::FILL_POWER_UP_BOOST, 2);
        // The handlers below are connected only after this wait, so nothing from loading the level
        // is counted. If the shooter never gets ready, the assertion leaves SetUp and the test
        // body does not run.
        ASSERT_TRUE(RunUntilTrue([this] { return Get<IUserShooterManager>().IsReadyToShot(); }));
        log.OnLogReceived.connect([this](quill::LogLevel, const std::string& text) {
            // Either line counts as one activation, so the count does not depend on whether
            // analytics can be sent in the test run.
            if (text == "Sending analytics event InGameBoostActivation" ||
                text.find("event InGameBoostActivation is not sent") != std::string::npos) {
                ++activationEvents;
            }
        });
        explosionsSubscription =
            Get<IExplosionsActionsService>().OnExplosion().connect([this](BubbleStateData& bubble) {
                // Explosions outside a boost's action, such as those of a later chain reaction,
                // are left out.
                if (Get<IInGameBoostsDataProvider>().IsDuringBoostAction()) {
                    // Cell and time are read inside the event, so the entries stand in the order
                    // of the explosions.
                    exploded.push_back({Get<ICellsDataProvider>().GetBubbleIndex(bubble), NowMs()});
                }
            });
    }
    // The handler holds this and writes to the fixture's list, so it is cut before the fixture
    // goes. TearDown also runs when SetUp stopped early, with the subscription still empty.
    void TearDown() override { explosionsSubscription.disconnect(); }

    template <class T>
    T& Master() {
        return master->GetContainer().Resolve<T>();
    }
    template <class THandle>
    void RunUntil(const THandle& task) {
        for (int frame = 0; frame < MAX_LOAD_FRAMES && !task.IsDone(); ++frame) {
            Frame();
        }
        // A failed assertion here leaves only this helper; the test goes on after it with the
        // failure recorded.
        ASSERT_TRUE(task.IsDone());
    }
    // A condition that already holds runs no frame, and it is asked once more at the end, so one
    // that comes true on the last frame still counts. Callers wrap the result in ASSERT_TRUE,
    // which does stop the test on a timeout.
    bool RunUntilTrue(const std::function<bool()>& condition, int maxFrames = MAX_FRAMES) {
        for (int frame = 0; frame < maxFrames && !condition(); ++frame) {
            Frame();
        }
        return condition();
    }
    // The game's clock in milliseconds, the unit of the delays that the tests compare.
    double NowMs() {
        return quill::ToSeconds(engine->GetWorld().EngineContainer().Resolve<quill::Time>().GameTime()) *
               1000.0;
    }

    void Unlock(bool featureOn) {
        Master<BoostsRemoteSettings>().IsFeatureFlagOn = featureOn;
        // The tutorials are finished whatever the flag says. A test that wants one unfinished must
        // remove it after this call.
        for (TutorialType tutorial :
             {TutorialType::REMOVE_CELL_BOOST_FT, TutorialType::REMOVE_LINE_BOOST_FT,
              TutorialType::REMOVE_COLUMN_BOOST_FT, TutorialType::FILL_POWER_UP_BOOST_FT}) {
            Master<TutorialUserState>().AddTutorialToFinishedList(tutorial);
        }
        // The data were written directly, so the bar is told to read them again.
        Get<IInGameBoostsBarViewManager>().UpdateBoostsBarView();
    }
    InventoryUserState& Inventory() { return Master<InventoryUserState>(); }
    float Stock(InGameBoostType boost) {
        return Inventory().GetAmount(Get<IInGameBoostsDataProvider>().GetSkuType(boost));
    }
    void SetStock(InGameBoostType boost, float amount) {
        const SkuType sku = Get<IInGameBoostsDataProvider>().GetSkuType(boost);
        // Reset before adding, since AddSku adds to what is there: with 2 in stock, setting 2.9
        // would otherwise give 4.9.
        Inventory().ResetSku(sku);
        Inventory().AddSku(sku, amount);
        Get<IInGameBoostsBarViewManager>().UpdateBoostsBarView();
    }
    void SetCoins(float coins) {
        Inventory().ResetSku(SkuType::COIN);
        Inventory().AddSku(SkuType::COIN, coins);
    }

    // Boost values start at 1 and the slot nodes at 0, so the boost with value 1 sits in the node
    // Boost0.
    static int Slot(InGameBoostType boost) { return static_cast<int>(boost) - 1; }
    quill::Node& ButtonNode(InGameBoostType boost) {
        quill::Node* node =
            inGame->Find(fmt::format("{}/Wood/Buttons/BoostSlots/Boost{}/Button", BAR, Slot(boost)));
        EXPECT_NE(node, nullptr);
        return *node;
    }
    // A part that does not exist and one that is switched off both count as not shown. The
    // hierarchy is asked, so Unlocked/Stock is hidden whenever Unlocked is.
    bool Shown(InGameBoostType boost, const std::string& part) {
        const quill::Node* node = ButtonNode(boost).Find(part);
        return node != nullptr && node->IsActiveInHierarchy();
    }
    std::string StockText(InGameBoostType boost) {
        return ButtonNode(boost).Find("Unlocked/Stock/Count")->GetComponent<quill::Label>()->Text();
    }
    quill::Node& Selection() { return *inGame->Find(std::string{BAR} + "/BoostSelection"); }
    // The hints lie under BoostSelection, so none counts as shown once the selection is closed,
    // even if the hint itself is still switched on.
    bool Hinted(const std::string& hint) {
        return inGame->Find(std::string{BAR} + "/BoostSelection/Hints/" + hint)->IsActiveInHierarchy();
    }

    // Press and release fall in separate frames, so the game sees two distinct events. A check
    // right after a tap therefore looks at the state two frames on.
    void PointerTap(glm::vec2 screen) {
        Pointer(quill::InputEventType::PointerDown, screen);
        Frame();
        Pointer(quill::InputEventType::PointerUp, screen);
        Frame();
    }
    /// Taps the middle of the boost's button through the in-game interface camera.
    void TapBoost(InGameBoostType boost) {
        std::array<glm::vec3, 4> corners{};
        ButtonNode(boost).GetComponent<quill::RectTransform>()->GetWorldCorners(corners);
        const quill::Camera& camera = *inGame->Find("InGameUiCamera")->GetComponent<quill::Camera>();
        // Corners 0 and 2 lie opposite each other, so half their sum is the middle, whatever the
        // button's size or pivot.
        PointerTap(glm::vec2{camera.WorldToScreenPoint((corners[0] + corners[2]) * 0.5f)});
    }
    // The board is seen by the game camera and not by the interface camera, so the screen point
    // must be worked out with that one.
    void TapWorld(glm::vec2 world) {
        const quill::Camera* camera = Get<IGameCamera>().Camera();
        PointerTap(glm::vec2{camera->WorldToScreenPoint(glm::vec3{world, 0.0f})});
    }
    void TapCell(BoardIndex cell) { TapWorld(Get<ICellsDataProvider>().BoardIndexToPosition(cell)); }

    // Reads the SHOOTER tag alone and takes it as the sign that input is held.
    bool IsAllInputLocked() { return Master<IInputLockService>().IsTagLocked(InputLockTag::SHOOTER); }
    // The board is also idle before a boost has begun, so waiting for this means something only
    // after the tap has started the action.
    bool IsBoardIdle() {
        return !Get<IInGameBoostsDataProvider>().IsDuringBoostAction() &&
               !Get<IUserMovesDataProvider>().IsDuringChainReaction();
    }
    std::vector<BoardIndex> ExplodedCells() const {
        std::vector<BoardIndex> cells;
        for (const Exploded& e : exploded) {
            cells.push_back(e.cell);
        }
        return cells;
    }

    int activationEvents = 0;
    std::vector<Exploded> exploded;
    quill::Subscription explosionsSubscription;
};

TEST_F(InGameBoostsTest, TheTableMapsEachBoostToItsItemAndTutorialAndRefusesAnythingElse) {
    const auto& boosts = Get<IInGameBoostsDataProvider>();
    struct Row {
        InGameBoostType boost;
        SkuType sku;
        TutorialType tutorial;
    };
    for (const Row& row :
         {Row{InGameBoostType::FILL_POWER_UP_BOOST, SkuType::FILL_POWER_UP_BOOST,
              TutorialType::FILL_POWER_UP_BOOST_FT},
          Row{InGameBoostType::LINE_BOOST, SkuType::LINE_BOOST, TutorialType::REMOVE_LINE_BOOST_FT},
          Row{InGameBoostType::COLUMN_BOOST, SkuType::COLUMN_BOOST, TutorialType::REMOVE_COLUMN_BOOST_FT},
          Row{InGameBoostType::REMOVE_ONE_CELL_BOOST, SkuType::REMOVE_ONE_CELL_BOOST,
              TutorialType::REMOVE_CELL_BOOST_FT}}) {
        EXPECT_EQ(boosts.GetSkuType(row.boost), row.sku);
        EXPECT_EQ(boosts.GetBoostType(row.sku), row.boost);
        EXPECT_EQ(boosts.GetTutorialType(row.boost), row.tutorial);
    }
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();

    // Coins and lives are no boosts, quietly; a boost outside the four is an error each time.
    EXPECT_EQ(boosts.GetBoostType(SkuType::COIN), InGameBoostType::NONE);
    EXPECT_EQ(boosts.GetBoostType(SkuType::UNLIMITED_LIFE_MINUTES), InGameBoostType::NONE);
    EXPECT_TRUE(errors.empty());
    // Each refusal gives NONE or 0 and logs one line. The list below is compared whole, so the
    // order of these three calls matters; a named value is logged by name and the unknown 5 by
    // number.
    EXPECT_EQ(boosts.GetSkuType(InGameBoostType::NONE), SkuType::NONE);
    EXPECT_EQ(boosts.GetTutorialType(static_cast<InGameBoostType>(5)), TutorialType::NONE);
    EXPECT_EQ(boosts.GetBoostInventoryAmount(InGameBoostType::NONE), 0);
    EXPECT_EQ(errors,
              (std::vector<std::string>{"Not familiar boost type NONE", "Not familiar with boost type 5",
                                        "Not familiar boost type NONE"}));
}

TEST_F(InGameBoostsTest, EachButtonShowsLockedStockedOrEmptyAsTheFlagTutorialAndStockSay) {
    struct Case {
        // The first four fields set the case up; locked and stockText are what the button must
        // show.
        const char* name;
        bool featureOn;
        bool tutorialFinished;
        float stock;
        bool locked;
        const char* stockText; // null: the "+" badge shows instead
    };
    const std::vector<Case> cases{
        {"feature off", false, true, 3.0f, true, nullptr},
        {"tutorial not finished", true, false, 3.0f, true, nullptr},
        {"stock truncates", true, true, 2.9f, false, "2"},
        {"less than one is none", true, true, 0.5f, false, nullptr},
        {"empty", true, true, 0.0f, false, nullptr},
    };
    for (const Case& c : cases) {
        // The cases share one scene, so the list is emptied to keep one case from leaning on the
        // tutorials that the case before it left finished.
        Master<TutorialUserState>().FinishedTutorials.clear();
        Unlock(c.featureOn);
        if (!c.tutorialFinished) {
            auto& finished = Master<TutorialUserState>().FinishedTutorials;
            std::erase(finished, TutorialType::REMOVE_LINE_BOOST_FT);
        }
        // Must come after the erase above: SetStock redraws the bar, and the erase does not.
        SetStock(InGameBoostType::LINE_BOOST, c.stock);
        const InGameBoostType line = InGameBoostType::LINE_BOOST;
        EXPECT_EQ(Shown(line, "Locked"), c.locked) << c.name;
        EXPECT_EQ(Shown(line, "Unlocked"), !c.locked) << c.name;
        // An unlocked button shows either the count or the plus, and a locked one neither. A stock
        // of 2.9 shows as 2, while 0.5 truncates to 0 and so shows the plus.
        EXPECT_EQ(Shown(line, "Unlocked/Stock"), !c.locked && c.stockText != nullptr) << c.name;
        EXPECT_EQ(Shown(line, "Unlocked/Plus"), !c.locked && c.stockText == nullptr) << c.name;
        if (c.stockText != nullptr) {
            EXPECT_EQ(StockText(line), c.stockText) << c.name;
        }
        // The other boosts keep their own looks.
        EXPECT_EQ(Shown(InGameBoostType::COLUMN_BOOST, "Unlocked/Stock"), c.featureOn) << c.name;
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(InGameBoostsTest, ALineBoostDimsTheBoardTakesOneAndClearsTheRowOutwardInPairs) {
    TapBoost(InGameBoostType::LINE_BOOST);
    EXPECT_TRUE(Selection().IsActiveSelf());
    EXPECT_TRUE(Hinted("RemoveLine"));
    EXPECT_FALSE(Hinted("RemoveColumn"));
    EXPECT_TRUE(IsAllInputLocked()) << "the target wait holds every input";
    EXPECT_EQ(Stock(InGameBoostType::LINE_BOOST), 2.0f) << "nothing is taken before the target";

    // The index is (x, y) with y counted up from the last line of the grid text. The line of the
    // shooter is row 0 and ".G .P .- .P .G" is row 1, so (1, 1) is the left P.
    const BoardIndex target{1, 1};
    // Taken before the tap, so the delay checked below includes the tap's own two frames.
    const double tapped = NowMs();
    TapCell(target);
    EXPECT_FALSE(Selection().IsActiveSelf());
    EXPECT_FALSE(IsAllInputLocked());
    // The item is taken as soon as the target is chosen, well before the first explosion.
    EXPECT_EQ(Stock(InGameBoostType::LINE_BOOST), 1.0f);
    EXPECT_EQ(StockText(InGameBoostType::LINE_BOOST), "1");
    EXPECT_EQ(activationEvents, 1);
    EXPECT_TRUE(Get<IInGameBoostsDataProvider>().IsDuringBoostAction());

    // A shot tried while the boost acts is refused by the shooter's gate.
    TapCell(BoardIndex{3, 3});
    ASSERT_TRUE(RunUntilTrue([this] { return IsBoardIdle(); }));
    EXPECT_EQ(Get<IMovesCounter>().MovesCount(), 0) << "a boost counts no move, and no shot got through";

    // Row 1 holds G P . P G: the target, then its two neighbours together, then the two ends.
    ASSERT_EQ(exploded.size(), 4u) << ::testing::PrintToString(ExplodedCells());
    EXPECT_EQ(exploded[0].cell, target);
    EXPECT_GE(exploded[0].ms - tapped, 700.0);
    const std::vector<BoardIndex> rest{exploded[1].cell, exploded[2].cell, exploded[3].cell};
    EXPECT_EQ(rest, (std::vector<BoardIndex>{{0, 1}, {3, 1}, {4, 1}}))
        << "the empty cell (2, 1) explodes nothing, and the sides go outward together";
    // One step outward takes about 20 ms, and an empty cell still costs its step. (0, 1) is one
    // step away and goes at 20 ms, (3, 1) two steps at 40 and (4, 1) three steps at 60. If the gap
    // at (2, 1) were skipped, (3, 1) would go at 20 as well.
    EXPECT_NEAR(exploded[1].ms - exploded[0].ms, 20.0, 12.0);
    EXPECT_NEAR(exploded[2].ms - exploded[0].ms, 40.0, 12.0) << "(3, 1) is two steps right of the target";
    EXPECT_NEAR(exploded[3].ms - exploded[0].ms, 60.0, 12.0);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(InGameBoostsTest, AColumnBoostOnTheBottomRowRunsUpwardOnly) {
    TapBoost(InGameBoostType::COLUMN_BOOST);
    EXPECT_TRUE(Hinted("RemoveColumn"));
    TapCell(BoardIndex{0, 1});
    ASSERT_TRUE(RunUntilTrue([this] { return IsBoardIdle(); }));
    // Column 0 from row 1 up: G, then Y, then B; the portal row above holds no bubble yet.
    const std::vector<BoardIndex> cells = ExplodedCells();
    // Stops the test before begin() + 3 could run past the end. More than three are allowed, as
    // long as they lie in column 0.
    ASSERT_GE(cells.size(), 3u) << ::testing::PrintToString(cells);
    EXPECT_EQ(std::vector<BoardIndex>(cells.begin(), cells.begin() + 3),
              (std::vector<BoardIndex>{{0, 1}, {0, 2}, {0, 3}}));
    for (const BoardIndex& cell : cells) {
        EXPECT_EQ(cell.x, 0);
    }
    EXPECT_EQ(Stock(InGameBoostType::COLUMN_BOOST), 1.0f);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(InGameBoostsTest, TheColumnBeamsStopAtTheBoardsFrame) {
    // The beam's sprite spans this many cells at scale 1, as the bar's view is set up.
    constexpr float BEAM_LENGTH_IN_CELLS = 5.12f;
    const auto beamCells = [this](const char* side) {
        const quill::Node* beam =
            inGame->Find(fmt::format("{}/BoostEffects/Column/Anchor/{}/Beam", BAR, side));
        // A missing beam gives -1, a length that no check expects, so the test fails with a
        // number. The beam is stretched along its local x, so scale 1 stands for 5.12 cells.
        return beam != nullptr ? beam->LocalScale().x * BEAM_LENGTH_IN_CELLS : -1.0f;
    };
    TapBoost(InGameBoostType::COLUMN_BOOST);
    TapCell(BoardIndex{1, 1});
    // Below row 1 lies only the shooter's row, outside the frame; above it, rows 2 and 3 and the portals.
    EXPECT_NEAR(beamCells("Backward"), 0.5f, 1e-4f) << "to the target cell's own edge, not over the sea";
    // Measured from the middle of the target cell: half of that cell plus rows 2, 3 and 4 make
    // 3.5, which is a scale of about 0.68.
    EXPECT_NEAR(beamCells("Forward"), 3.5f, 1e-4f);
    // The beams are read while the boost still acts; this runs it to its end so that the error
    // check covers the whole boost.
    ASSERT_TRUE(RunUntilTrue([this] { return IsBoardIdle(); }));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(InGameBoostsTest, ATapOnNoBubbleTurnsTheBoostDownAndCostsNothing) {
    struct Case {
        const char* name;
        std::function<void()> tap;
    };
    const std::vector<Case> cases{
        {"an empty cell", [this] { TapCell(BoardIndex{2, 1}); }},
        {"outside the board", [this] { TapWorld(Get<ICellsDataProvider>().BoardIndexToPosition({-3, 8})); }},
        {"the boost's own button", [this] { TapBoost(InGameBoostType::REMOVE_ONE_CELL_BOOST); }},
    };
    // All cases use the same boost in one scene. The stock must still be 2 after each, so a cost
    // in one case would show there and in those that follow.
    for (const Case& c : cases) {
        TapBoost(InGameBoostType::REMOVE_ONE_CELL_BOOST);
        ASSERT_TRUE(Selection().IsActiveSelf()) << c.name;
        c.tap();
        // A fixed run and not a wait for idle, because the board is idle already and a late effect
        // would be missed.
        Frames(SETTLE_FRAMES);
        EXPECT_FALSE(Selection().IsActiveSelf()) << c.name;
        EXPECT_FALSE(Hinted("RemoveCell")) << c.name;
        EXPECT_FALSE(IsAllInputLocked()) << c.name;
        EXPECT_EQ(Stock(InGameBoostType::REMOVE_ONE_CELL_BOOST), 2.0f) << c.name;
    }
    // Checked after the loop, so it covers the three cases together.
    EXPECT_EQ(activationEvents, 0);
    EXPECT_TRUE(exploded.empty());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(InGameBoostsTest, LeavingTheLevelWhileABoostWaitsGivesBackEveryInputLock) {
    TapBoost(InGameBoostType::LINE_BOOST);
    ASSERT_TRUE(IsAllInputLocked());
    // Leaves the scene while the boost still waits for a target. The locks belong to the master
    // scene, so one that is not given back would hold the input of the next level too.
    PlayLevel(1);
    Frames(SETTLE_FRAMES);
    EXPECT_FALSE(IsAllInputLocked());
    EXPECT_EQ(Stock(InGameBoostType::LINE_BOOST), 2.0f);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(InGameBoostsTest, TheHammerSmashesOnlyItsCellOnceItHasLanded) {
    TapBoost(InGameBoostType::REMOVE_ONE_CELL_BOOST);
    const double tapped = NowMs();
    TapCell(BoardIndex{3, 2});
    ASSERT_TRUE(RunUntilTrue([this] { return IsBoardIdle(); }));
    // The whole list is compared, so a neighbour that went along would fail here. The assertion
    // also guards the use of exploded[0] below.
    ASSERT_EQ(ExplodedCells(), (std::vector<BoardIndex>{{3, 2}}));
    EXPECT_GE(exploded[0].ms - tapped, 1320.0);
    EXPECT_EQ(Stock(InGameBoostType::REMOVE_ONE_CELL_BOOST), 1.0f);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(InGameBoostsTest, TheFillBoostPowersTheShooterAtOnceUnlessItIsPoweredAlready) {
    TapBoost(InGameBoostType::FILL_POWER_UP_BOOST);
    EXPECT_FALSE(Selection().IsActiveSelf()) << "it takes no target";
    EXPECT_FALSE(IsAllInputLocked());
    EXPECT_EQ(Stock(InGameBoostType::FILL_POWER_UP_BOOST), 1.0f);
    // The boost takes no target but still counts as an action, so the power is read only after it
    // has ended.
    ASSERT_TRUE(RunUntilTrue([this] { return IsBoardIdle(); }));
    EXPECT_TRUE(Get<IUserShooterManager>().OnPower());

    // One item is left, so what turns this tap down is the power and not an empty stock.
    TapBoost(InGameBoostType::FILL_POWER_UP_BOOST);
    Frames(SETTLE_FRAMES);
    EXPECT_EQ(Stock(InGameBoostType::FILL_POWER_UP_BOOST), 1.0f) << "a powered shooter keeps the stock";
    EXPECT_EQ(activationEvents, 1);
    EXPECT_FALSE(Selection().IsActiveSelf());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(InGameBoostsTest, TapsWhileTheBoardIsBusyDoNothing) {
    // A chain reaction running, as after any move.
    const auto reaction = Get<HandleBoardChainReactionCommandAsync::Factory>().Create()->Execute();
    ASSERT_TRUE(Get<IUserMovesDataProvider>().IsDuringChainReaction());
    TapBoost(InGameBoostType::LINE_BOOST);
    EXPECT_FALSE(Selection().IsActiveSelf());
    RunUntil(reaction);

    // Another boost acting: the hammer is mid-swing.
    TapBoost(InGameBoostType::REMOVE_ONE_CELL_BOOST);
    TapCell(BoardIndex{3, 2});
    // Without a boost in action the next tap would prove nothing, so this is asserted first.
    ASSERT_TRUE(Get<IInGameBoostsDataProvider>().IsDuringBoostAction());
    TapBoost(InGameBoostType::LINE_BOOST);
    EXPECT_FALSE(Selection().IsActiveSelf());
    ASSERT_TRUE(RunUntilTrue([this] { return IsBoardIdle(); }));
    EXPECT_EQ(Stock(InGameBoostType::LINE_BOOST), 2.0f);
    // The one activation is the hammer's; neither tap on the line boost added to it.
    EXPECT_EQ(activationEvents, 1);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

/// A level one line boost can win: both pinks of its mission stand in row 1.
class InGameBoostsWinTest : public InGameBoostsTest {
protected:
    std::string LevelText() const override {
        std::string level = LEVEL;
        // The 7 is the length of "PINK 14", and that text must stay in LEVEL: if it is not found,
        // replace throws.
        level.replace(level.find("PINK 14"), 7, "PINK 2");
        return level;
    }
};

TEST_F(InGameBoostsWinTest, ABoostThatReachesTheLastMissionElementWinsWithoutAMove) {
    TapBoost(InGameBoostType::LINE_BOOST);
    TapCell(BoardIndex{0, 1});
    // Waits for the level's state and not for an idle board, so the check below sees the first
    // state that follows PLAYING.
    ASSERT_TRUE(RunUntilTrue([this] {
        return Get<IInGameStateProvider>().CurrentStateType() != InGameStateType::PLAYING;
    })) << ::testing::PrintToString(errors);
    EXPECT_EQ(Get<IInGameStateProvider>().CurrentStateType(), InGameStateType::WIN_PARTY);
    EXPECT_EQ(Get<IMovesCounter>().MovesCount(), 0);
    EXPECT_EQ(Stock(InGameBoostType::LINE_BOOST), 1.0f);
}

TEST_F(InGameBoostsTest, AnEmptyBoostOffersItsBundleAndABoughtOneFliesBackToTheButton) {
    SetStock(InGameBoostType::COLUMN_BOOST, 0);
    auto& store = Master<ICoinsStoreService>();
    // Price and bundle are read from the store, so the test holds for whatever numbers it is set
    // up with.
    const int price = store.GetPrice(GameCoinsPurchaseType::BOOST_COLUMN);
    const int bundle = store.GetAmountToInGameBundleOffer(GameCoinsPurchaseType::BOOST_COLUMN);
    ASSERT_GT(bundle, 0);
    // Exactly one bundle's price, so a single purchase must leave 0 coins.
    SetCoins(static_cast<float>(price));

    TapBoost(InGameBoostType::COLUMN_BOOST);
    Frames(SETTLE_FRAMES);
    auto& popups = Master<IPopupsService>();
    ASSERT_TRUE(popups.IsPopupOpened(PopupType::SkuPurchasePopup)) << ::testing::PrintToString(errors);
    auto& listener = Get<IInGameSkuPurchasePopupListener>();
    // Stops the test before the offer's data are read through a null pointer.
    ASSERT_NE(listener.PopupData, nullptr) << ::testing::PrintToString(errors);
    EXPECT_EQ(listener.PopupData->Sku, (AmountedSku{SkuType::COLUMN_BOOST, static_cast<float>(bundle)}));
    EXPECT_EQ(listener.PopupData->CoinsPrice, price);

    // Two taps before the popup has gone buy once.
    listener.OnPurchaseClicked();
    // No frame runs between the two calls, so the popup has had no time to close. A second
    // purchase would show as twice the bundle in stock.
    listener.OnPurchaseClicked();
    EXPECT_EQ(Inventory().GetAmount(SkuType::COIN), 0.0f);
    EXPECT_EQ(Stock(InGameBoostType::COLUMN_BOOST), static_cast<float>(bundle));
    // The inventory already holds the bundle while the button still looks empty; the label follows
    // only after the frames below.
    EXPECT_TRUE(Shown(InGameBoostType::COLUMN_BOOST, "Unlocked/Plus"))
        << "the stock shows once the boost lands";
    Frames(SETTLE_FRAMES);
    EXPECT_EQ(StockText(InGameBoostType::COLUMN_BOOST), std::to_string(bundle));
    EXPECT_FALSE(popups.IsPopupOpened(PopupType::SkuPurchasePopup));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(InGameBoostsTest, WithoutCoinsTheOfferOpensTheNoticeAndTheLevelGoesOn) {
    SetStock(InGameBoostType::LINE_BOOST, 0);
    SetCoins(0.0f);
    TapBoost(InGameBoostType::LINE_BOOST);
    Frames(SETTLE_FRAMES);
    auto& listener = Get<IInGameSkuPurchasePopupListener>();
    ASSERT_NE(listener.PopupData, nullptr) << ::testing::PrintToString(errors);
    // Calls the listener as the popup's button would, with 0 coins against the offer's price.
    listener.OnPurchaseClicked();
    Frames(SETTLE_FRAMES);
    auto& popups = Master<IPopupsService>();
    EXPECT_TRUE(popups.IsPopupOpened(PopupType::NoCoinsPopup));
    // The notice takes the place of the offer; the two are not open together.
    EXPECT_FALSE(popups.IsPopupOpened(PopupType::SkuPurchasePopup));
    EXPECT_EQ(Stock(InGameBoostType::LINE_BOOST), 0.0f);
    (void)popups.ClosePopup(PopupType::NoCoinsPopup);
    Frames(SETTLE_FRAMES);
    // No setup data for the main screen means that no change to that scene was made.
    EXPECT_EQ(scenes->GetSceneSetupData(SceneType::MAIN_SCREEN), nullptr)
        << "a boost purchase stays in the level";
    EXPECT_EQ(Get<IInGameStateProvider>().CurrentStateType(), InGameStateType::PLAYING);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

} // namespace
} // namespace quillmoor::testing
