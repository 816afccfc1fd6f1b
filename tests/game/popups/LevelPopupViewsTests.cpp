/*
 * Opens the start, pause, quit and lost level popups with chosen level data and player state, then
 * reads nodes of the popups scene to see what the views show. A test first writes the player's
 * shared state, then calls Open, which runs frames until the popup is up, and then checks nodes
 * through Shown, Text and Sprite, which all go through Part. The state has to be in place before
 * Open, because the checks look at the popup as it was opened. A popup is taken down with Close
 * before the next one is opened, so that the lookups never meet two at once.
 */
#include "../mainscreen/MainScreenFixture.h"
#include "core/BoardElementsSpritesProvider.h"
#include "engine/ports/IClock.h"
#include "engine/ui/UiImage.h"
#include "mainscreen/popups/IMainScreenPopupListeners.h"
#include "master/playerdata/economy/ICoinsStoreService.h"
#include "popups/level/LostLevelPopupView.h"
#include "popups/level/PauseLevelPopupView.h"
#include "popups/level/QuitLevelConfirmationPopupView.h"

#include <chrono>

namespace quillmoor::testing {
namespace {

// OpenPopup takes a listener, but the tests here click nothing, so the callbacks can stay empty.
class QuietPauseListener final : public PauseLevelPopupListenerBase {
public:
    void OnPopupOpen() override {}
    void OnExitPopupClick() override {}
    void OnExitLevelClick() override {}
    void OnMusicFlagClick() override {}
    void OnSoundFlagClick() override {}
};

class QuietQuitListener final : public QuitLevelConfirmationPopupListenerBase {
public:
    void OnPopupOpen() override {}
    void OnExitPopupClick() override {}
    void OnKeepPlayingClick() override {}
    void OnExitLevelClick() override {}
};

class QuietLostListener final : public LostLevelPopupListenerBase {
public:
    void OnExitClick() override {}
    void OnPopupOpen() override {}
    void OnKeepPLayClick() override {}
};

// The colour is set apart from the type and amount, so other goals built directly from
// MissionElementData keep their default colour. Colour(PINK, 14) is the goal "explode 14 pink
// bubbles".
MissionElementData Colour(BubbleColor color, std::int32_t amount) {
    MissionElementData element{MissionElementType::EXPLODE_COLOR, amount};
    element.color = color;
    return element;
}

/// The level popups' views over the real popups scene, opened on a main screen at rest.
class LevelPopupViewsTest : public MainScreenFixture {
protected:
    void SetUp() override {
        StartGame(5);
        SkipNextLevelTutorial();
        EnterMainScreen(3);
        RunFor(quill::Milliseconds{1000});
    }

    // Runs frames until the opening task is done, so a caller may check nodes right after it
    // returns.
    void Open(std::shared_ptr<IPopupData> data, IPopupListener& listener) {
        const auto opened = popups->OpenPopup(std::move(data), listener);
        RunUntil([&opened] { return opened.IsDone(); });
    }
    // Waits for the list of active popups to be empty, not just for this type to go, so it expects
    // no other popup to be open. The extra half second of frames separates the closing from
    // whatever the test does next.
    void Close(PopupType type) {
        (void)popups->ClosePopup(type);
        RunUntil([this] { return popups->GetAllActivePopups().empty(); });
        RunFor(quill::Milliseconds{500});
    }
    // Node names in the scene must equal the enum names: StartLevelPopup with "CloseButton" looks
    // up "PopupsCanvas/StartLevelPopup/CloseButton", and an empty path gives the popup's own node.
    // A missing node is recorded as a failure without stopping the test, and null is returned for
    // the caller to handle.
    quill::Node* Part(PopupType type, const std::string& path) {
        quill::Node* node =
            engine->GetWorld()
                .FindScene("PopupsScene")
                ->Find("PopupsCanvas/" + quill::EnumName(type) + (path.empty() ? "" : "/" + path));
        if (node == nullptr) {
            ADD_FAILURE() << quill::EnumName(type) << " has no " << path;
        }
        return node;
    }
    // A missing node reads as hidden, but Part has already failed the test by then, so a mistyped
    // path cannot slip through an EXPECT_FALSE.
    bool Shown(PopupType type, const std::string& path) {
        const quill::Node* node = Part(type, path);
        return node != nullptr && node->IsActiveSelf();
    }
    // The node must carry a Label when it exists. "<missing>" stands in for a lost node, so the
    // comparison fails with a readable value instead of dereferencing null.
    std::string Text(PopupType type, const std::string& path) {
        const quill::Node* node = Part(type, path);
        return node != nullptr ? node->GetComponent<quill::Label>()->Text() : "<missing>";
    }
    std::string Sprite(PopupType type, const std::string& path) {
        const quill::Node* node = Part(type, path);
        return node != nullptr ? node->GetComponent<quill::UiImage>()->SpriteName() : "<missing>";
    }
    // Expected names come from the sprites provider, so rebaked or renamed art does not need new
    // literals in the tests.
    std::string BubbleSprite(BubbleType type, BubbleColor color) {
        return Master<BoardElementsSpritesProvider>().GetBubbleSprite(type, color, BombType::NA)->name;
    }
    std::string LeafSprite() { return Master<BoardElementsSpritesProvider>().LeafMissionItem()->name; }

