/*
 * Drives the scene manager of a small shell through loads, reloads, refusals, a failure and a
 * cut-short load, then tries the loading screen in the master scene. The scene tests start a
 * request, step frames by hand, and check the probes' journal, the active scenes, the held locks
 * and the logged errors. Some load a content scene straight through the world first, which gives
 * them a starting point without clouds or locks. The clouds' active flag tells whether a
 * transition is running.
 */
#include "ShellFixture.h"
#include "master/shell/scenes/AppLoaderView.h"

#include <gmock/gmock.h>

namespace quillmoor::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class ScenesTest : public ShellFixture {
protected:
    // No frame runs here, so the tests rely on this load ending within the call: the first test
    // finds the popups scene active straight away.
    ScenesTest() {
        (void)scenes->LoadAllConstantScenesAsync();
        // The popups scene holds a probe too, and its set-up line would otherwise head the lists
        // that the tests compare.
        journal.lines.clear();
    }

    quill::Node& Clouds() const { return *master->Find("Transition/Clouds"); }
};

TEST_F(ScenesTest, ConstantScenesLoadOnceWithoutLockOrTransition) {
    EXPECT_THAT(scenes->GetActiveScenes(), ElementsAre(SceneType::MASTER_SCENE, SceneType::POPUPS_SCENE));
    const auto again = scenes->LoadAllConstantScenesAsync();
    EXPECT_TRUE(again.IsDone());
    EXPECT_THAT(scenes->GetActiveScenes(), ElementsAre(SceneType::MASTER_SCENE, SceneType::POPUPS_SCENE));
    EXPECT_TRUE(journal.lines.empty()) << "nothing was loaded a second time";
    EXPECT_EQ(locks->HeldLockCount(), 0u);
    EXPECT_FALSE(Clouds().IsActiveSelf());
}

TEST_F(ScenesTest, ALoadRunsBehindClosedCloudsUnderATotalLockAndOutlivesTheSceneThatAskedForIt) {
    quill::Scene& mainScreen = engine->GetWorld().LoadScene("MainScreenScene");
    journal.lines.clear();
    // The button waits for the load in its own scope, so unloading MainScreenScene ends that wait
    // while the manager's load runs on.
    mainScreen.Find("Button")->GetComponent<PlayButton>()->Press(7);

    EXPECT_TRUE(AllInputLocked());
    EXPECT_TRUE(Clouds().IsActiveSelf()) << "the clouds are closing";
    EXPECT_TRUE(journal.lines.empty()) << "nothing changes before the clouds have closed";
    // The data has to be stored before the swap, since the probe reads its level from there as the
    // scene comes up.
    EXPECT_EQ(scenes->GetSceneSetupData(SceneType::IN_GAME)->Scene(), SceneType::IN_GAME)
        << "stored at the call, for the scene to read while it sets itself up";
    EXPECT_THAT(infos, ::testing::Contains("Loading Scene: IN_GAME"));

    // The closing clip lasts 0.3 seconds and the swap follows it. Five more frames take the load
    // past the swap, but not through the opening clip, which lasts another 0.3 seconds.
    RunFor(quill::Seconds(TRANSITION_SECONDS));
    Frames(5);
    EXPECT_THAT(journal.lines, ElementsAre("MainScreenScene down", "InGameScene up level 7"));
    EXPECT_TRUE(AllInputLocked()) << "the clouds are opening";

    Settle();
    EXPECT_FALSE(Clouds().IsActiveSelf());
    EXPECT_EQ(locks->HeldLockCount(), 0u);
    EXPECT_THAT(scenes->GetActiveScenes(),
                ElementsAre(SceneType::MASTER_SCENE, SceneType::POPUPS_SCENE, SceneType::IN_GAME));
    EXPECT_THAT(journal.lines, ElementsAre("MainScreenScene down", "InGameScene up level 7"))
        << "the button went with its scene, so nothing resumed it";
    EXPECT_TRUE(errors.empty());
}

TEST_F(ScenesTest, AReloadUnloadsTheSceneItselfBeforeTheOtherContentScenes) {
    engine->GetWorld().LoadScene("MainScreenScene");
    // MainScreenScene came up first, so going down in load order would put its line first; the
    // expected list shows that the reloaded scene goes ahead of it.
    engine->GetWorld().LoadScene("InGameScene");
    journal.lines.clear();

    const auto reload = scenes->ReloadScene(SceneType::IN_GAME, std::make_shared<InGameSetupData>(2));
    Settle();
    EXPECT_TRUE(reload.IsDone());
    EXPECT_THAT(journal.lines,
                ElementsAre("InGameScene down", "MainScreenScene down", "InGameScene up level 2"));
    EXPECT_THAT(scenes->GetActiveScenes(),
                ElementsAre(SceneType::MASTER_SCENE, SceneType::POPUPS_SCENE, SceneType::IN_GAME));
    EXPECT_EQ(locks->HeldLockCount(), 0u);
    EXPECT_TRUE(errors.empty());
}

