/*
 * Exercises the main screen's controls with the entry sequence already over: buttons, popups,
 * status bars, the level map, the gift and the settings. SetUp() starts a five-level game, marks
 * the next-level tutorial as finished and enters at level 3. Some tests then tap through the real
 * camera and pointer input, while others call the listeners, events or map methods directly.
 * Results are read from the player's state, the open popups, the scenes and the fixture's list of
 * logged errors. Opening and closing run over several frames, so the helpers wait for each to
 * settle before the next tap.
 */
#include "MainScreenFixture.h"
#include "QoServices/QoProjectConfigurationService/ProjectConfigurations.h"
#include "engine/ports/IClock.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "mainscreen/gifts/PlayAndRewardInMainScreenCommandAsync.h"
#include "mainscreen/popups/IMainScreenPopupListeners.h"
#include "master/playerdata/economy/ICoinsStoreService.h"
#include "master/playerdata/userstate/SettingsUserState.h"
#include "master/shell/ProjectLinksSettings.h"
#include "master/shell/upperbars/IUpperBarsManager.h"
#include "platform/headless/RecordingBrowser.h"

#include <array>

namespace quillmoor::testing {
namespace {

/// The main screen at rest, its entry done, with the player at level 3 of 5.
class MainScreenControlsTest : public MainScreenFixture {
protected:
    // StartGame() must come first because the later calls resolve services from the master scene
    // it loads. The tutorial is marked finished before entry, so that the entry does not play it
    // and hold the buttons. The last assertion confirms that taps can get through.
    void SetUp() override {
        StartGame(5);
        SkipNextLevelTutorial();
        EnterMainScreen(3);
        RunFor(quill::Milliseconds{1000});
        ASSERT_FALSE(ButtonsLocked());
    }

    /// Presses and releases the pointer over the middle of a node of the main screen, as the player would.
    void Tap(const std::string& path) {
        std::array<glm::vec3, 4> corners{};
        mainScreen->Find(path)->GetComponent<quill::RectTransform>()->GetWorldCorners(corners);
        // Corners 0 and 2 lie diagonally opposite, so half their sum is the middle: (0, 0) and (4,
        // 2) give (2, 1). The camera then turns that world point into the screen point that
        // pointer events use.
        const glm::vec3 screen = mainScreen->Find("MainScreenUiCamera")
                                     ->GetComponent<quill::Camera>()
                                     ->WorldToScreenPoint((corners[0] + corners[2]) * 0.5f);
        Pointer(quill::InputEventType::PointerDown, {screen.x, screen.y});
        // The press gets a frame of its own, so the interface sees the pointer down before it sees
        // it come up.
        Frame();
        Pointer(quill::InputEventType::PointerUp, {screen.x, screen.y});
        Frame();
    }

    void LoseAllLives() {
        auto& life = Master<LifeUserState>();
        life.Life = 0.0f;
        // The time stamp moves to the present together with the emptied lives, so no time that
        // passed earlier can count towards new ones.
        life.LastSavingLifeTime = Master<quill::IClock>().UtcNow();
    }

    /// Waits out a popup's close and the dark layer's fade, which takes the taps until it has gone.
    void SettleClosing() {
        // Both conditions are needed, since a popup may leave the active list before the lock on
        // the buttons is given back.
        RunUntil([this] { return popups->GetAllActivePopups().empty() && !ButtonsLocked(); });
        RunFor(quill::Milliseconds{1000});
    }

    bool InGameLoaded() { return engine->GetWorld().FindScene("InGameScene") != nullptr; }

    IMainScreenStartLevelPopupListener& StartListener() {
        return Screen<IMainScreenStartLevelPopupListener>();
    }

