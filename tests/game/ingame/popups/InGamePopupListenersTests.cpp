/*
 * Opens the real popups over a running level, clicks their buttons and checks what the listeners
 * do to the level state, the coins, the open popups and the main screen request. SetUp starts the
 * level and finishes the lesson that the lost popup's offer depends on. Opening and clicking each
 * run enough frames for the result to show, so a test can check right after either. A derived
 * fixture adds failing writes to the backend and compares what is stored after a win.
 */
#include "../BoardFixture.h"
#include "engine/ports/IClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ingame/level/ILevelDataProvider.h"
#include "ingame/level/moves/IMovesCounter.h"
#include "ingame/level/popups/IInGamePopupListeners.h"
#include "ingame/level/state/IInGameStateProvider.h"
#include "master/playerdata/database/IDataBaseService.h"
#include "master/playerdata/economy/ICoinsStoreService.h"
#include "master/playerdata/userstate/IUserStateService.h"
#include "master/playerdata/userstate/InventoryUserState.h"
#include "master/playerdata/userstate/LifeUserState.h"
#include "master/playerdata/userstate/ProgressionUserState.h"
#include "master/playerdata/userstate/TutorialUserState.h"
#include "master/playerdata/userstate/UserStateService.h"
#include "master/shell/popups/IPopupsService.h"
#include "platform/local_backend/FaultPlan.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace quillmoor::testing {
namespace {

// Two missions, to match the two element states that Lost passes on and the two goals whose places
// the layout case measures.
const std::string LEVEL = "level: 1\ndifficulty: SIMPLE\npc: FIRE\ncolors: G P B Y\nmoves: 20\n"
                          "mission: EXPLODE_COLOR PINK 14\nmission: EXPLODE_KEY_BUBBLE 6\ngrid:\n"
                          "^Y ^B ^Y ^B\n"
                          ".B .Y .B .Y\n"
                          ".Y .B .Y .B\n"
                          ".G .P .G .P\n"
                          "_- s- s- _-\n";

// Long enough for any popup's open or close clip, and for a scene load to have begun.
constexpr int SETTLE_FRAMES = 120;

/// The in-game scene's own listeners, driven through the real popups: each click is the button's own
/// click event, so the view's binding to the listener is part of what is tested.
class InGamePopupListenersTest : public BoardFixture {
protected:
    void SetUp() override {
        // A second level, so that the main screen a case goes back to finds the player's next level.
        LoadLevels({LEVEL, LEVEL});
        PlayLevel(1);
        // Finished after the level has started, so this start takes no life, while a later
        // PlayLevel in a test does.
        Master<TutorialUserState>().AddTutorialToFinishedList(TutorialType::NEXT_LEVEL);
    }

    template <class T>
    T& Master() {
        return master->GetContainer().Resolve<T>();
    }
    template <class THandle>
    void RunUntil(const THandle& task) {
        for (int frame = 0; frame < MAX_LOAD_FRAMES && !task.IsDone(); ++frame) {
            Frame();
        }
        ASSERT_TRUE(task.IsDone());
    }

    IPopupsService& Popups() { return Master<IPopupsService>(); }
    const LevelData& Level() { return *Get<ILevelDataProvider>().CurrentLevelData(); }
    InGameStateType State() { return Get<IInGameStateProvider>().CurrentStateType(); }
    void SetState(InGameStateType state) { Get<IInGameStateActionsService>().SetCurrentState(state); }
    float Coins() { return Master<InventoryUserState>().GetAmount(SkuType::COIN); }
    // The reset comes first, so the amount is set and not added to what earlier steps left.
    void SetCoins(float coins) {
        Master<InventoryUserState>().ResetSku(SkuType::COIN);
        Master<InventoryUserState>().AddSku(SkuType::COIN, coins);
    }

