/*
 * Loads small scenes into a test engine and checks the order of overlay cameras, the camera shake,
 * the scaling of a background and the reading of taps. The base fixture loads the master scene and
 * keeps its camera, and the tap tests derive from it to send presses and releases given in world
 * units. Scene and input changes are followed by frames that the test runs itself, so a check
 * placed before those frames would see the old state.
 */
#include "engine/tasks/Waits.h"
#include "master/shell/ShellComponents.h"
#include "master/shell/cameras/GameCamera.h"
#include "master/shell/input/TapDetectorUserInputUtil.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace quillmoor {
namespace {

class ShellTest : public ::testing::Test, protected quill::testkit::EngineFixture {
protected:
    // The scene names its installer and component types as text, so the content, the component
    // registrations and the installer must all be in place before LoadScene looks them up.
    ShellTest() {
        WriteContent("scenes/MasterScene.json", R"({"installers": ["Master"], "nodes": [
            {"name": "GameCamera", "components": [{"type": "Camera"}, {"type": "GameCamera", "bind": true}]},
            {"name": "Follower", "components": [{"type": "ShakeWithCamera"}]}]})");
        // This scene and the next take the master scene's container as parent, which is how their
        // subscribers reach the services bound there. Their depths, 10 and 5, decide the stacking
        // order.
        WriteContent("scenes/PopupsScene.json", R"({"container": {"parent": "MasterScene"}, "nodes": [
            {"name": "PopupsCamera", "components": [{"type": "Camera", "role": "Overlay"},
                {"type": "CameraSubscriber", "cameraId": "POPUP_SCENE", "overlayDepth": 10}]}]})");
        WriteContent("scenes/MainScreenScene.json", R"({"container": {"parent": "MasterScene"}, "nodes": [
            {"name": "UiCamera", "components": [{"type": "Camera", "role": "Overlay"},
                {"type": "CameraSubscriber", "cameraId": "MAIN_SCREEN_SCENE_UI", "overlayDepth": 5}]}]})");
        Start();
        RegisterShellComponents(engine->GetWorld().Components());
        engine->GetWorld().RegisterInstaller("Master", [](quill::Container& container, quill::Scene&) {
            container.Bind<StackCamerasService>();
            container.Bind<TapDetectorUserInputUtil, ITapDetectorUserInputUtil>();
        });
        master = &engine->GetWorld().LoadScene("MasterScene");
        camera = &master->GetContainer().Resolve<IGameCamera>();
    }

    // Both pointers are borrowed from the loaded scene, which belongs to the engine's world.
    quill::Scene* master = nullptr;
    IGameCamera* camera = nullptr;
};

TEST_F(ShellTest, OverlayCamerasStackByDepthAndLeaveWithTheirScene) {
    // The scene with the higher depth is loaded first on purpose. The expected order, UiCamera at
    // 5 before PopupsCamera at 10, is then the reverse of the loading order and can come only from
    // the depths.
    engine->GetWorld().LoadScene("PopupsScene");
    quill::Scene& mainScreen = engine->GetWorld().LoadScene("MainScreenScene");
    Frame();
    std::vector<std::string> names;
    for (quill::Camera* overlay : camera->Camera()->Stack()) {
        names.push_back(overlay->GetNode().Name());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"UiCamera", "PopupsCamera"}));
    const auto& frame = engine->LastFrame();
    // The overlays have nothing to draw here, so only the base camera's clearing pass is left.
    ASSERT_EQ(frame.passes.size(), 1u);
    EXPECT_TRUE(frame.passes[0].clearColor.has_value());

    engine->GetWorld().UnloadScene(mainScreen);
    Frame();
    EXPECT_EQ(camera->Camera()->Stack().size(), 1u);
}

