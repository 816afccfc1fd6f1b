/*
 * Drives the overlay's view manager through the shared fixture and checks its state after
 * simulated time, without reading pixels. The cases cover the hand's two loops, the reuse of
 * highlight views, the fitting of tooltips into the camera's view, and hiding everything. Several
 * results are deferred: a hidden hand's loop first runs to the end of its cycle, and a tooltip is
 * moved inside the view on its second frame. The order of calls and the amount of time run between
 * them are therefore part of what is tested.
 */
#include "game/tutorials/TutorialFixture.h"

namespace quillmoor::tutorial_testing {
namespace {

using namespace std::chrono_literals;

class TutorialViewManagerTest : public TutorialFixture {
protected:
    bool UpShown() const { return Shown("Hand/Pose/Up"); }
    bool DownShown() const { return Shown("Hand/Pose/Down"); }
    // Tooltip tests take the view's half width from here, so their expectations follow the camera
    // and not a fixed number.
    const quill::Camera& Camera() { return *Master<IGameCamera>().Camera(); }

    // Runs the tasks that ShowHand returns, so that a test can ask whether the hand has been shown
    // yet.
    quill::TaskScope scope;
};

TEST_F(TutorialViewManagerTest, TheClickLoopRunsOnceAndAHideEndsItUnseenAtTheEndOfItsCycle) {
    auto shown = scope.Run(overlay->ShowHand({2.0f, 3.0f}, false));
    ASSERT_TRUE(shown.IsDone()) << "no loop runs, so the hand shows at once";
    EXPECT_TRUE(UpShown());
    EXPECT_FALSE(DownShown());
    EXPECT_EQ(overlay->HandPosition(), glm::vec2(2.0f, 3.0f));

    overlay->PlayHandClickingAnimation();
    // A second loop would add a wait of its own to the scheduler, so an unchanged count shows that
    // the repeated call started nothing.
    const std::size_t waits = engine->GetScheduler().PendingWaitCount();
    overlay->PlayHandClickingAnimation();
    EXPECT_EQ(engine->GetScheduler().PendingWaitCount(), waits) << "one loop at a time";

    // The times add up: 410 ms falls in the down phase, 1010 ms in the up phase of the second
    // cycle, and 1210 ms is still in that phase when the hand is hidden.
    RunFor(410ms);
    EXPECT_TRUE(DownShown());
    EXPECT_FALSE(UpShown());
    RunFor(600ms);
    EXPECT_TRUE(UpShown()) << "the second cycle";
    RunFor(200ms);

    overlay->HideHand();
    // The old loop is still finishing its cycle, so this call has to wait for it. Until then
    // neither pose may show and the task may not complete, or the hand would appear in the middle
    // of a dying loop.
    auto again = scope.Run(overlay->ShowHand({5.0f, 5.0f}, false));
    for (int frame = 0; frame < 75; ++frame) { // the rest of the up phase and the down phase
        Frame();
        ASSERT_FALSE(UpShown() || DownShown()) << "frame " << frame;
        ASSERT_FALSE(again.IsDone()) << "frame " << frame;
    }
    RunFor(60ms);
    EXPECT_FALSE(overlay->IsHandLoopRunning());
    EXPECT_TRUE(again.IsDone());
    EXPECT_TRUE(UpShown());
    EXPECT_EQ(overlay->HandPosition(), glm::vec2(5.0f, 5.0f));
}

TEST_F(TutorialViewManagerTest, TheMovementLoopSlidesTheHandWithTheDefaultEaseUntilItIsHidden) {
    auto shown = scope.Run(overlay->ShowHand({0.0f, 0.0f}, false));
    overlay->PlayHandMovementAnimation({-2.0f, 1.0f}, {2.0f, -1.0f});
    // A pass takes two seconds. At half time the ease gives 1 - (1 - 0.5)^2 = 0.75, so x is -2 + 3
    // = 1 and y is 1 - 1.5 = -0.5.
    RunFor(1000ms);
    // Eased out by a square: half the time covers three quarters of the way.
    EXPECT_NEAR(overlay->HandPosition().x, -2.0f + 4.0f * 0.75f, 0.05f);
    EXPECT_NEAR(overlay->HandPosition().y, 1.0f - 2.0f * 0.75f, 0.05f);
    RunFor(1010ms);
    // At 2010 ms the second pass is 10 ms old: the ease gives about 0.01, which puts x near -1.96.
    EXPECT_LT(overlay->HandPosition().x, -1.9f) << "a new pass starts from the start";

    overlay->HideHand();
    // This reaches 3010 ms, the middle of the second pass; the next step reaches 4020 ms, just
    // past its end. The hand then rests at the end point and doesn't jump back to the start.
    RunFor(1000ms);
    EXPECT_TRUE(overlay->IsHandLoopRunning()) << "the pass runs out first";
    RunFor(1010ms);
    EXPECT_FALSE(overlay->IsHandLoopRunning());
    EXPECT_NEAR(overlay->HandPosition().x, 2.0f, 1e-4f);
}

TEST_F(TutorialViewManagerTest, HighlightsAreReusedLastHiddenFirstAndPlacedFromTheirData) {
    overlay->ShowHighlightAreas(
        {HighlightDataByWorldParams{{1.0f, 2.0f}, {1.0f, 1.0f}, "Tutorial/highlight", true},
         HighlightDataByWorldParams{{3.0f, 4.0f}, {1.0f, 1.0f}, "Tutorial/highlight", false}});
    // Plain pointers serve to recognise the views later. Hiding puts the views in the pool and
    // keeps them, so the addresses can be compared after the next show.
    const TutorialHighlightView* first = overlay->ActiveHighlights()[0].Get();
    const TutorialHighlightView* second = overlay->ActiveHighlights()[1].Get();
    overlay->HideAllHighlightArea();
    EXPECT_EQ(overlay->PooledHighlightCount(), 2u);
    EXPECT_FALSE(first->GetNode().IsActiveSelf());
    EXPECT_FALSE(Shown("Dark"));

    // A 2 x 1.28 rectangle around (-1, -3): the hole's sprite is 2.56 units square.
    const std::array<glm::vec3, 4> corners{glm::vec3{-2.0f, -3.64f, 0.0f}, glm::vec3{-2.0f, -2.36f, 0.0f},
                                           glm::vec3{0.0f, -2.36f, 0.0f}, glm::vec3{0.0f, -3.64f, 0.0f}};
    overlay->ShowHighlightAreas(
        {HighlightDataByUiParams{corners, "Tutorial/highlight", false},
         HighlightDataByWorldParams{{0.5f, 0.5f}, {2.0f, 3.0f}, "Popups/glow", true},
         HighlightDataByWorldParams{{6.0f, 0.0f}, {1.0f, 1.0f}, "Tutorial/highlight", false}});
    const auto& active = overlay->ActiveHighlights();
    ASSERT_EQ(active.size(), 3u);
    // The pool works as a stack: the view hidden last comes out first, and the third request finds
    // the pool empty and gets a new view.
    EXPECT_EQ(active[0].Get(), second);
    EXPECT_EQ(active[1].Get(), first);
    EXPECT_NE(active[2].Get(), first);
    EXPECT_NE(active[2].Get(), second);
    EXPECT_EQ(overlay->PooledHighlightCount(), 0u);
    EXPECT_TRUE(Shown("Dark"));

    const quill::Node& fitted = active[0]->GetNode();
    EXPECT_NEAR(fitted.WorldPosition().x, -1.0f, 1e-4f);
    EXPECT_NEAR(fitted.WorldPosition().y, -3.0f, 1e-4f);
    EXPECT_NEAR(fitted.LocalScale().x, 2.0f / 2.56f, 1e-4f);
    EXPECT_NEAR(fitted.LocalScale().y, 0.5f, 1e-4f);
    EXPECT_FALSE(active[0]->IsGradientShown());
    const quill::Node& placed = active[1]->GetNode();
    EXPECT_EQ(placed.WorldPosition(), glm::vec3(0.5f, 0.5f, 0.0f));
    EXPECT_EQ(placed.LocalScale(), glm::vec3(2.0f, 3.0f, 1.0f));
    // This view showed another shape before, so reuse has to replace the shape as well as the
    // position and scale.
    EXPECT_EQ(active[1]->Shape(), "Popups/glow");
    EXPECT_TRUE(active[1]->IsGradientShown());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(TutorialViewManagerTest, ATooltipOutsideTheViewIsPulledBackInsideTwoFramesLater) {
    const float right = Camera().HalfWidth();
    overlay->ShowTooltip("Track your Mission \n progress here", {right - 0.5f, 2.0f});
    auto& tooltip = *OverlayPart("Tooltip")->GetComponent<quill::RectTransform>();
    EXPECT_EQ(OverlayPart("Tooltip/Bubble/Label")->GetComponent<quill::TextRenderer>()->Text(),
              "Track your Mission \n progress here");
    Frame();
    EXPECT_EQ(tooltip.GetNode().WorldPosition(), glm::vec3(right - 0.5f, 2.0f, 0.0f))
        << "still where it was put";
    // The height is read after one frame, when the frame has been fitted to the two lines of text.
    const float twoLines = tooltip.Size().y;
    Frame();
    std::array<glm::vec3, 4> corners{};
    tooltip.GetWorldCorners(corners);
    // Corner 2 is the top right one. The tooltip moves left until that corner keeps the spacing
    // from the edge, and its height in the view doesn't change.
    EXPECT_NEAR(corners[2].x, right - TutorialViewManager::TOOLTIP_SPACING_FROM_SCREEN, 1e-4f);
    EXPECT_FLOAT_EQ(tooltip.GetNode().WorldPosition().y, 2.0f);

    overlay->ShowTooltip("Track your Moves here", {0.0f, 0.0f});
    Frames(2);
    EXPECT_LT(tooltip.Size().y, twoLines) << "the frame fits the text";
    EXPECT_EQ(tooltip.GetNode().WorldPosition(), glm::vec3(0.0f)) << "a tooltip inside the view stays";
    overlay->HideTooltip();
    EXPECT_FALSE(Shown("Tooltip"));
}

TEST_F(TutorialViewManagerTest, ATooltipWiderThanTheViewIsDrawnSmallerAndWholeInsideIt) {
    const float half = Camera().HalfWidth();
    overlay->ShowTooltip("A line of text far too long to fit across a narrow phone screen", {0.0f, 2.0f});
    Frames(2);
    auto& tooltip = *OverlayPart("Tooltip")->GetComponent<quill::RectTransform>();
    std::array<glm::vec3, 4> corners{};
    tooltip.GetWorldCorners(corners);
    // Both sides touch their margins at once, so the drawn width is the view's width less twice
    // the spacing.
    EXPECT_NEAR(corners[0].x, -half + TutorialViewManager::TOOLTIP_SPACING_FROM_SCREEN, 1e-3f);
    EXPECT_NEAR(corners[2].x, half - TutorialViewManager::TOOLTIP_SPACING_FROM_SCREEN, 1e-3f);
    EXPECT_TRUE(errors.empty()) << errors.front();

    overlay->ShowTooltip("Short", {0.0f, 2.0f});
    // No frame runs in between, so ShowTooltip itself has to reset the scale left by the long
    // text.
    EXPECT_EQ(tooltip.GetNode().LocalScale(), glm::vec3(1.0f)) << "the next tooltip starts at its own size";
}

TEST_F(TutorialViewManagerTest, HideAllLeavesNothingShown) {
    overlay->ToggleDarkBg(true);
    EXPECT_TRUE(Shown("Dark"));
    overlay->HideAll();
    EXPECT_FALSE(Shown("Dark"));

    overlay->ShowHighlightAreas({});
    EXPECT_TRUE(Shown("Dark")) << "also for no holes";
    overlay->ShowHighlightAreas(
        {HighlightDataByWorldParams{{0.0f, 0.0f}, {1.0f, 1.0f}, "Tutorial/highlight", true}});
    overlay->ShowTooltip("Collect Flowers by shooting\ndirectly or matching nearby", {0.0f, 3.0f});
    // The flag picks the first pose: true shows Down here, where false showed Up in the click loop
    // test.
    auto shown = scope.Run(overlay->ShowHand({0.0f, 0.0f}, true));
    EXPECT_TRUE(DownShown());
    RunFor(100ms);
    overlay->HideAll();
    for (const char* part : {"Dark", "Tooltip", "Hand/Pose/Up", "Hand/Pose/Down"}) {
        EXPECT_FALSE(Shown(part)) << part;
    }
    EXPECT_TRUE(overlay->ActiveHighlights().empty());
    // The one highlight goes back to the pool for reuse. No hand loop was started, so the hand is
    // inactive at once.
    EXPECT_EQ(overlay->PooledHighlightCount(), 1u);
    EXPECT_FALSE(overlay->IsHandActive());
}

} // namespace
} // namespace quillmoor::tutorial_testing