    // The popup keeps calling the listener after this returns, so the listener must live as long
    // as the popup; the tests pass the ones of the running scene.
    void Open(std::shared_ptr<IPopupData> data, IPopupListener& listener) {
        (void)Popups().OpenPopup(std::move(data), listener);
        Frames(SETTLE_FRAMES);
    }
    // The popup's node is found by the name of its enum value, so the two must stay spelled alike.
    // A failed ASSERT ends this helper without a click, and the test goes on.
    void Click(PopupType popup, const std::string& button) {
        quill::Node* root =
            engine->GetWorld().FindScene("PopupsScene")->Find("PopupsCanvas/" + quill::EnumName(popup));
        ASSERT_NE(root, nullptr) << quill::EnumName(popup) << " is not open";
        quill::Node* node = root->Find(button);
        ASSERT_NE(node, nullptr) << button;
        node->GetComponent<quill::Button>()->OnClick();
        Frames(SETTLE_FRAMES);
    }
    std::vector<PopupType> OpenPopups() { return Popups().GetAllActivePopups(); }
    /// The data the main screen was last asked to load with; null when it was not asked.
    const MainScreenSetupData* MainScreenRequest() {
        return dynamic_cast<const MainScreenSetupData*>(
            scenes->GetSceneSetupData(SceneType::MAIN_SCREEN).get());
    }

    std::shared_ptr<LostLevelPopupData> Lost(LostTrigger trigger) {
        return std::make_shared<LostLevelPopupData>(trigger, Level(),
                                                    std::vector<MissionElementStateData>{{0, 3}, {1, 0}});
    }
};

TEST_F(InGamePopupListenersTest, ThePausePopupHoldsTheLevelAndItsCloseButtonResumesIt) {
    Open(std::make_shared<PauseLevelPopupData>(Level()), Get<IPauseLevelPopupListener>());
    EXPECT_EQ(State(), InGameStateType::PAUSE);
    Click(PopupType::PauseLevelPopup, "CloseButton");
    EXPECT_EQ(State(), InGameStateType::PLAYING);
    EXPECT_TRUE(OpenPopups().empty());

    // A level that ended stays ended, however the popups over it are dismissed.
    SetState(InGameStateType::FINISHED);
    Open(std::make_shared<PauseLevelPopupData>(Level()), Get<IPauseLevelPopupListener>());
    EXPECT_EQ(State(), InGameStateType::FINISHED);
    Click(PopupType::PauseLevelPopup, "CloseButton");
    EXPECT_EQ(State(), InGameStateType::FINISHED);
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
}

TEST_F(InGamePopupListenersTest, EachButtonOfTheLevelPopupsDoesWhatItsListenerSays) {
    // The state is compared while the in-game scene still exists, openAfter lists the popups left
    // once the click has played out, and mainScreen tells whether the click asks for the main
    // screen.
    struct Case {
        const char* name;
        std::function<void()> open;
        PopupType popup;
        const char* button;
        InGameStateType state;
        std::vector<PopupType> openAfter;
        bool mainScreen;
    };
    const auto pause = [this] {
        Open(std::make_shared<PauseLevelPopupData>(Level()), Get<IPauseLevelPopupListener>());
    };
    const auto quit = [this] {
        Open(std::make_shared<QuitLevelConfirmationPopupData>(Level()),
             Get<IQuitLevelConfirmationPopupListener>());
    };
    // The two cases that ask for the main screen stand last, so a request left by one of them
    // cannot be met by a case that expects none.
    const std::vector<Case> cases{
        {"pause, exit level",
         pause,
         PopupType::PauseLevelPopup,
         "ExitLevelButton",
         InGameStateType::PAUSE,
         {PopupType::QuiteLevelConfirmationPopup},
         false},
        {"quit, close",
         quit,
         PopupType::QuiteLevelConfirmationPopup,
         "CloseButton",
         InGameStateType::PLAYING,
         {},
         false},
        {"quit, keep playing",
         quit,
         PopupType::QuiteLevelConfirmationPopup,
         "KeepPlayingButton",
         InGameStateType::PLAYING,
         {},
         false},
        {"lost, play again",
         [this] { Open(Lost(LostTrigger::NO_MOVES), Get<ILostLevelPopupListener>()); },
         PopupType::LostLevelPopup,
         "CloseButton",
         InGameStateType::FINISHED,
         {PopupType::StartLevelPopup},
         false},
        {"start level, exit",
         [this] {
             Open(std::make_shared<StartLevelPopupData>(Level()), Get<IInGameStartLevelPopupListener>());
         },
         PopupType::StartLevelPopup,
         "CloseButton",
         InGameStateType::PLAYING,
         {},
         true},
        // The level ends as quit, without a lost popup, and the main screen follows.
        {"quit, end level",
         quit,
         PopupType::QuiteLevelConfirmationPopup,
         "EndLevelButton",
         InGameStateType::FINISHED,
         {},
         true},
    };
    Master<ProgressionUserState>().LevelNumber = 2; // a player who may leave a level
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayLevel(1); // afresh: a button may leave the level
        c.open();
        ASSERT_EQ(OpenPopups(), std::vector<PopupType>{c.popup});
        Click(c.popup, c.button);
        // A way out may or may not have removed the scene by the time the frames after the click
        // have run. Without the scene there is no level state to read, so the case must then be
        // one that leaves.
        if (engine->GetWorld().FindScene("InGameScene") != nullptr) {
            EXPECT_EQ(State(), c.state);
        } else {
            EXPECT_TRUE(c.mainScreen) << "only a way out leaves the level";
        }
        EXPECT_EQ(OpenPopups(), c.openAfter);
        EXPECT_EQ(MainScreenRequest() != nullptr, c.mainScreen);
        if (MainScreenRequest() != nullptr) {
            EXPECT_FALSE(MainScreenRequest()->WinLevelData) << "no win data after leaving";
        }
        // The loop walks a list taken before the first close, so closing popups does not disturb
        // it. The next case expects its own popup to be the only one open.
        for (PopupType left : OpenPopups()) {
            (void)Popups().ClosePopup(left);
        }
        Frames(SETTLE_FRAMES);
    }
}

