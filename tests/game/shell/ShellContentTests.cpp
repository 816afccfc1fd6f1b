/*
 * Plays the authored scenes on a headless engine with a real local backend, to check that they
 * work with the scene manager, the loading screen, the lock service and the dark layer. SetUp lays
 * out the content, starts the engine, registers the game and only then loads the master scene,
 * from whose container the tests take their services. Warnings and errors logged from that load on
 * gather in one list, which the tests expect to be empty at their end.
 */
#include "ShellContent.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "master/shell/popups/MasterDarkBgViewService.h"
#include "master/shell/scenes/AppLoaderView.h"
#include "master/shell/scenes/ScenesLoadManager.h"
#include "support/EngineFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace quillmoor::testing {
namespace {

using ::testing::ElementsAre;

/// The game's master, popups, main-screen and in-game scenes as authored, on the headless platform.
class ShellContentTest : public ::testing::Test, protected quill::testkit::EngineFixture {
protected:
    // The backend is a member of this class and the engine of a base, so without this body the
    // backend would be destroyed first, while the engine still needed it.
    ~ShellContentTest() override {
        // The engine flushes the backend as it goes, so it goes first.
        use.reset();
        engine.reset();
    }
    // The skip has to be in SetUp: there it returns early and also keeps the test body from
    // running, so the pointers below may stay null.
    void SetUp() override {
        const auto baked = ShellContent::BakedContent();
        if (!baked) {
            GTEST_SKIP()
                << "QUILL_CONTENT_DIR names no baked content; build quill_content and run through ctest";
        }
        ShellContent::Prepare(contentRoot, *baked);
        Start();
        // Registering comes before the master scene loads, because the scene's file names
        // installers and components that the engine must know by then.
        backend = ShellContent::Register(*engine, contentRoot / "data", log);
        // Connected before the master scene loads, so that a warning during the load counts as a
        // problem too.
        log.OnLogReceived.connect([this](quill::LogLevel level, const std::string& text) {
            if (level != quill::LogLevel::Info) {
                problems.push_back(text);
            }
        });
        master = &engine->GetWorld().LoadScene("MasterScene");
        scenes = &master->GetContainer().Resolve<IScenesLoadManager>();
        loader = &master->GetContainer().Resolve<IAppLoaderView>();
    }

    quill::Node& Clouds() const { return *master->Find("TransitionCanvas/CloudTransition/Clouds"); }

    quill::Scene* master = nullptr;
    std::unique_ptr<quill::LocalBackend> backend;
    IScenesLoadManager* scenes = nullptr;
    IAppLoaderView* loader = nullptr;
    std::vector<std::string> problems;
};

TEST_F(ShellContentTest, TheGameStartsBehindItsLoadingScreenAndChangesScenesBehindClosedClouds) {
    ShellContent::SignIn(*master, [this] { Frame(); });
    loader->Open(true, 1.0f);
    (void)scenes->LoadAllConstantScenesAsync();
    // 1.01 seconds pass the minimum of 1 second, so the Close below is held up by the shown time
    // no longer.
    RunFor(quill::Milliseconds{1010});
    ASSERT_FALSE(loader->WaitingToMinimumDuration());
    (void)scenes->LoadScene(SceneType::MAIN_SCREEN, std::make_shared<MainScreenSetupData>());
    const auto closed = loader->Close();
    RunFor(quill::Seconds(3));
    EXPECT_TRUE(closed.IsDone());
    EXPECT_FALSE(loader->IsLoading());
    EXPECT_FALSE(Clouds().IsActiveSelf());
    EXPECT_THAT(scenes->GetActiveScenes(),
                ElementsAre(SceneType::MASTER_SCENE, SceneType::POPUPS_SCENE, SceneType::MAIN_SCREEN));

    (void)scenes->LoadScene(SceneType::IN_GAME, std::make_shared<InGameSetupData>(1));
    // Stops at the first frame that has the in-game scene, and that very frame must be covered. If
    // the scene does not come within 300 frames, the flag stays false and the check after the loop
    // fails.
    bool sawTheSwapCovered = false;
    for (int frame = 0; frame < 300 && !sawTheSwapCovered; ++frame) {
        Frame();
        const bool swapped = engine->GetWorld().FindScene("InGameScene") != nullptr;
        if (swapped) {
            const auto* haze =
                master->Find("TransitionCanvas/CloudTransition/Clouds/Haze")->GetComponent<quill::Graphic>();
            // The comparison is exact on purpose of the rule: a haze still fading, at 0.98 for
            // example, would let the swap show through.
            sawTheSwapCovered = Clouds().IsActiveSelf() && haze->GetColor().a == 1.0f;
            ASSERT_TRUE(sawTheSwapCovered) << "the in-game scene came in while the clouds were not closed";
        }
    }
    EXPECT_TRUE(sawTheSwapCovered);
    RunFor(quill::Seconds(2));
    EXPECT_FALSE(Clouds().IsActiveSelf());
    EXPECT_THAT(scenes->GetActiveScenes(),
                ElementsAre(SceneType::MASTER_SCENE, SceneType::POPUPS_SCENE, SceneType::IN_GAME));
    EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
}

TEST_F(ShellContentTest, TheMasterSceneMayGoWhileALoadHoldsALockOfItsOwnLockService) {
    (void)scenes->LoadScene(SceneType::LEVEL_CREATOR, nullptr);
    // Null data is accepted for this scene type, and ten frames in the load holds its lock. The
    // lock service here lives in the master scene, so the two go together, unlike in ShellFixture.
    Frames(10);
    ASSERT_TRUE(master->GetContainer().Resolve<IInputLockService>().IsTagLocked(InputLockTag::POPUPS));
    engine->GetWorld().UnloadScene(*master);
    Frames(3); // the load's frame, and the guard it holds, go before the lock service does
    EXPECT_EQ(engine->GetScheduler().PendingWaitCount(), 0u);
    EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
}

TEST_F(ShellContentTest, TheDarkLayerFadesInAndOutAndLetsThePointerThroughOnceHidden) {
    auto& dark = master->GetContainer().Resolve<IMasterDarkBgViewService>();
    quill::Node& layer = *master->Find("MasterCanvas/DarkBackground/Layer");
    // The same pointer serves through the whole test, as the layer is switched on and off but not
    // destroyed.
    const auto* group = layer.GetComponent<quill::CanvasGroup>();
    EXPECT_FALSE(layer.IsActiveSelf());

    const auto shown = dark.AnimateShowDarkBg();
    // Ten frames fall inside the fade, so the alpha must lie strictly between its ends; a layer
    // that jumped to full would fail here.
    Frames(10);
    EXPECT_TRUE(layer.IsActiveSelf());
    EXPECT_GT(group->Alpha(), 0.0f);
    EXPECT_LT(group->Alpha(), 1.0f) << "it fades in";
    RunFor(quill::Milliseconds{400});
    EXPECT_TRUE(shown.IsDone());
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);

    const auto hidden = dark.AnimateHideDarkBg();
    RunFor(quill::Milliseconds{400});
    EXPECT_TRUE(hidden.IsDone());
    EXPECT_FALSE(layer.IsActiveSelf()) << "a hidden layer blocks nothing";
    EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
}

} // namespace
} // namespace quillmoor::testing
