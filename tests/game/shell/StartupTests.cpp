/*
 * Drives the whole game through start-up and checks where the player ends up: in level one, on the
 * main screen, or stopped with a message. Launch builds a backend and an engine over one data
 * folder, and Quit takes them down but leaves the folder, so a test can start the game again and
 * see what was really stored. In between, a test runs the game for a stretch of time and acts
 * through the listeners and states in the scene's container. The last test ends a forked child
 * without any teardown.
 */
#include "ShellContent.h"
#include "engine/ui/Label.h"
#include "master/playerdata/economy/RewardSkusCommand.h"
#include "master/playerdata/userstate/InventoryUserState.h"
#include "master/playerdata/userstate/LifeUserState.h"
#include "master/playerdata/userstate/ProgressionUserState.h"
#include "master/playerdata/userstate/UserDataUnavailableError.h"
#include "master/shell/popups/IPopupsService.h"
#include "master/shell/scenes/AppLoaderView.h"
#include "master/shell/scenes/IScenesLoadManager.h"
#include "master/shell/startup/GateListeners.h"
#include "master/shell/upperbars/IUpperBarsManager.h"
#include "popups/economy/NoticePopupViews.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quillmoor {
namespace {

using testing::ShellContent;

/// The whole game from its first scene, start-up included, on a real local backend in a data folder.
class StartupTest : public ::testing::Test, protected quill::testkit::EngineFixture {
protected:
    // `backend` belongs to this class and would be destroyed before the base fixture's engine,
    // which is attached to it. Resetting the engine here, in the destructor body, ends it while
    // the backend is still alive. After Quit both are already null and the resets do nothing.
    ~StartupTest() override {
        use.reset();
        engine.reset();
    }

    // False means only that there is no baked content, which the tests turn into a skip. Call Quit
    // before launching again.
    bool Launch(quill::FaultPlan faults = {}) {
        const auto baked = ShellContent::BakedContent();
        if (!baked) {
            return false;
        }
        // Only the first launch of a test fills the folder; later ones find `scenes` and keep the
        // data of the run before.
        if (!std::filesystem::exists(contentRoot / "scenes")) {
            ShellContent::Prepare(contentRoot, *baked, true);
        }
        quill::LocalBackendOptions options;
        options.dataDirectory = contentRoot / "data";
        options.runInline = true;
        options.faults = std::move(faults);
        backend = std::make_unique<quill::LocalBackend>(options, log);
        // Points into the backend just created, so it has to be set anew at each launch.
        preferences = &backend->Preferences();
        Start();
        engine->AttachBackend(*backend, backend->Social(), backend->Notifications());
        RegisterGame(*engine);
        master = &engine->GetWorld().LoadScene(FIRST_SCENE);
        return true;
    }

    /// Ends this run of the game, as quitting does, so that a later launch opens the same data.
    void Quit() {
        // Same order as the destructor, users before what they use. `master` is left pointing into
        // the world that is gone, so it must not be touched until Launch sets it again.
        use.reset();
        engine.reset();
        backend.reset();
        platform.reset();
    }

    bool SceneLoaded(const char* name) const { return engine->GetWorld().FindScene(name) != nullptr; }