TEST_F(InGamePopupListenersTest, TheWinPopupCreditsTheRewardOnOpeningAndItsCloseLeavesWithTheWin) {
    SetCoins(10);
    // The 7 is the level number carried by the popup data, and opening moves the player on to 8.
    // The coins keep their fraction, 10 + 12.7 = 22.7, although the label shows 12.
    Open(std::make_shared<WinLevelPopupData>(
             std::vector<AmountedSku>{AmountedSku{SkuType::COIN, 12.7f}, AmountedSku{SkuType::LINE_BOOST, 1}},
             7),
         Get<IWinLevelPopupListener>());
    EXPECT_FLOAT_EQ(Coins(), 22.7f) << "before any tap";
    EXPECT_FLOAT_EQ(Master<InventoryUserState>().GetAmount(SkuType::LINE_BOOST), 1);
    EXPECT_EQ(Master<ProgressionUserState>().LevelNumber, 8);
    Frames(SETTLE_FRAMES);
    const quill::Node* label =
        engine->GetWorld().FindScene("PopupsScene")->Find("PopupsCanvas/WinLevelPopup/Coins/Amount");
    EXPECT_EQ(label->GetComponent<quill::Label>()->Text(), "12") << "the count drops the fraction";

    Click(PopupType::WinLevelPopup, "CloseButton");
    ASSERT_NE(MainScreenRequest(), nullptr);
    ASSERT_TRUE(MainScreenRequest()->WinLevelData);
    // The main screen is given the level that was played, number 1, and not the 7 from the popup
    // data.
    EXPECT_EQ(MainScreenRequest()->WinLevelData->LevelData.levelNumber, 1);
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
}

/// A win whose save meets a failing write: the first update of the win fails, or the second.
class WinSaveTest : public InGamePopupListenersTest, public ::testing::WithParamInterface<bool> {
protected:
    /// The stored coins and level number.
    std::pair<double, std::int64_t> Stored() {
        // Runs frames until the read ends and expects the document to exist, so it is called after
        // a first save. The faults of this test hit updates, not this read.
        const auto read = backend->Documents().Get(UserStateService::USERS_COLLECTION_ID,
                                                   Master<IUserStateService>().GetUser()->id);
        for (int frame = 0; frame < MAX_LOAD_FRAMES && !read.IsDone(); ++frame) {
            Frame();
        }
        const quill::DataValue document = *read.Get();
        // Takes the first stored entry as the coins, which holds as long as no other item is saved
        // ahead of them.
        const quill::DataValue& coin =
            document.Find(InventoryUserState::STATE_ID)->Find("Skus")->AsArray()[0];
        return {coin.Find("Amount")->AsNumber(),
                document.Find(ProgressionUserState::STATE_ID)->Find("LevelNumber")->AsInteger()};
    }
};