TEST_F(ShellTest, AShakeRunsOnceAtATimeAndFollowersMoveWithTheCamera) {
    int starts = 0;
    int ends = 0;
    const quill::Subscription onStart = camera->OnCameraShakePositionStart().connect([&] { ++starts; });
    const quill::Subscription onEnd = camera->OnCameraShakePositionEnd().connect([&] { ++ends; });
    Frame(); // followers subscribe when they start
    auto first = camera->ShakePositionAsync(0.3f, 0.5f, 10, 90.0f, true, ShakeRandomnessMode::Full);
    auto second = camera->ShakePositionAsync(0.3f, 0.5f, 10, 90.0f, true, ShakeRandomnessMode::Full);
    EXPECT_TRUE(second.IsDone()) << "a shake asked for during another completes at once";
    Frames(5);
    quill::Node& follower = *master->Find("Follower");
    // Both nodes rest at the origin, so this equality would also hold if neither had moved. The
    // next check rules that out.
    EXPECT_EQ(follower.WorldPosition(), camera->Camera()->GetNode().WorldPosition());
    EXPECT_NE(follower.WorldPosition(), glm::vec3{0.0f}) << "the camera is away from its rest mid-shake";
    // The five frames above fall inside the 0.3 shake, and 400 ms more outlast it. The refused
    // second request must have added neither a start nor an end.
    RunFor(quill::Milliseconds{400});
    EXPECT_TRUE(first.IsDone());
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(camera->Camera()->GetNode().WorldPosition(), glm::vec3{0.0f});
    EXPECT_TRUE(camera->ShakePositionAsync(0.1f, 0.5f, 10, 90.0f, true, ShakeRandomnessMode::Full).IsValid());
    // No frame runs after the request, so the start signal has to be sent within the call itself.
    EXPECT_EQ(starts, 2) << "the mark was cleared";
}

TEST_F(ShellTest, OrthographicSizeIsZeroOnceTheCameraIsGone) {
    // The scene gives its camera no size, so 8.9 is the value in force when none is authored.
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 8.9f);
    engine->GetWorld().Destroy(camera->Camera()->GetNode());
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 0.0f);
}

TEST(ScaleBackgroundTest, FitsTheSpriteToTheView) {
    const glm::vec2 screen{1080.0f, 1920.0f};
    const glm::vec2 sprite{20.0f, 36.0f};
    // The expected values fit a view 17.8 units high, twice the 8.9 of the camera. Its width is
    // 17.8 × 1080 / 1920 = 10.0125, so fitting the width gives 10.0125 / 20 = 0.5006 and fitting
    // the height gives 17.8 / 36 = 0.4944. OUT_OF_CAMERA matches the larger of the two, which
    // leaves no edge uncovered.
    EXPECT_NEAR(ScaleBackground::ScaleFor(ScaleBackgroundMode::BY_CAMERA_WIDTH, screen, sprite), 0.5006f,
                1e-4f);
    EXPECT_NEAR(ScaleBackground::ScaleFor(ScaleBackgroundMode::BY_CAMERA_HEIGHT, screen, sprite), 0.4944f,
                1e-4f);
    EXPECT_NEAR(ScaleBackground::ScaleFor(ScaleBackgroundMode::OUT_OF_CAMERA, screen, sprite), 0.5006f,
                1e-4f);
    // A value outside the three modes above must throw rather than yield some scale.
    EXPECT_THROW(ScaleBackground::ScaleFor(static_cast<ScaleBackgroundMode>(7), screen, sprite),
                 std::invalid_argument);
}

