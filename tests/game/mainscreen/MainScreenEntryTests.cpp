/*
 * Follows what the main screen does by itself on entry, both without a win and after one. Each
 * test starts a game with a chosen number of levels, enters at a chosen level, and waits for the
 * popups that should appear in turn. The level count and the won level select the path: inside an
 * episode, at its end with or without a gift, or past the last level there is. Along the way the
 * tests check that the buttons stay locked while the sequence runs and that the locks are given
 * back at the end.
 */
#include "MainScreenFixture.h"
#include "QoServices/QoA2BService/A2BService.h"
#include "mainscreen/popups/IMainScreenPopupListeners.h"
#include "popups/level/StartLevelPopupView.h"

#include <algorithm>

namespace quillmoor::testing {
namespace {

class MainScreenEntryTest : public MainScreenFixture {
protected:
    // Counts entries instead of looking for one, so a tutorial recorded twice shows up as 2.
    int FinishedNextLevelRecords() {
        const auto& finished = Master<TutorialUserState>().FinishedTutorials;
        return static_cast<int>(std::count(finished.begin(), finished.end(), TutorialType::NEXT_LEVEL));
    }
    /// Lets the entry run its course: its waits, flights and popups' animations.
    void Settle() { RunFor(quill::Milliseconds{3000}); }
    // Reads the level from the popup's view in the popups scene, not from the listener. It returns
    // 0 when the view, its component or its data is missing, and as levels start at 1 that never
    // matches an expected number.
    int StartPopupLevel() {
        auto* view = engine->GetWorld().FindScene("PopupsScene")->Find("PopupsCanvas/StartLevelPopup");
        auto* popup = view != nullptr ? view->GetComponent<StartLevelPopupView>() : nullptr;
        return popup != nullptr && popup->PopupData() ? popup->PopupData()->LevelData.levelNumber : 0;
    }
};

TEST_F(MainScreenEntryTest,
       EnteringWithoutAWinShowsTheCurrentLevelOpensNothingAndRecordsTheNextLevelTutorialOnce) {
    // The tutorial is not skipped here, because its record is part of what is tested.
    StartGame(20);
    EnterMainScreen(14);
    Settle();
    EXPECT_EQ(MapWords(), (std::vector<std::string>{"10:DONE", "11:DONE", "12:DONE", "13:DONE", "14:CURRENT",
                                                    "15:TODO", "16:TODO", "17:TODO", "18:TODO"}));
    EXPECT_TRUE(popups->GetAllActivePopups().empty());
    EXPECT_FALSE(ButtonsLocked());
    EXPECT_EQ(FinishedNextLevelRecords(), 1);

    // A later entry does not play it again.
    EnterMainScreen(14);
    Settle();
    EXPECT_EQ(FinishedNextLevelRecords(), 1);
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
}

TEST_F(MainScreenEntryTest, AWinInsideAnEpisodeFliesTheCoinsMovesTheMapOnAndOpensTheNextLevel) {
    StartGame(20);
    SkipNextLevelTutorial();
    // PooledCount() belongs to the concrete service, not the interface, hence the cast, which
    // throws if another implementation is bound.
    auto& a2b = dynamic_cast<QoA2BService::A2BService&>(Master<QoA2BService::IA2BService>());
    EnterAfterWinning(8, 200);
    // The won level shows as done, and the buttons wait, until the map moves on.
    EXPECT_EQ(MapWords()[7], "8:DONE");
    EXPECT_TRUE(ButtonsLocked());
    // Particles reach the pool after they have flown, so a count above zero shows that the coin
    // flight took place before the popup is waited for.
    RunUntil([&a2b] { return a2b.PooledCount() > 0; });
    RunUntil([this] { return IsOpen(PopupType::StartLevelPopup); });
    EXPECT_EQ(StartPopupLevel(), 9);
    // Level 9 is still in the first episode, so it sits at index 8 of the same page.
    EXPECT_EQ(MapWords()[8], "9:CURRENT");
    EXPECT_FALSE(IsOpen(PopupType::GiftPopup));
    // Only the popup holds the buttons now.
    Screen<IMainScreenStartLevelPopupListener>().OnExitClick();
    Settle();
    EXPECT_FALSE(ButtonsLocked());
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
}

TEST_F(MainScreenEntryTest, TheLastLevelOfAnEpisodeGivesItsGiftOnceThePopupHasBeenSeen) {
    StartGame(20);
    SkipNextLevelTutorial();
    const float coinsBefore = Coins();
    const float lineBoostsBefore = Master<InventoryUserState>().GetAmount(SkuType::LINE_BOOST);
    // 18 = 2 x 9, so this win completes episode 2 and the next level opens a new page.
    EnterAfterWinning(18);
    RunUntil([this] { return IsOpen(PopupType::GiftPopup); });
    // Nothing is granted while the gift is on show, and it cannot be closed in its first two seconds.
    RunFor(quill::Milliseconds{1500});
    // This early tap must be ignored and not remembered. Settle() then runs well past the two
    // seconds, so a tap that was merely delayed would have closed the popup by the check below.
    Screen<IGiftPopupListener>().OnExitClick();
    Settle();
    EXPECT_TRUE(IsOpen(PopupType::GiftPopup));
    EXPECT_EQ(Coins(), coinsBefore);
    EXPECT_TRUE(ButtonsLocked());

    Screen<IGiftPopupListener>().OnExitClick();
    Screen<IGiftPopupListener>().OnExitClick();
    RunUntil([this] { return IsOpen(PopupType::StartLevelPopup); });
    EXPECT_EQ(StartPopupLevel(), 19);
    // Episode 2's gift is 150 coins and a line boost, granted once for the two taps.
    EXPECT_EQ(Coins(), coinsBefore + 150.0f);
    EXPECT_EQ(Master<InventoryUserState>().GetAmount(SkuType::LINE_BOOST), lineBoostsBefore + 1.0f);
    // The map has turned to episode 3, whose first button is level 19.
    EXPECT_EQ(MapWords().front(), "19:CURRENT");
    EXPECT_TRUE(mainScreen->Find("MapCanvas/Map/Gift")->IsActiveSelf());
    Screen<IMainScreenStartLevelPopupListener>().OnExitClick();
    Settle();
    EXPECT_FALSE(ButtonsLocked());
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
}

TEST_F(MainScreenEntryTest, AnEpisodeWithoutAGiftIsLoggedAndTheNextLevelFollowsWithNothingHeld) {
    StartGame(55);
    SkipNextLevelTutorial();
    // 54 = 6 x 9 ends episode 6, which has no gift data. The game has 55 levels so that a next
    // level exists and its popup can follow.
    EnterAfterWinning(54);
    bool giftShown = false;
    RunUntil([this, &giftShown] {
        // The condition is evaluated on every frame, so the flag also remembers a gift popup that
        // opened and closed again before the start popup came.
        giftShown = giftShown || IsOpen(PopupType::GiftPopup);
        return IsOpen(PopupType::StartLevelPopup);
    });
    EXPECT_FALSE(giftShown);
    EXPECT_EQ(StartPopupLevel(), 55);
    EXPECT_EQ(errors, std::vector<std::string>{"Cannot reward episode 6 gift. Data is null."});
    Screen<IMainScreenStartLevelPopupListener>().OnExitClick();
    Settle();
    EXPECT_FALSE(ButtonsLocked());
}

TEST_F(MainScreenEntryTest, WinningTheLastLevelThereIsHoldsTheScreenUnderTheOutOfContentNotice) {
    StartGame(3);
    // The game has three levels, so the progression moves to 4, which does not exist. The tutorial
    // is left unfinished on purpose, to see when it is recorded.
    EnterAfterWinning(3);
    RunUntil([this] { return IsOpen(PopupType::OutOfContentPopup); });
    Settle();
    EXPECT_FALSE(IsOpen(PopupType::StartLevelPopup));
    // The next-level tutorial waits for the notice, and so does the buttons' lock.
    EXPECT_EQ(FinishedNextLevelRecords(), 0);
    EXPECT_TRUE(ButtonsLocked());

    Screen<IOutOfContentPopupListener>().OnClosePopupClicked();
    Settle();
    EXPECT_FALSE(IsOpen(PopupType::OutOfContentPopup));
    EXPECT_FALSE(ButtonsLocked());
    EXPECT_EQ(FinishedNextLevelRecords(), 1);
}

TEST_F(MainScreenEntryTest, LeavingTheScreenDuringTheGiftGivesEveryLockBack) {
    StartGame(20);
    SkipNextLevelTutorial();
    EnterAfterWinning(9);
    RunUntil([this] { return IsOpen(PopupType::GiftPopup); });
    // Level 9 ends episode 1, so the gift is on show when the screen is entered again. The scene
    // is already loaded, so this reloads it and cuts the running sequence off while it holds its
    // locks.
    EnterMainScreen(10);
    Settle();
    EXPECT_FALSE(IsOpen(PopupType::GiftPopup));
    EXPECT_FALSE(ButtonsLocked());
    EXPECT_FALSE(Master<IInputLockService>().IsTagLocked(InputLockTag::LEVELS_MAP));
}

} // namespace
} // namespace quillmoor::testing