TEST_P(WinSaveTest, TheRewardAndTheLevelAreStoredTogetherOrNotAtAllAndWhatFailedIsWrittenAgain) {
    const bool failSecond = GetParam();
    SetCoins(10);
    // Stores a known starting point, 10 coins at level 1, so that what a failed write leaves
    // behind can be told from what the win writes.
    Master<IUserStateService>().SyncUserStates(
        {&Master<InventoryUserState>(), &Master<ProgressionUserState>()});
    Frames(5);
    ASSERT_EQ(Stored(), (std::pair{10.0, std::int64_t{1}}));

    quill::FaultPlan& faults = backend->Faults();
    if (failSecond) {
        // Fails an update after the first. If coins and level went out as separate writes, this
        // would store one without the other.
        faults.FailEvery(quill::BackendOperation::DOCUMENTS_UPDATE, 2, "the disk is full");
    } else {
        faults.FailNext(quill::BackendOperation::DOCUMENTS_UPDATE, 1, "the disk is full");
    }
    Open(std::make_shared<WinLevelPopupData>(std::vector<AmountedSku>{AmountedSku{SkuType::COIN, 12.0f}}, 1),
         Get<IWinLevelPopupListener>());
    const auto [coins, level] = Stored();
    // Both sides must agree: either level 1 with 10 coins, the save from before the win, or
    // neither. Level 1 with 22 coins, or level 2 with 10, fails.
    EXPECT_EQ(level == 1, coins == 10.0) << "stored: coins " << coins << " for level " << level;
    // Turns the repeating fault off before the wait, so that a write made again can succeed.
    faults.FailEvery(quill::BackendOperation::DOCUMENTS_UPDATE, 0);

    // With the first update failing, an error is certain. In the other case a win stored by one
    // write never meets the fault, so no error is asked for.
    if (!failSecond) {
        ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
        EXPECT_EQ(errors[0].rfind("The progress could not be saved: ", 0), 0u) << errors[0];
        constexpr int FRAME_MS = 10;
        // Waits out the retry delay, converted to frames of 10 ms, plus some frames for the write
        // itself. FRAME_MS has to match the length of the fixture's frames, or the wait ends too
        // early.
        Frames(UserStateService::DELAY_BETWEEN_SAVE_RETRIES_MILLISECONDS / FRAME_MS + SETTLE_FRAMES);
        EXPECT_EQ(errors.size(), 1u) << "one error for the whole outage";
    }
    // In both cases the win ends up stored whole: 10 + 12 coins, and level 1 + 1.
    EXPECT_EQ(Stored(), (std::pair{22.0, std::int64_t{2}}));
}

// False makes the first update fail, true the second.
INSTANTIATE_TEST_SUITE_P(EitherWrite, WinSaveTest, ::testing::Bool());

TEST_F(InGamePopupListenersTest, AnOfferBoughtWithEnoughCoinsResumesTheLevel) {
    struct Case {
        LostTrigger trigger;
        const char* label;
        int addedMoves;
    };
    // Both offers cost 100, but being out of moves buys five more while a stuck bubble buys none.
    for (const Case& c : {Case{LostTrigger::NO_MOVES, "Keep Playing 100", 5},
                          Case{LostTrigger::STUCK_BUBBLE, "Keep Playing 100", 0}}) {
        SCOPED_TRACE(quill::EnumName(c.trigger));
        SetCoins(100);
        SetState(InGameStateType::FINISHED);
        // Read again on each pass because the level is not restarted: the first goes from 20 to
        // 25, and the second stays at 25.
        const int remaining = Get<IMovesCounter>().RemainingMovesCount();
        Open(Lost(c.trigger), Get<ILostLevelPopupListener>());
        const quill::Node* label = engine->GetWorld()
                                       .FindScene("PopupsScene")
                                       ->Find("PopupsCanvas/LostLevelPopup/KeepPlayButton/Label");
        EXPECT_EQ(label->GetComponent<quill::Label>()->Text(), c.label);

        Click(PopupType::LostLevelPopup, "KeepPlayButton");
        EXPECT_EQ(Get<IMovesCounter>().RemainingMovesCount(), remaining + c.addedMoves);
        EXPECT_FLOAT_EQ(Coins(), 0);
        EXPECT_EQ(State(), InGameStateType::PLAYING);
        EXPECT_TRUE(OpenPopups().empty());
        EXPECT_EQ(MainScreenRequest(), nullptr);
    }
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
}