class TapTest : public ShellTest {
protected:
    /// A press and a release at world points, `held` apart.
    void Tap(glm::vec2 press, glm::vec2 release, quill::Microseconds held) {
        // The press gets a frame of its own, so it is seen before the release. That frame also
        // moves the clock, which is why the run is shorter than `held`: 100 ms becomes a run of 90
        // ms.
        Pointer(quill::InputEventType::PointerDown, ToScreen(press));
        Frame();
        RunFor(held - quill::Milliseconds{10});
        Pointer(quill::InputEventType::PointerUp, ToScreen(release));
        Frame();
    }
    glm::vec2 ToScreen(glm::vec2 world) const {
        const glm::vec3 screen = camera->Camera()->WorldToScreenPoint(glm::vec3{world, 0.0f});
        return {screen.x, screen.y};
    }
    quill::TaskHandle<glm::vec2> Wait(std::optional<glm::vec2> expected) {
        return scope.Run(master->GetContainer().Resolve<ITapDetectorUserInputUtil>().WaitForTap(expected));
    }
    /// Starts a wait for any tap from inside the next frame, once that frame's input is read.
    quill::Task<> WaitFromTheNextFrame(std::optional<quill::TaskHandle<glm::vec2>>* into) {
        // `into` stays empty until the task resumes, and what it points to must outlive that
        // moment.
        co_await quill::NextFrame();
        *into = Wait(std::nullopt);
    }
    // As a member of the derived class it is destroyed before the base fixture's members, so its
    // tasks go while the engine still exists.
    quill::TaskScope scope;
};

TEST_F(TapTest, OnlyAQuickPressNearTheExpectedPointCountsAndTheReleasePointIsGiven) {
    Frames(40); // the game clock is well past the tap duration
    const glm::vec2 expected{1.0f, 1.0f};
    auto tap = Wait(expected);
    // One wait serves all three taps, so a rejected tap must leave it pending. Together they place
    // the distance limit between 0.5 and 0.7 units and the hold limit between 200 and 400 ms.
    Tap({1.7f, 1.0f}, {1.7f, 1.0f}, quill::Milliseconds{100});
    EXPECT_FALSE(tap.IsDone()) << "0.7 units away";
    Tap({1.5f, 1.0f}, {1.5f, 1.0f}, quill::Milliseconds{400});
    EXPECT_FALSE(tap.IsDone()) << "held too long";
    Tap({1.5f, 1.0f}, {3.0f, -1.0f}, quill::Milliseconds{200});
    Frame();
    ASSERT_TRUE(tap.IsDone());
    glm::vec2 released{0.0f};
    auto read = [](quill::TaskHandle<glm::vec2> done, glm::vec2* into) -> quill::Task<> {
        *into = co_await done;
    };
    // The handle is already done, so the reader runs to its end inside this call and `released`
    // can be checked without another frame.
    scope.Run(read(tap, &released));
    EXPECT_NEAR(released.x, 3.0f, 0.02f) << "the release point, wherever it is";
    EXPECT_NEAR(released.y, -1.0f, 0.02f);

    auto anywhere = Wait(std::nullopt);
    Tap({-3.0f, 5.0f}, {-3.0f, 5.0f}, quill::Milliseconds{50});
    Frame();
    EXPECT_TRUE(anywhere.IsDone());
}

TEST_F(TapTest, AClickWithinOneFrameDoesNotAnswerAWaitThatItsOwnReleaseStarted) {
    Frames(40);
    // Press and release reach the game in one frame, and the release starts the wait, as a button's
    // click does.
    std::optional<quill::TaskHandle<glm::vec2>> tap;
    // The task must be suspended before the pointer events are sent, so that it resumes in the
    // very frame that reads them.
    scope.Run(WaitFromTheNextFrame(&tap));
    Pointer(quill::InputEventType::PointerDown, ToScreen({0.0f, 0.0f}));
    Pointer(quill::InputEventType::PointerUp, ToScreen({0.0f, 0.0f}));
    Frame();
    ASSERT_TRUE(tap.has_value()) << "the wait began in the click's frame";
    // Extra frames give a wrongly accepted click time to show up.
    Frames(5);
    EXPECT_FALSE(tap->IsDone()) << "the click that started the wait is not the tap it waits for";
    Tap({2.0f, 0.0f}, {2.0f, 0.0f}, quill::Milliseconds{50});
    Frame();
    EXPECT_TRUE(tap->IsDone());
}

} // namespace
} // namespace quillmoor