TEST_F(ScenesTest, ALoadAskedForDuringAnotherWaitsForItsEnd) {
    const auto first = scenes->LoadScene(SceneType::IN_GAME, std::make_shared<InGameSetupData>(3));
    Frames(2);
    const auto second = scenes->LoadScene(SceneType::MAIN_SCREEN, std::make_shared<MainScreenSetupData>());
    // A load plays two clips of 0.3 seconds, so two loads need at least 1.2 seconds: one settle of
    // a second would stop inside the second load.
    Settle();
    Settle();
    EXPECT_TRUE(first.IsDone());
    EXPECT_TRUE(second.IsDone());
    EXPECT_THAT(journal.lines,
                ElementsAre("InGameScene up level 3", "InGameScene down", "MainScreenScene up"));
    EXPECT_FALSE(Clouds().IsActiveSelf()) << "the second load opened the clouds after the first";
    EXPECT_EQ(locks->HeldLockCount(), 0u);
    EXPECT_TRUE(errors.empty());
}

TEST_F(ScenesTest, RefusedRequestsLogWhyAndChangeNothing) {
    engine->GetWorld().LoadScene("MainScreenScene");
    journal.lines.clear();
    // One refused request and the exact log it leaves: first the reason, then the line that names
    // the refused load or reload.
    struct Case {
        bool reload;
        SceneType scene;
        std::shared_ptr<const ISceneSetupData> data;
        std::vector<std::string> errors;
    };
    // The fourth case has matching data and is refused because its scene is not up; the fifth has
    // an active scene and is refused for its data. Each case thus reaches one reason only.
    const std::vector<Case> cases{
        {false,
         SceneType::MAIN_SCREEN,
         nullptr,
         {"scene: MAIN_SCREEN is already loaded", "Cant load scene: MAIN_SCREEN"}},
        {false, SceneType::IN_GAME, nullptr, {"IN_GAME sceneSetupData==null", "Cant load scene: IN_GAME"}},
        {false,
         SceneType::IN_GAME,
         std::make_shared<MainScreenSetupData>(),
         {"sceneSetupData.Scene MAIN_SCREEN != scene IN_GAME", "Cant load scene: IN_GAME"}},
        {true,
         SceneType::IN_GAME,
         std::make_shared<InGameSetupData>(3),
         {"scene: IN_GAME is not active", "Cant reload scene: IN_GAME"}},
        {true,
         SceneType::MAIN_SCREEN,
         std::make_shared<InGameSetupData>(3),
         {"sceneSetupData.Scene IN_GAME != scene MAIN_SCREEN", "Cant reload scene: MAIN_SCREEN"}},
    };
    for (const Case& refused : cases) {
        errors.clear();
        // A refusal throws nothing and comes back as a finished handle, so a caller that waits on
        // it goes straight on.
        const auto handle = refused.reload ? scenes->ReloadScene(refused.scene, refused.data)
                                           : scenes->LoadScene(refused.scene, refused.data);
        EXPECT_TRUE(handle.IsDone());
        EXPECT_EQ(errors, refused.errors);
        EXPECT_EQ(scenes->GetSceneSetupData(refused.scene), nullptr) << "no data was stored";
        EXPECT_EQ(locks->HeldLockCount(), 0u);
        EXPECT_FALSE(Clouds().IsActiveSelf()) << "no transition started";
    }
    Settle();
    EXPECT_TRUE(journal.lines.empty());
    EXPECT_THAT(scenes->GetActiveScenes(),
                ElementsAre(SceneType::MASTER_SCENE, SceneType::POPUPS_SCENE, SceneType::MAIN_SCREEN));

    // Types that no scene belongs to take another path: the call itself throws, before there is a
    // handle to wait on.
    for (const auto type : {SceneType::NONE, static_cast<SceneType>(9)}) {
        const std::string name = quill::EnumName(type);
        try {
            (void)scenes->LoadScene(type, nullptr);
            ADD_FAILURE() << name << " was not refused";
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(std::string{error.what()}, "not familiar with scene: " + name);
        }
    }
    EXPECT_THROW((void)ScenesLoadManager::SceneName(SceneType::NONE), std::invalid_argument);
    EXPECT_THROW((void)ScenesLoadManager::SceneTypeOf("LobbyScene"), std::invalid_argument);
}

