/*
 * Checks the views of single board cells: where they sit, when a portal is visible, how hover
 * cells animate, and how the marker and mask switch. Tests change a view or its state directly
 * and, where the result depends on time, run frames before looking at the nodes. State set on a
 * cell, such as ComingBubble, reaches the portal's visibility in the next frame.
 */
#include "engine/animation/ClipAnimation.h"
#include "engine/render/SpriteRenderer.h"
#include "game/ingame/bubbles/BoardViewsFixture.h"
#include "ingame/board/cells/InGameCellViews.h"

namespace quillmoor::testing {
namespace {

class InGameCellViewsTest : public BoardViewsFixture {
protected:
    // The grid is indexed by column and then by row. The index must lie inside the loaded board,
    // since nothing is checked here.
    InGameCellViewBase& View(BoardIndex index) {
        return *Get<ICellsDataProvider>()
                    .Grid()[static_cast<std::size_t>(index.x)][static_cast<std::size_t>(index.y)];
    }
};

TEST_F(InGameCellViewsTest, ACellViewSitsOnItsCellAndItsPortalStandsHigherOnTopOfItsColumn) {
    Load("^- .-\n^- .-\n.- .-\n", 0.8f);
    InGameCellViewBase& top = View({0, 2});
    EXPECT_EQ(top.State().Index, (BoardIndex{0, 2}));
    // With cells of 0.8, the centre of (0, 2) is 0.5 * 0.8 = 0.4 across and 2.5 * 0.8 = 2.0 up.
    EXPECT_EQ(top.GetNode().WorldPosition(), (glm::vec3{0.4f, 2.0f, 0.0f}));
    EXPECT_EQ(top.State().Position, (glm::vec3{0.4f, 2.0f, 0.0f}));
    EXPECT_FLOAT_EQ(top.GetNode().LocalScale().x, 1.25f * 0.8f);
    // The portal of the top row stands 0.01 higher in its cell than the one a row below.
    EXPECT_FLOAT_EQ(top.Portal()->LocalPosition().y, 0.23f);
    EXPECT_FLOAT_EQ(View({0, 1}).Portal()->LocalPosition().y, 0.22f);
}

TEST_F(InGameCellViewsTest, APortalShowsOnlyWhileABubbleIsOnItsWay) {
    Load("^- .-\n.- .-\n");
    InGameCellViewBase& portal = View({0, 1});
    InGameCellViewBase& plain = View({1, 1});
    BubbleStateData coming;
    Frame();
    EXPECT_FALSE(portal.Portal()->IsActiveSelf());
    portal.State().ComingBubble = &coming;
    plain.State().ComingBubble = &coming;
    Frame();
    EXPECT_TRUE(portal.Portal()->IsActiveSelf());
    EXPECT_FALSE(plain.Portal()->IsActiveSelf()) << "only a portal cell shows its portal";
    // Besides hiding the portal, this drops the pointers to a local that is destroyed before the
    // fixture's cells are.
    portal.State().ComingBubble = nullptr;
    plain.State().ComingBubble = nullptr;
    Frame();
    EXPECT_FALSE(portal.Portal()->IsActiveSelf());
}

TEST_F(InGameCellViewsTest, HoverCellsShowTheirColourAndPlayTheirClipOnHover) {
    Load("y- l-\n.- .-\n");
    // Casting to a reference throws when the view has another type, so a wrong cell class ends the
    // test here.
    auto& paint = dynamic_cast<PaintHoverCellView&>(View({0, 1}));
    auto& leafs = dynamic_cast<LeafsHoverCellView&>(View({1, 1}));
    EXPECT_EQ(paint.GetNode()
                  .Find(PaintHoverCellView::BACKGROUND_PATH)
                  ->GetComponent<quill::SpriteRenderer>()
                  ->SpriteName(),
              "Cells/bubble_yellow_spawner_cell");
    EXPECT_NE(dynamic_cast<InGameHoverCellState*>(&leafs.State()), nullptr);

    Frame();
    EXPECT_FALSE(paint.GetNode().Find("Splash")->IsActiveSelf()) << "the splash waits for a bubble";

    paint.PlayHoverAnimation();
    leafs.PlayHoverAnimation();
    EXPECT_TRUE(
        paint.GetNode().GetComponent<quill::ClipAnimation>()->IsPlaying(PaintHoverCellView::HOVER_CLIP));
    EXPECT_TRUE(
        leafs.GetNode().GetComponent<quill::ClipAnimation>()->IsPlaying(LeafsHoverCellView::HOVER_CLIP));
    // Ten frames land in the middle of both clips. After fifty more the paint clip is over and the
    // background must be back at its own size.
    Frames(10);
    EXPECT_GT(paint.GetNode().Find("Background")->LocalScale().x, 1.0f)
        << "the cell swells as the bubble passes";
    EXPECT_NE(leafs.GetNode().Find("Leaves")->LocalRotation(), 0.0f) << "the leaves shake";
    Frames(50);
    EXPECT_FLOAT_EQ(paint.GetNode().Find("Background")->LocalScale().x, 1.0f);
    EXPECT_FALSE(paint.GetNode().Find("Splash")->IsActiveSelf());
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
}

TEST_F(InGameCellViewsTest, TheMarkerAndTheMaskSwitchOnAndOff) {
    Load(".- .-\n");
    InGameCellViewBase& cell = View({1, 0});
    cell.ToggleAvailableShotTargetMarker(true);
    cell.ToggleMask(true);
    // No frame is run in between: the switches act at once, unlike the portal.
    EXPECT_TRUE(cell.ShotTargetMarker()->IsActiveSelf());
    EXPECT_TRUE(cell.CellMask()->IsActiveSelf());
    cell.ToggleAvailableShotTargetMarker(false);
    cell.ToggleMask(false);
    EXPECT_FALSE(cell.ShotTargetMarker()->IsActiveSelf());
    EXPECT_FALSE(cell.CellMask()->IsActiveSelf());
}

} // namespace
} // namespace quillmoor::testing