TEST_F(InGamePopupListenersTest, ExtraMovesWithoutEnoughCoinsShowTheNoticeThenLeaveTheLevel) {
    // One coin short of the price, so the purchase must be refused with coins, moves and level
    // state left as they were.
    SetCoins(99);
    SetState(InGameStateType::FINISHED);
    const int remaining = Get<IMovesCounter>().RemainingMovesCount();
    Open(Lost(LostTrigger::NO_MOVES), Get<ILostLevelPopupListener>());
    Click(PopupType::LostLevelPopup, "KeepPlayButton");
    EXPECT_EQ(OpenPopups(), std::vector<PopupType>{PopupType::NoCoinsPopup});
    EXPECT_FLOAT_EQ(Coins(), 99);
    EXPECT_EQ(Get<IMovesCounter>().RemainingMovesCount(), remaining);
    EXPECT_EQ(State(), InGameStateType::FINISHED);
    EXPECT_EQ(MainScreenRequest(), nullptr) << "not while the notice is open";

    // Leaving waits for the notice to be closed, and carries no win data because the level was
    // lost.
    Click(PopupType::NoCoinsPopup, "CloseButton");
    ASSERT_NE(MainScreenRequest(), nullptr);
    EXPECT_FALSE(MainScreenRequest()->WinLevelData);
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
}

TEST_F(InGamePopupListenersTest, BeforeTheNextLevelLessonTheLostPopupOffersNothingAndLeavesNoGap) {
    // Looks the node up at each call, since the popup is closed and opened again between the two
    // measurements.
    const auto popupPart = [this](const std::string& path) {
        return engine->GetWorld().FindScene("PopupsScene")->Find("PopupsCanvas/LostLevelPopup" + path);
    };
    const auto height = [&] { return popupPart("")->GetComponent<quill::RectTransform>()->SizeDelta().y; };
    const auto centreX = [&](const std::string& path) {
        std::array<glm::vec3, 4> corners{};
        popupPart(path)->GetComponent<quill::RectTransform>()->GetWorldCorners(corners);
        // Corners 0 and 2 lie opposite each other, so their mean is the centre whatever the pivot
        // of the rectangle.
        return (corners[0].x + corners[2].x) / 2.0f;
    };

    SetState(InGameStateType::FINISHED);
    Open(Lost(LostTrigger::NO_MOVES), Get<ILostLevelPopupListener>());
    const float withOffer = height();
    // The close button of the lost popup opens the start level popup, which has to go too before
    // the lost popup is opened a second time.
    Click(PopupType::LostLevelPopup, "CloseButton");
    (void)Popups().ClosePopup(PopupType::StartLevelPopup);
    Frames(SETTLE_FRAMES);

    // SetUp finished the lesson, so the first height includes the offer; clearing the list brings
    // back the player who has not had it.
    Master<TutorialUserState>().FinishedTutorials.clear();
    Open(Lost(LostTrigger::NO_MOVES), Get<ILostLevelPopupListener>());
    EXPECT_FALSE(popupPart("/KeepPlayButton")->IsActiveInHierarchy());
    EXPECT_FALSE(popupPart("/Offer/ExtraMovesTitle")->IsActiveInHierarchy());
    EXPECT_LT(height(), withOffer * 0.75f) << "the popup closes up over the missing offer";
    // The level's two goals stand side by side about the popup's middle.
    EXPECT_NEAR((centreX("/Missions/Mission1") + centreX("/Missions/Mission2")) / 2.0f, centreX(""), 0.01f);
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
}

TEST_F(InGamePopupListenersTest, ADoubleTapOnTheLivesRefillBuysOnce) {
    const int price = Master<ICoinsStoreService>().GetPrice(GameCoinsPurchaseType::FULL_LIVES);
    auto& life = Master<LifeUserState>();
    life.Life = 0.0f;
    // Lives refill with time, so the saving time is set to now; an older one would add lives to
    // the 0 set above.
    life.LastSavingLifeTime = Master<quill::IClock>().UtcNow();
    // Enough for two refills, so a second purchase would not be stopped by a lack of coins but
    // would show as a balance of 0.
    SetCoins(static_cast<float>(price * 2));
    Open(std::make_shared<StartLevelPopupData>(Level()), Get<IInGameStartLevelPopupListener>());
    // The listener is called directly because Click runs many frames after each tap, while a
    // double tap has none in between.
    Get<IInGameStartLevelPopupListener>().OnRefillLivesClick();
    Get<IInGameStartLevelPopupListener>().OnRefillLivesClick();
    EXPECT_EQ(life.GetCurrentUserLifeGamesCount(), LifeUserState::LIFE_MAX);
    EXPECT_FLOAT_EQ(Coins(), static_cast<float>(price));
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
}

} // namespace
} // namespace quillmoor::testing