TEST_F(ScenesTest, AFailedLoadGivesItsLockBackAndIsReportedOnce) {
    // Replaces the fixture's InGameScene before its first load with one whose component type is
    // not registered, so the load breaks while it builds the scene.
    WriteContent("scenes/InGameScene.json", R"({"container": {"parent": "MasterScene"},
        "nodes": [{"name": "Broken", "components": [{"type": "NoSuchComponent"}]}]})");
    auto load = scenes->LoadScene(SceneType::IN_GAME, std::make_shared<InGameSetupData>(1));
    Settle();
    EXPECT_TRUE(load.IsFailed());
    EXPECT_EQ(locks->HeldLockCount(), 0u);
    EXPECT_THAT(scenes->GetActiveScenes(), ElementsAre(SceneType::MASTER_SCENE, SceneType::POPUPS_SCENE));

    // Asking IsFailed does not count as observing the failure. Dropping the handle, the last thing
    // that could still observe it, brings the report on the next frame.
    load = {};
    Frame();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("Unobserved task failure"));
    EXPECT_THAT(errors[0], HasSubstr("NoSuchComponent"));
}

// Leaves the constant scenes out: the popups scene's container has the master scene's as its
// parent, and the test below unloads the master scene.
class ScenesWithoutPopupsTest : public ShellFixture {};

TEST_F(ScenesWithoutPopupsTest, ALoadCutShortByTheMasterSceneGoingGivesItsLockBack) {
    (void)scenes->LoadScene(SceneType::MAIN_SCREEN, std::make_shared<MainScreenSetupData>());
    // Five frames are well inside the closing clip, so the load holds its lock and is still
    // waiting when its scene goes.
    Frames(5);
    ASSERT_TRUE(AllInputLocked());
    engine->GetWorld().UnloadScene(*master);
    EXPECT_EQ(engine->GetScheduler().PendingWaitCount(), 0u) << "the load stopped with its scene";
    Frame();
    // The lock service belongs to the fixture, so it can still be asked once the master scene is
    // gone.
    EXPECT_EQ(locks->HeldLockCount(), 0u);
    EXPECT_TRUE(journal.lines.empty()) << "the load went with the service";
}

TEST_F(ScenesTest, TheLoadingScreenStaysUpForItsMinimumShownTime) {
    auto& loader = master->GetContainer().Resolve<IAppLoaderView>();
    quill::Node& icon = *master->Find("Loader/Screen/Icon");
    EXPECT_FALSE(loader.IsLoading());
    loader.Open(true, 5.0f);
    EXPECT_TRUE(loader.IsLoading());
    EXPECT_TRUE(icon.IsActiveSelf());
    EXPECT_THAT(infos, ::testing::Contains("IsLoading: True"));
    Frames(3);
    // The icon's r is -2 in the fixture's scene and is added once a frame, so three frames give
    // -6.
    EXPECT_FLOAT_EQ(icon.LocalRotation(), -6.0f) << "the icon turns its angle every frame";

    RunFor(quill::Seconds(1));
    // Close is asked early and has to wait: 1 and 3.9 seconds, with the three frames before them,
    // stay under the minimum of 5, and another 0.15 seconds pass it.
    const auto close = loader.Close();
    RunFor(quill::Milliseconds{3900});
    EXPECT_TRUE(loader.IsLoading());
    EXPECT_TRUE(loader.WaitingToMinimumDuration());
    RunFor(quill::Milliseconds{150});
    EXPECT_TRUE(close.IsDone());
    EXPECT_FALSE(loader.IsLoading());
    EXPECT_THAT(infos, ::testing::Contains("IsLoading: False"));

    RunFor(quill::Seconds(1));
    // Had the first showing or the closed second counted, this minimum of 0.5 seconds would be
    // over already. It takes 0.51 seconds of new showing to pass it.
    loader.Open(false, 0.5f);
    EXPECT_FALSE(icon.IsActiveSelf());
    EXPECT_TRUE(loader.WaitingToMinimumDuration())
        << "the shown time restarted at the close, and stood still since";
    RunFor(quill::Milliseconds{510});
    EXPECT_FALSE(loader.WaitingToMinimumDuration());
}

TEST_F(ScenesTest, AStartUpFailureShowsItsMessageInPlaceOfTheIconUntilTheScreenCloses) {
    auto& loader = master->GetContainer().Resolve<IAppLoaderView>();
    quill::Node& error = *master->Find("Loader/Screen/Error");
    // With a minimum of zero, Close has no shown time to wait for, and one frame is enough to
    // finish it.
    loader.Open(true, 0.0f);
    loader.ShowError("No connection. Check your network and try again.");
    EXPECT_TRUE(error.IsActiveSelf());
    EXPECT_EQ(error.GetComponent<quill::Label>()->Text(), "No connection. Check your network and try again.");
    EXPECT_FALSE(master->Find("Loader/Screen/Icon")->IsActiveSelf());

    (void)loader.Close();
    Frame();
    EXPECT_FALSE(loader.IsLoading());
    EXPECT_FALSE(error.IsActiveSelf());
}

} // namespace
} // namespace quillmoor::testing
