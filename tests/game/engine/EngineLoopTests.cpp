/*
 * Checks the engine's frame loop from outside: pointer input, pausing, frame timing and log
 * listeners. Input is pushed as events and takes effect when a frame runs, so the tests run frames
 * between an event and its check. Time is read from the platform's virtual frame clock, which
 * makes exact durations testable.
 */
#include "engine/tasks/Waits.h"
#include "engine/ui/Button.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace quill {
namespace {

class EngineLoopTest : public ::testing::Test, protected testkit::EngineFixture {};

TEST_F(EngineLoopTest, ATapOnAButtonArrivesThroughTheWholePointerPath) {
    WriteContent("scenes/Menu.json", R"({"nodes": [
        {"name": "Camera", "components": [{"type": "Camera"}]},
        {"name": "Canvas", "layer": "UI", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
            {"name": "Play", "components": [
                {"type": "RectTransform", "sizeDelta": [300, 160], "anchoredPosition": [0, -400]},
                {"type": "Image"}, {"type": "Button"}]}]}]})");
    Start();
    Scene& menu = engine->GetWorld().LoadScene("Menu");
    int clicks = 0;
    menu.Find("Canvas/Play")->GetComponent<Button>()->OnClick.connect([&] { ++clicks; });
    Frame();
    // The button sits 400 units below the middle, scaled by screen height over 1920: on a screen
    // 960 high that is 480 - 200 = 280.
    const glm::vec2 centre{engine->GetScreen().Width() / 2.0f,
                           engine->GetScreen().Height() / 2.0f -
                               400.0f * engine->GetScreen().Height() / 1920.0f};
    Pointer(InputEventType::PointerDown, centre);
    Frame();
    EXPECT_TRUE(menu.Find("Canvas/Play")->GetComponent<Button>()->IsPressed());
    Pointer(InputEventType::PointerUp, centre);
    Frame();
    EXPECT_EQ(clicks, 1);
    // Press and release arrive within the same frame here, outside the button.
    Pointer(InputEventType::PointerDown, {10.0f, 10.0f});
    Pointer(InputEventType::PointerUp, {10.0f, 10.0f});
    Frame();
    EXPECT_EQ(clicks, 1) << "a tap elsewhere";
}

TEST_F(EngineLoopTest, PausingStopsGameTimeAndTellsTheGame) {
    Start();
    std::vector<bool> pauses;
    engine->OnApplicationPause.connect([&](bool paused) { pauses.push_back(paused); });
    Frames(10);
    const Microseconds before = engine->GetTime().GameTime();
    platform->Window().Push(InputEvent{InputEventType::Paused});
    Frames(100);
    EXPECT_EQ(engine->GetTime().GameTime(), before);
    platform->Window().Push(InputEvent{InputEventType::Resumed});
    Frames(2);
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
    // Two frames of 10 ms; had the 100 paused frames counted, it would be 1020 ms.
    EXPECT_EQ(engine->GetTime().GameTime() - before, Milliseconds{20}) << "the time away does not count";
}

TEST_F(EngineLoopTest, TheLoopSleepsOutEachFrameAtTheTargetRateAndCapsLongFrames) {
    Start();
    // `RunFrame` is called directly below, so the frame sees just this jump, which is cut to
    // `MAX_DELTA`.
    platform->FrameClock().Advance(Milliseconds{900});
    const Microseconds before = engine->GetTime().GameTime();
    engine->RunFrame();
    EXPECT_EQ(engine->GetTime().GameTime() - before, Time::MAX_DELTA);

    engine->SetTargetFrameRate(100);
    const Microseconds start = platform->FrameClock().Now();
    int frames = 0;
    // The pointer is a parameter because a coroutine copies its parameters into its frame, whereas
    // captures stay in the lambda object.
    auto counter = [](int* count) -> Task<> {
        while (true) {
            ++*count;
            co_await NextFrame();
        }
    };
    // Declared after `frames`, so it is destroyed first, while the endless counter's pointer is
    // still valid.
    TaskScope scope;
    scope.Run(counter(&frames));
    auto quitLater = [](Engine* game) -> Task<> {
        co_await DelaySeconds(1.0);
        game->Quit();
    };
    scope.Run(quitLater(engine.get()));
    engine->Run();
    // One second at 100 frames a second. The test itself no longer moves the clock, so the elapsed
    // second comes from the loop's own waiting.
    EXPECT_NEAR(frames, 100, 2);
    EXPECT_NEAR(std::chrono::duration<double>(platform->FrameClock().Now() - start).count(), 1.0, 0.05);
}

TEST_F(EngineLoopTest, EveryLogLineReachesItsListenersWithItsLevel) {
    Start();
    std::vector<std::pair<LogLevel, std::string>> lines;
    log.OnLogReceived.connect(
        [&](LogLevel level, const std::string& text) { lines.emplace_back(level, text); });
    log.Info("one {}", 1);
    log.Warning("two");
    log.Error("three");
    // Fatal, because the checks below index into `lines`.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], (std::pair<LogLevel, std::string>{LogLevel::Info, "one 1"}));
    EXPECT_EQ(lines[2].first, LogLevel::Error);
    EXPECT_EQ(log.ErrorCount(), 1);
}

} // namespace
} // namespace quill