    /// Whether some label of the master scene shows this text.
    bool Shows(const std::string& text) const {
        std::vector<quill::Label*> labels;
        for (const auto& root : master->Roots()) {
            root->GetComponentsInChildren(labels);
        }
        return std::any_of(labels.begin(), labels.end(),
                           [&text](const quill::Label* label) { return label->Text() == text; });
    }

public:
    /// The child's side of a kill test: the game up to its first level, consent given.
    void LaunchForChild() {
        if (!Launch()) {
            // `_exit` ends the child without running the clean-up it inherited from the parent.
            // Status 2 makes the parent's check for 0 fail.
            _exit(2);
        }
        RunFor(quill::Seconds(1));
        if (auto* listener = master->GetContainer().TryResolve<GdprPopupListener>()) {
            listener->OnAgreeClick();
        }
        RunFor(quill::Seconds(8));
    }
    void RewardInChild() {
        // One command carries both goods, yet they are read back from two states, the inventory
        // and the lives; that makes the reward something a kill could split.
        master->GetContainer()
            .Resolve<RewardSkusCommand::Factory>()
            .Create()
            ->SetSkus(
                {AmountedSku{SkuType::COIN, 120.0f}, AmountedSku{SkuType::UNLIMITED_LIFE_MINUTES, 30.0f}})
            .Execute();
    }
    using quill::testkit::EngineFixture::Frames;

protected:
    quill::Scene* master = nullptr;
    std::unique_ptr<quill::LocalBackend> backend;
};

TEST_F(StartupTest, AFirstLaunchAsksForConsentThenPlaysLevelOneAndTheNextSkipsStraightIn) {
    if (!Launch()) {
        GTEST_SKIP() << "no baked content";
    }
    RunFor(quill::Seconds(2));
    IPopupsService& popups = master->GetContainer().Resolve<IPopupsService>();
    ASSERT_TRUE(popups.IsPopupOpened(PopupType::GdprPopup));
    EXPECT_FALSE(SceneLoaded("InGameScene"));
    master->GetContainer().Resolve<GdprPopupListener>().OnAgreeClick();
    RunFor(quill::Seconds(8));
    EXPECT_TRUE(SceneLoaded("InGameScene")) << "a new player starts in level 1";
    // Copied out now, because Quit destroys the backend that holds the user.
    const std::string account = backend->Auth().CurrentUser()->id;
    Quit();

    ASSERT_TRUE(Launch());
    RunFor(quill::Seconds(8));
    EXPECT_TRUE(SceneLoaded("InGameScene"));
    EXPECT_FALSE(master->GetContainer().Resolve<IPopupsService>().IsPopupOpened(PopupType::GdprPopup));
    EXPECT_EQ(backend->Auth().CurrentUser()->id, account);
    EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(StartupTest, APlayerPastTheFirstLevelReturnsToTheMainScreen) {
    if (!Launch()) {
        GTEST_SKIP() << "no baked content";
    }
    RunFor(quill::Seconds(1));
    master->GetContainer().Resolve<GdprPopupListener>().OnAgreeClick();
    RunFor(quill::Seconds(8));
    ProgressionUserState& progression = master->GetContainer().Resolve<ProgressionUserState>();
    // Winning level 1 moves LevelNumber to 2. The two frames after Sync let the write reach the
    // data folder; the kill test below shows that a reward is lost when no frame follows it.
    progression.UserWinedLevel(1);
    progression.Sync();
    Frames(2);
    Quit();

    ASSERT_TRUE(Launch());
    RunFor(quill::Seconds(8));
    EXPECT_TRUE(SceneLoaded("MainScreenScene"));
    EXPECT_FALSE(SceneLoaded("InGameScene"));
    EXPECT_EQ(master->GetContainer().Resolve<ProgressionUserState>().LevelNumber, 2);
}

TEST_F(StartupTest, AReadThatKeepsFailingStopsOnTheLoadingScreenAndWritesNothing) {
    quill::FaultPlan faults;
    faults.FailNext(quill::BackendOperation::DOCUMENTS_GET, 1000, "the disk is unreachable");
    faults.FailNext(quill::BackendOperation::DOCUMENTS_SET, 1000, "a new document must never be written");
    if (!Launch(std::move(faults))) {
        GTEST_SKIP() << "no baked content";
    }
    RunFor(quill::Seconds(1));
    master->GetContainer().Resolve<GdprPopupListener>().OnAgreeClick();
    RunFor(quill::Seconds(12));
    EXPECT_TRUE(Shows(UserDataUnavailableError::PLAYER_MESSAGE));
    // A failed read must not pass for an empty account: a new player would be sent to InGameScene,
    // as in the first test.
    EXPECT_FALSE(SceneLoaded("InGameScene"));
    EXPECT_FALSE(SceneLoaded("MainScreenScene"));
}

TEST_F(StartupTest, StartUpWaitsOutTheLoaderAndStopsForAnAppOlderThanTheRemoteMinimum) {
    // The app is 1.0.0; versions compare part by part as numbers.
    const struct {
        const char* minimum;
        bool stops;
    } cases[] = {{"1.0.1", true}, {"1.0.0", false}, {"0.10.0", false}};
    // The first differing part decides: 1.0.1 exceeds 1.0.0 in the third, equal versions pass, and
    // 0.10.0 is older because 0 < 1, whatever the 10 after it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.minimum);
        // An emptied data folder makes each case a first launch, with the consent popup to click.
        // The config file is written before Launch so that the backend finds it there.
        std::filesystem::remove_all(contentRoot / "data");
        WriteContent("data/remote_config.json",
                     fmt::format(R"({{"GlobalRemoteSettings_MinimumClientVersion": "{}"}})", c.minimum));
        if (!Launch()) {
            GTEST_SKIP() << "no baked content";
        }
        bool loadStarted = false;
        // Connected after Launch, so nothing logged while the first scene loads is counted.
        // `watch` is declared after the flag it writes to, so the connection ends first.
        const quill::Subscription watch =
            log.OnLogReceived.connect([&loadStarted](quill::LogLevel, const std::string& line) {
                loadStarted = loadStarted || line.starts_with("Loading Scene: ");
            });
        RunFor(quill::Seconds(1));
        master->GetContainer().Resolve<GdprPopupListener>().OnAgreeClick();
        // 1 s and 3.5 s make 4.5 s since launch, under the five; the next 5 s bring it to 9.5 s,
        // past them.
        RunFor(quill::Milliseconds(3500));
        EXPECT_FALSE(loadStarted) << "the loader has not been shown for five seconds yet";
        RunFor(quill::Seconds(5));

        IPopupsService& popups = master->GetContainer().Resolve<IPopupsService>();
        EXPECT_EQ(popups.IsPopupOpened(PopupType::ForceUpdatePopup), c.stops);
        EXPECT_EQ(loadStarted, !c.stops);
        EXPECT_EQ(SceneLoaded("InGameScene"), !c.stops);
        EXPECT_EQ(master->GetContainer().Resolve<IAppLoaderView>().IsLoading(), c.stops);
        if (c.stops) {
            EXPECT_FALSE(master->Find("MasterCanvas/UpperBars/Bars")->IsActiveSelf())
                << "the bars are hidden";
        }
        EXPECT_EQ(log.ErrorCount(), 0);
        Quit();
    }
}

TEST_F(StartupTest, TheCoinNoticesShowTheBalanceWhereItBelongsAndReportTheStorePlaceholder) {
    if (!Launch()) {
        GTEST_SKIP() << "no baked content";
    }
    std::vector<std::string> lines;
    const quill::Subscription listen = log.OnLogReceived.connect(
        [&lines](quill::LogLevel, const std::string& text) { lines.push_back(text); });
    RunFor(quill::Seconds(1));
    master->GetContainer().Resolve<GdprPopupListener>().OnAgreeClick();
    RunFor(quill::Seconds(8));
    ASSERT_TRUE(SceneLoaded("InGameScene"));
    quill::Container& popupsScene = engine->GetWorld().FindScene("PopupsScene")->GetContainer();
    IPopupsService& popups = master->GetContainer().Resolve<IPopupsService>();
    IUpperBarsManager& bars = master->GetContainer().Resolve<IUpperBarsManager>();

    // Hidden first, so that bars seen later can only have been brought up by the notice.
    bars.ToggleBars(false);
    (void)popups.OpenPopup(std::make_shared<NoCoinsPopupData>(), popupsScene.Resolve<NoCoinsPopupListener>());
    RunFor(quill::Milliseconds{600});
    ASSERT_TRUE(popups.IsPopupOpened(PopupType::NoCoinsPopup));
    const auto barsShown = [this] {
        quill::Node* node = master->Find("MasterCanvas/UpperBars");
        return node != nullptr && node->IsActiveInHierarchy() &&
               node->GetComponentInChildren<quill::Label>() != nullptr;
    };
    EXPECT_TRUE(barsShown()) << "the balance shows while the notice is open";
    popupsScene.Resolve<INoCoinsPopupListener>().OnExitClick();
    RunFor(quill::Milliseconds{600});
    EXPECT_FALSE(popups.IsPopupOpened(PopupType::NoCoinsPopup));
    EXPECT_FALSE(barsShown()) << "hidden again in a level";

    (void)popups.OpenPopup(
        std::make_shared<StoreComingSoonPopupData>(StorePlaceHolderPopupTrigger::UPPER_BAR_CLICKED),
        popupsScene.Resolve<StoreComingSoonPopupListener>());
    RunFor(quill::Milliseconds{600});
    // Exactly one: neither a missing nor a doubled event passes. `lines` has gathered since just
    // after launch, so an event sent too early counts as well.
    EXPECT_EQ(std::count(lines.begin(), lines.end(),
                         "Sending analytics event StorePlaceHolderOpenedAnalyticsEvent"),
              1);
    EXPECT_EQ(log.ErrorCount(), 0);
}

/// Plays to the first level in a child process, grants a reward of coins and unlimited lives, and
/// ends the child at once (`_exit`, as a kill would) after `framesAfterReward` more frames.
void RewardThenDie(StartupTest& test, int framesAfterReward);

TEST_F(StartupTest, AProcessKilledInTheMiddleOfARewardLeavesBothHalvesStoredOrNeither) {
    if (!ShellContent::BakedContent()) {
        GTEST_SKIP() << "no baked content";
    }
    const auto run = [this](int framesAfterReward) {
        // The parent forks only while it has no game running: before its first Launch, and again
        // after `stored` has called Quit. The child therefore makes its own launch rather than
        // inheriting a live engine.
        const pid_t child = fork();
        if (child == 0) {
            // Never returns, so the child does not reach the parent's wait and assertions.
            RewardThenDie(*this, framesAfterReward);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
        ASSERT_EQ(WEXITSTATUS(status), 0);
    };
    // Opens the folder the child left and reads both halves, the lives half as 1 or 0. A pair of
    // -1 marks a failed launch, which cannot be mistaken for an empty balance.
    const auto stored = [this]() -> std::pair<float, float> {
        if (!Launch()) {
            return {-1.0f, -1.0f};
        }
        RunFor(quill::Seconds(8));
        const float coins = master->GetContainer().Resolve<InventoryUserState>().GetAmount(SkuType::COIN);
        const float unlimited =
            master->GetContainer().Resolve<LifeUserState>().HasInfinityLife() ? 1.0f : 0.0f;
        Quit();
        return std::pair{coins, unlimited};
    };

    run(0);
    EXPECT_EQ(stored(), (std::pair{0.0f, 0.0f})) << "killed before the frame's writes were committed";
    // Runs on the same folder, where the first child left no coins. Exactly 120 therefore means
    // one reward; had the first survived, the sum would be 240.
    run(2);
    const auto [coins, unlimited] = stored();
    EXPECT_EQ(coins, 120.0f) << "the inventory half";
    EXPECT_EQ(unlimited, 1.0f) << "the lives half: 30 minutes of unlimited lives";
}

void RewardThenDie(StartupTest& test, int framesAfterReward) {
    test.LaunchForChild();
    test.RewardInChild();
    test.Frames(framesAfterReward);
    // An ordinary exit could tear the engine down and flush the backend on the way, storing what a
    // kill would lose.
    _exit(0);
}

} // namespace
} // namespace quillmoor