    // Goes through the real button, so it needs the buttons unlocked and no layer over them. The
    // extra half second lets the popup get past its opening before a test acts on it.
    void OpenStartPopup() {
        Tap("ButtonsCanvas/Buttons/StartLevelButton");
        RunUntil([this] { return IsOpen(PopupType::StartLevelPopup); });
        RunFor(quill::Milliseconds{500});
    }
};

TEST_F(MainScreenControlsTest, TheButtonsOpenTheCurrentLevelOrTheNoticeOnceTheLevelsRunOut) {
    EXPECT_EQ(mainScreen->Find("ButtonsCanvas/Buttons/StartLevelButton/Label")
                  ->GetComponent<quill::Label>()
                  ->Text(),
              "Level 3");
    OpenStartPopup();
    // The listener's data shows which level the popup was opened for, and it must agree with the
    // number on the button's label.
    EXPECT_EQ(StartListener().PopupData->LevelData.levelNumber, 3);
    StartListener().OnExitClick();
    SettleClosing();

    Tap("ButtonsCanvas/Buttons/SettingsButton");
    RunUntil([this] { return IsOpen(PopupType::MainScreenSettingsPopup); });
    Screen<IMainScreenSettingsPopupListener>().OnExitPopupClick();
    SettleClosing();

    // StartGame(5) wrote levels 1 to 5, so 6 is the first number without a level, and the same
    // button must now open the notice instead.
    Master<ProgressionUserState>().LevelNumber = 6;
    Tap("ButtonsCanvas/Buttons/StartLevelButton");
    RunUntil([this] { return IsOpen(PopupType::OutOfContentPopup); });
    EXPECT_FALSE(IsOpen(PopupType::StartLevelPopup));
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
}

TEST_F(MainScreenControlsTest, PlayStartsThePopupsLevelOnceAndNeverWithoutALife) {
    OpenStartPopup();
    LoseAllLives();
    StartListener().OnStartClick();
    // Nothing is expected to happen here, so there is no condition to wait for. The fixed time
    // gives a wrongly started load the chance to show itself.
    RunFor(quill::Milliseconds{1500});
    EXPECT_FALSE(InGameLoaded());
    EXPECT_TRUE(IsOpen(PopupType::StartLevelPopup));

    Master<LifeUserState>().FillLives();
    StartListener().OnStartClick();
    // No frame runs between the two calls, so the second arrives while the first start is still
    // under way.
    StartListener().OnStartClick();
    // The exact scene count matters as well as the level's presence, since a second load from the
    // repeated start could leave an extra scene active.
    RunUntil([this] { return InGameLoaded() && scenes->GetActiveScenes().size() == 3; });
    // The cast gives null when the scene was set up with another type of data, which the assertion
    // catches before the level is read.
    const auto data =
        std::dynamic_pointer_cast<const InGameSetupData>(scenes->GetSceneSetupData(SceneType::IN_GAME));
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->Level, 3);
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
}

TEST_F(MainScreenControlsTest, RefillingLivesBuysOnceWithEnoughCoinsAndOpensTheNoticeWithout) {
    // The price comes from the store, so the coin sums below hold whatever the price is. With a
    // price of 100, the player first has 99 and is refused, then has 199, and is left with 99
    // after one purchase.
    const int price = Master<ICoinsStoreService>().GetPrice(GameCoinsPurchaseType::FULL_LIVES);
    // A purchase and a failed one are both reported, under one event name.
    int purchaseEvents = 0;
    // Declared after the counter it captures by reference, so it is destroyed before the counter.
    const quill::Subscription reported =
        log.OnLogReceived.connect([&purchaseEvents](quill::LogLevel, const std::string& line) {
            // One line per event, sent or held back for want of consent.
            purchaseEvents += line == "Sending analytics event PurchaseAnalyticsEvent" ||
                                      line.starts_with("Analytics event PurchaseAnalyticsEvent is not sent")
                                  ? 1
                                  : 0;
        });
    OpenStartPopup();
    LoseAllLives();
    // One coin short of the price, the largest balance that must still be refused.
    Master<InventoryUserState>().AddSku(SkuType::COIN, static_cast<float>(price - 1));
    StartListener().OnRefillLivesClick();
    RunFor(quill::Milliseconds{600});
    EXPECT_EQ(purchaseEvents, 1);
    EXPECT_TRUE(IsOpen(PopupType::NoCoinsPopup));
    EXPECT_FALSE(IsOpen(PopupType::StartLevelPopup));
    EXPECT_EQ(Master<LifeUserState>().GetCurrentUserLifeGamesCount(), 0);
    // A refused purchase must leave the balance untouched, and the second half of the test builds
    // on these coins.
    EXPECT_EQ(Coins(), static_cast<float>(price - 1));
    (void)popups->ClosePopup(PopupType::NoCoinsPopup);
    RunFor(quill::Milliseconds{600});

    Master<InventoryUserState>().AddSku(SkuType::COIN, static_cast<float>(price));
    OpenStartPopup();
    StartListener().OnRefillLivesClick();
    // After the first purchase the balance is again one coin short, so a second attempt would be
    // refused and reported, raising the event count to 3. The expected 2 therefore rules out even
    // a failed second attempt.
    StartListener().OnRefillLivesClick();
    EXPECT_EQ(Master<LifeUserState>().GetCurrentUserLifeGamesCount(), LifeUserState::LIFE_MAX);
    EXPECT_EQ(Coins(), static_cast<float>(price - 1));
    EXPECT_TRUE(IsOpen(PopupType::StartLevelPopup));
    EXPECT_EQ(purchaseEvents, 2) << "the second tap bought nothing";
}

TEST_F(MainScreenControlsTest, TheCoinsBarAndTheLifeBarWithoutLivesOpenTheStorePlaceholder) {
    auto& bars = Master<IUpperBarsManager>();
    // With one life left, the life bar must open nothing. This half runs first, so no placeholder
    // from another click can be open yet.
    Master<LifeUserState>().Life = 1.0f;
    Master<LifeUserState>().LastSavingLifeTime = Master<quill::IClock>().UtcNow();
    // Raises the bar's event directly, without a tap, so what is tested is the screen's answer to
    // the event and not the bar's own button.
    bars.OnBarClickedEvent()(UpperBarType::LIFE);
    Frame();
    EXPECT_FALSE(IsOpen(PopupType::StoreComingSoonPopup));

    LoseAllLives();
    bars.OnBarClickedEvent()(UpperBarType::LIFE);
    Frame();
    EXPECT_TRUE(IsOpen(PopupType::StoreComingSoonPopup));
    (void)popups->ClosePopup(PopupType::StoreComingSoonPopup);
    RunFor(quill::Milliseconds{600});

    bars.OnBarClickedEvent()(UpperBarType::COINS);
    Frame();
    EXPECT_TRUE(IsOpen(PopupType::StoreComingSoonPopup));
}

// The map has nine buttons and renumbers them for the episode that holds the current level. Level
// 10 gives (10 - 1) / 9 = 1 full episode before it, so the buttons run from 10 to 18.
TEST_F(MainScreenControlsTest, TheMapNumbersTheEpisodeAndShowsEachStateWithItsOwnPicture) {
    struct Case {
        int current;
        bool currentAsDone;
        std::vector<std::string> words;
    };
    const std::vector<Case> cases{
        {10,
         false,
         {"10:CURRENT", "11:TODO", "12:TODO", "13:TODO", "14:TODO", "15:TODO", "16:TODO", "17:TODO",
          "18:TODO"}},
        {9, true, {"1:DONE", "2:DONE", "3:DONE", "4:DONE", "5:DONE", "6:DONE", "7:DONE", "8:DONE", "9:DONE"}},
        {5,
         false,
         {"1:DONE", "2:DONE", "3:DONE", "4:DONE", "5:CURRENT", "6:TODO", "7:TODO", "8:TODO", "9:TODO"}},
    };
    for (const Case& test : cases) {
        Map().SetCurrentLevel(test.current, test.currentAsDone);
        RunFor(quill::Milliseconds{500});
        EXPECT_EQ(MapWords(), test.words) << test.current;
        // Each picture is compared with the state in both directions, so one left on from the
        // previous case fails just as a missing one does.
        for (const LevelButtonView* button : Map().LevelButtons()) {
            const quill::Node& node = button->GetNode();
            const LevelStateType state = button->LevelState();
            EXPECT_EQ(node.Find("Disc/Done")->IsActiveSelf(), state == LevelStateType::DONE)
                << button->LevelNumber();
            EXPECT_EQ(node.Find("Disc/Current")->IsActiveSelf(), state == LevelStateType::CURRENT);
            EXPECT_EQ(node.Find("Pin")->IsActiveSelf(), state == LevelStateType::CURRENT);
            EXPECT_EQ(node.Find("Disc/Locked")->IsActiveSelf(), state == LevelStateType::TODO);
            EXPECT_EQ(node.Find("Disc/Number")->GetComponent<quill::Label>()->Text(),
                      std::to_string(button->LevelNumber()));
        }
    }
    // The pairs sit on the edges of the episodes. For levels from 1 up they follow (level - 1) / 9
    // + 1, so 18 gives 2 and 19 gives 3, while level 0 belongs to episode 0.
    for (const auto& [level, episode] :
         std::vector<std::pair<int, int>>{{0, 0}, {1, 1}, {9, 1}, {10, 2}, {18, 2}, {19, 3}}) {
        EXPECT_EQ(Map().GetEpisodeByLevelNumber(level), episode) << level;
    }
    // The last case left levels 1 to 9 on the map, so level 7 is at index 6. Level 19 has no
    // button, which yields the zero position and one logged error.
    EXPECT_EQ(Map().GetLevelButtonPosition(7), Map().LevelButtons()[6]->Position());
    EXPECT_EQ(Map().GetLevelButtonPosition(19), glm::vec3{0.0f});
    EXPECT_EQ(errors, std::vector<std::string>{"Cannot find level button with level number 19"});
}

TEST_F(MainScreenControlsTest, TheGiftPopsAndHidesAndComesBackWhole) {
    quill::Node& gift = *mainScreen->Find("MapCanvas/Map/Gift");
    const auto pop = Map().AnimatePopGift();
    // Checked partway through, so a gift that vanished at once, without its animation, would fail.
    RunFor(quill::Milliseconds{300});
    EXPECT_TRUE(gift.IsActiveSelf());
    RunUntil([&pop] { return pop.IsDone(); });
    EXPECT_FALSE(gift.IsActiveSelf());
    Map().ToggleGiftAppearance(true);
    RunFor(quill::Milliseconds{100});
    EXPECT_TRUE(gift.IsActiveSelf());
    // Showing the gift again must also restore the box's size, since being active would not be
    // enough if the pop had left it scaled.
    EXPECT_NEAR(gift.Find("Box")->LocalScale().x, 1.0f, 0.01f);
}

TEST_F(MainScreenControlsTest, GiftItemsFlyToTheBarOrButtonThatShowsThem) {
    auto command = Screen<PlayAndRewardInMainScreenCommandAsync::Factory>().Create();
    auto& bars = Master<IUpperBarsManager>();
    const glm::vec3 startButton =
        Screen<IMainScreenButtons>().StartLevelButtonA2BTarget().Get()->TargetPosition();
    // The four boosts share the start button as their target. They are compared by position,
    // whereas coins and lives below must yield the very same target object as the bar.
    for (SkuType boost : {SkuType::FILL_POWER_UP_BOOST, SkuType::LINE_BOOST, SkuType::COLUMN_BOOST,
                          SkuType::REMOVE_ONE_CELL_BOOST}) {
        EXPECT_EQ(command->GetA2BTargetPosition(boost).Get()->TargetPosition(), startButton);
    }
    EXPECT_EQ(command->GetA2BTargetPosition(SkuType::COIN).Get(),
              bars.GetA2BTarget(UpperBarType::COINS).Get());
    EXPECT_EQ(command->GetA2BTargetPosition(SkuType::UNLIMITED_LIFE_MINUTES).Get(),
              bars.GetA2BTarget(UpperBarType::LIFE).Get());
    // A type without a place on the screen gives an empty target and a logged error, so callers
    // have to allow for null.
    EXPECT_EQ(command->GetA2BTargetPosition(SkuType::NONE).Get(), nullptr);
    EXPECT_EQ(errors, std::vector<std::string>{"Not familiar with sku type: NONE"});
}

TEST_F(MainScreenControlsTest, TheSettingsSwitchesAreStoredAndTheNoticesLinksOpenInTheBrowser) {
    auto& settings = Master<SettingsUserState>();
    auto& listener = Screen<IMainScreenSettingsPopupListener>();
    listener.OnSoundsFlagClick();
    listener.OnMusicFlagClick();
    listener.OnNotificationsFlagClick();
    EXPECT_FALSE(settings.SoundsOn);
    EXPECT_FALSE(settings.MusicOn);
    EXPECT_FALSE(settings.NotificationsOn);
    // Each click flips its flag: sounds go from on to off with the first and back on with this
    // one.
    listener.OnSoundsFlagClick();
    EXPECT_TRUE(settings.SoundsOn);

    listener.OnTermsAndPrivacy();
    Screen<IOutOfContentPopupListener>().OnCheckForUpdateClicked();
    const ProjectConfigurationBase* configuration = Master<ProjectConfigurations>().Configuration(log);
    ASSERT_NE(configuration, nullptr);
    // Comparing the whole list checks the order as well, the legal page before the store page, and
    // that neither click opened anything more.
    EXPECT_EQ(platform->Browser().opened,
              (std::vector<std::string>{Master<ProjectLinksSettings>().LegalHomeLink,
                                        configuration->GooglePlayStoreUrl}));
}

} // namespace
} // namespace quillmoor::testing