    // Works on a copy of level 3, leaving the container's record untouched for later cases. The
    // number becomes 7 so that a "Level 7" title can only come from the data handed to the popup,
    // not from the player's progress or the source level.
    LevelData Level(LevelDifficultyType difficulty, std::vector<MissionElementData> missions) {
        LevelData level = *Master<ILevelsDataContainer>().GetLevelData(3);
        level.levelNumber = 7;
        level.difficulty = difficulty;
        level.mission.missionElements = std::move(missions);
        return level;
    }
    /// No life left, the next one due in `left`.
    void LivesRefillIn(std::chrono::seconds left) {
        constexpr std::chrono::seconds ONE_LIFE{static_cast<int>(LifeUserState::MINUTES_TO_FILL_1_LIFE * 60)};
        auto& life = Master<LifeUserState>();
        life.Life = 0.0f;
        // Puts the last saving so far back that one full refill period after it ends `left` from
        // now. With 65 seconds, saved time plus ONE_LIFE equals now plus 65 seconds.
        life.LastSavingLifeTime = Master<quill::IClock>().UtcNow() - ONE_LIFE + left;
    }
};

// Each case pairs a difficulty with a header, a goal list with a panel, and a progress with the
// close button, so one popup checks all three. Two further popups cover the goal pictures and a
// list that is too long.
TEST_F(LevelPopupViewsTest, TheStartPopupShowsItsLevelByDifficultyItsGoalsAndWhetherItMayBeLeft) {
    using M = MissionElementData;
    struct Case {
        const char* name;
        LevelDifficultyType difficulty;
        std::vector<M> missions;
        // The player's own level number, separate from the 7 that the popup's level carries.
        int progress;
        const char* header;
        bool points;            // the points panel in place of the bubbles
        const char* amounts[3]; // each bubbles goal's amount, or null when hidden
        // The exact error log expected while the popup is open, empty when the goals are valid.
        std::vector<std::string> errors;
    };
    const std::vector<Case> cases{
        {"bubbles",
         LevelDifficultyType::SIMPLE,
         {Colour(BubbleColor::PINK, 14), M{MissionElementType::EXPLODE_KEY_BUBBLE, 6}},
         1,
         "Header",
         false,
         {"14", "6", nullptr},
         {}},
        {"points beside a colour",
         LevelDifficultyType::HIGH,
         {M{MissionElementType::EXPLODE_ANY, 40}, Colour(BubbleColor::BLUE, 3)},
         2,
         "HardHeader",
         true,
         {nullptr, nullptr, nullptr},
         {"missionElements count is not valid: 2"}},
        {"leafs",
         LevelDifficultyType::EXTREME,
         {M{MissionElementType::COLLECT_LEAFS, 5}},
         3,
         "ExtremeHeader",
         false,
         {"5", nullptr, nullptr},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The log gathers over the whole test, so it is emptied here to let the comparison below
        // see this case's errors alone.
        errors.clear();
        Master<ProgressionUserState>().LevelNumber = c.progress;
        Open(std::make_shared<StartLevelPopupData>(Level(c.difficulty, c.missions)),
             Screen<IMainScreenStartLevelPopupListener>());
        const PopupType start = PopupType::StartLevelPopup;
        // Checks all three headers, so a second one left visible fails as surely as a missing one.
        for (const char* header : {"Header", "HardHeader", "ExtremeHeader"}) {
            EXPECT_EQ(Shown(start, header), std::string{header} == c.header) << header;
        }
        EXPECT_EQ(Text(start, std::string{c.header} + "/Title"), "Level 7");
        EXPECT_EQ(Shown(start, "Missions/Points"), c.points);
        EXPECT_EQ(Shown(start, "Missions/Bubbles"), !c.points);
        if (c.points) {
            // The points case lists "any bubble" 40 before blue 3. The panel shows 40, and the
            // surplus second goal appears only in the log as a count of 2.
            EXPECT_EQ(Text(start, "Missions/Points/Amount"), "40") << "the first goal's amount";
        } else {
            // Array index 0 belongs to node Mission1. The amount is read only for goals that
            // should show, as a null entry has no text to compare.
            for (int i = 0; i < 3; ++i) {
                const std::string mission = "Missions/Bubbles/Mission" + std::to_string(i + 1);
                EXPECT_EQ(Shown(start, mission), c.amounts[i] != nullptr) << mission;
                if (c.amounts[i] != nullptr) {
                    EXPECT_EQ(Text(start, mission + "/Amount"), c.amounts[i]) << mission;
                }
            }
        }
        // Progress 1 hides the button, while 2 and 3 show it, although the level on display is 7
        // in every case.
        EXPECT_EQ(Shown(start, "CloseButton"), c.progress > 1) << "a new player cannot leave level 1";
        EXPECT_EQ(errors, c.errors);
        Close(start);
    }

    // The goals' pictures: a colour's bubble, the key flower and the leaf.
    Open(std::make_shared<StartLevelPopupData>(
             Level(LevelDifficultyType::LOW,
                   {Colour(BubbleColor::PINK, 1), M{MissionElementType::EXPLODE_KEY_BUBBLE, 1},
                    M{MissionElementType::COLLECT_LEAFS, 1}})),
         Screen<IMainScreenStartLevelPopupListener>());
    EXPECT_EQ(Sprite(PopupType::StartLevelPopup, "Missions/Bubbles/Mission1/Image"),
              BubbleSprite(BubbleType::NORMAL, BubbleColor::PINK));
    // The key goal was built without a colour, so its expected picture is asked for with NA.
    EXPECT_EQ(Sprite(PopupType::StartLevelPopup, "Missions/Bubbles/Mission2/Image"),
              BubbleSprite(BubbleType::KEY, BubbleColor::NA));
    EXPECT_EQ(Sprite(PopupType::StartLevelPopup, "Missions/Bubbles/Mission3/Image"), LeafSprite());
    Close(PopupType::StartLevelPopup);

    // More goals than the popup has places for: logged, and the goals are left as authored.
    errors.clear();
    // Four copies of the pink goal from the first case, one more than the three mission places.
    Open(std::make_shared<StartLevelPopupData>(
             Level(LevelDifficultyType::LOW, std::vector<M>(4, cases[0].missions[0]))),
         Screen<IMainScreenStartLevelPopupListener>());
    EXPECT_EQ(errors, std::vector<std::string>{"missionElements count is not valid: 4"});
    EXPECT_TRUE(Shown(PopupType::StartLevelPopup, "Missions/Bubbles"));
    EXPECT_FALSE(Shown(PopupType::StartLevelPopup, "Missions/Points"));
    // The pink goal would have written 14 here, so "0" proves that no amount was filled in.
    EXPECT_EQ(Text(PopupType::StartLevelPopup, "Missions/Bubbles/Mission1/Amount"), "0");
}

TEST_F(LevelPopupViewsTest, TheStartPopupFollowsTheClockUntilALifeIsBack) {
    const PopupType start = PopupType::StartLevelPopup;
    // Must come before Open, so that the popup starts out of lives.
    LivesRefillIn(std::chrono::seconds{65});
    Open(std::make_shared<StartLevelPopupData>(*Master<ILevelsDataContainer>().GetLevelData(3)),
         Screen<IMainScreenStartLevelPopupListener>());
    EXPECT_TRUE(Shown(start, "Lives/OutOfLife"));
    EXPECT_FALSE(Shown(start, "Lives/Normal"));
    EXPECT_EQ(Text(start, "Lives/OutOfLife/RefillButton/Price"),
              std::to_string(Master<ICoinsStoreService>().GetPrice(GameCoinsPurchaseType::FULL_LIVES)));
    const std::string first = Text(start, "Lives/OutOfLife/NextLife");
    // Opening the popup takes some time off the 65 seconds, so the countdown may already have
    // dropped by one.
    EXPECT_TRUE(first == "01:05" || first == "01:04") << first;

    // 65 minus 2.1 leaves about 62.9 seconds, less the opening time, hence 01:03 or 01:02. The
    // label must have changed with the popup left open.
    RunFor(quill::Milliseconds{2100});
    const std::string later = Text(start, "Lives/OutOfLife/NextLife");
    EXPECT_TRUE(later == "01:03" || later == "01:02") << later << ": once a second";

    // Together with the 2.1 seconds above this makes 66.1, just past the 65 that were due, so the
    // panels must swap without reopening the popup.
    RunFor(quill::Milliseconds{64000});
    EXPECT_FALSE(Shown(start, "Lives/OutOfLife")) << "a life is back";
    EXPECT_TRUE(Shown(start, "Lives/Normal"));
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
}

// Covers three popups in turn: pause depends on progress, quit on unlimited lives, and lost on the
// state of each goal.
TEST_F(LevelPopupViewsTest, PauseQuitAndLostShowWhatThePlayersStateAllows) {
    QuietPauseListener pause;
    QuietQuitListener quit;
    const LevelData level = Level(LevelDifficultyType::SIMPLE, {});
    for (int progress : {1, 2}) {
        SCOPED_TRACE(progress);
        Master<ProgressionUserState>().LevelNumber = progress;
        Open(std::make_shared<PauseLevelPopupData>(level), pause);
        const quill::Node* exit = Part(PopupType::PauseLevelPopup, "ExitLevelButton");
        const quill::Node* label = Part(PopupType::PauseLevelPopup, "ExitLevelButton/Label");
        // Stops the test here when a node is missing, since the lines below dereference both
        // pointers.
        ASSERT_TRUE(exit != nullptr && label != nullptr);
        // Unlike the start popup's close button, this one stays visible at progress 1: it stops
        // responding and its label fades to half opacity.
        EXPECT_EQ(exit->GetComponent<quill::Button>()->IsInteractable(), progress > 1);
        EXPECT_FLOAT_EQ(label->GetComponent<quill::Label>()->GetColor().a, progress > 1 ? 1.0f : 0.5f);
        EXPECT_EQ(Text(PopupType::PauseLevelPopup, "Header/Title"), "Level 7");
        Close(PopupType::PauseLevelPopup);
    }

    for (bool unlimited : {false, true}) {
        SCOPED_TRACE(unlimited);
        // An end time 15 minutes ahead means unlimited life is running, and one 15 minutes ago
        // means it has run out. Exactly one of the two panels may show.
        Master<LifeUserState>().EndTimeForInfinityLife =
            Master<quill::IClock>().UtcNow() + std::chrono::minutes{unlimited ? 15 : -15};
        Open(std::make_shared<QuitLevelConfirmationPopupData>(level), quit);
        EXPECT_EQ(Shown(PopupType::QuiteLevelConfirmationPopup, "UnlimitedLife"), unlimited);
        EXPECT_EQ(Shown(PopupType::QuiteLevelConfirmationPopup, "LimitedLife"), !unlimited);
        Close(PopupType::QuiteLevelConfirmationPopup);
    }

    // Each goal of a lost level is marked reached or failed; "any bubble" has no picture.
    QuietLostListener lost;
    using M = MissionElementData;
    const LevelData goals = Level(LevelDifficultyType::SIMPLE,
                                  {Colour(BubbleColor::PINK, 9), M{MissionElementType::EXPLODE_ANY, 30},
                                   M{MissionElementType::COLLECT_LEAFS, 4}});
    // The second number of each pair decides the mark: 0 and -1 count as reached, 5 as failed. The
    // pairs follow the order of the goals above, so only the second goal fails.
    Open(std::make_shared<LostLevelPopupData>(LostTrigger::STUCK_BUBBLE, goals,
                                              std::vector<MissionElementStateData>{{0, 0}, {1, 5}, {2, -1}}),
         lost);
    const PopupType popup = PopupType::LostLevelPopup;
    EXPECT_EQ(Text(popup, "Reason"), "A Bubble Got Stuck");
    EXPECT_EQ(Sprite(popup, "Missions/Mission1/Image"), BubbleSprite(BubbleType::NORMAL, BubbleColor::PINK));
    EXPECT_FALSE(Shown(popup, "Missions/Mission2/Image"));
    EXPECT_EQ(Sprite(popup, "Missions/Mission3/Image"), LeafSprite());
    // Comparing the three marks as one vector prints them all on a mismatch. The outer parentheses
    // keep the commas inside the braces from splitting the macro's arguments.
    EXPECT_EQ((std::vector<bool>{Shown(popup, "Missions/Mission1/Completed"),
                                 Shown(popup, "Missions/Mission2/Completed"),
                                 Shown(popup, "Missions/Mission3/Completed")}),
              (std::vector<bool>{true, false, true}));
    // The exact opposite of the completed marks, so no goal may show both or neither.
    EXPECT_EQ(
        (std::vector<bool>{Shown(popup, "Missions/Mission1/Failed"), Shown(popup, "Missions/Mission2/Failed"),
                           Shown(popup, "Missions/Mission3/Failed")}),
        (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(Shown(popup, "KeepPlayButton"));
    EXPECT_FALSE(Shown(popup, "Offer/ExtraMovesTitle")) << "a stuck bubble buys no moves";
    // The price comes from the store service under the stuck bubble's purchase type, matching the
    // trigger passed in, so a price change does not break the test.
    EXPECT_EQ(Text(popup, "KeepPlayButton/Label"),
              "Keep Playing " + std::to_string(Master<ICoinsStoreService>().GetPrice(
                                    GameCoinsPurchaseType::EXPLODE_STUCK_BUBBLE)));
    // Nothing clears the log in this test, so this covers the pause and quit popups as well.
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
}

} // namespace
} // namespace quillmoor::testing
