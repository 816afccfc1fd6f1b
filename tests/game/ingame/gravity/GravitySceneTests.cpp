#include "../BoardFixture.h"
#include "ingame/board/bubbles/IBubblesFactory.h"
#include "ingame/board/bubbles/NormalBubbleView.h"
#include "ingame/board/cells/ICellsActionsService.h"
#include "ingame/board/gravity/IFallingBubblesActionsService.h"

#include <string>

#include <gtest/gtest.h>

namespace quillmoor::testing {
namespace {

class GravitySceneTest : public BoardFixture {
protected:
    /// A shooter bubble put on the board at a cell's centre, as a landed shot would be.
    BubbleViewBase& PlaceByHand(BoardIndex index, BubbleColor color) {
        BubbleViewBase* bubble = Get<IBubblesFactory>().CreateUserShooterBubble(color);
        bubble->SetPosition(glm::vec3{Get<ICellsDataProvider>().BoardIndexToPosition(index), 0.0f});
        Get<IBubblesLifeCycleManager>().SetBubbleLifeCycle(bubble, BubbleLifeCycleType::BOARD);
        auto& cells = Get<ICellsActionsService>();
        cells.SetGridDirty();
        cells.UpdateBubblesIndexes();
        return *bubble;
    }
};

// The shot hangs in a non-fill cell on the pink bubble to its left. When that bubble is sent down, the
// shot reserves the cell below itself in the same pass; the targeting must then leave that cell alone,
// though the yellow bubble up to its right could fall into it diagonally.
TEST_F(GravitySceneTest, ACellThatARiderReservedDuringThePassGetsNoSecondBubble) {
    LoadLevel("level: 1\ndifficulty: SIMPLE\npc: FIRE\ncolors: G P B Y\nmoves: 20\nmission: EXPLODE_ANY 50\n"
              "grid:\n"
              "^- ^- ^-\n"
              ".G .Y .B\n"
              ".P _- .Y\n"
              ".- .- .G\n"
              "s- s- s-\n");
    auto& cells = Get<ICellsDataProvider>();
    auto& gravity = Get<IFallingBubblesActionsService>();
    BubbleViewBase& shot = PlaceByHand({1, 2}, BubbleColor::PINK);
    gravity.StickUserMoveBubble(shot);
    BubbleStateData* contra = shot.StateData().ContraBubble;
    ASSERT_NE(contra, nullptr);
    ASSERT_EQ(cells.GetBubbleIndex(*contra), (BoardIndex{0, 2}));
    const BubbleStateData* diagonal = cells.GetBubbleState(BoardIndex{2, 2});

    gravity.CalculateBubblesMovementTarget();

    EXPECT_EQ(contra->MovingTarget, (BoardIndex{0, 1}));
    EXPECT_TRUE(shot.StateData().IsStickyMoving);
    EXPECT_EQ(cells.GetCell(BoardIndex{1, 1})->ComingBubble, &shot.StateData());
    EXPECT_FALSE(diagonal->IsMovingInitiate) << "sent into the cell the rider holds";
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);

    // The two fall together and the shot rests in the fill cell it rode into.
    ASSERT_TRUE(RunChainReaction());
    EXPECT_EQ(cells.GetBubbleIndex(shot.StateData()), (BoardIndex{1, 1}));
    EXPECT_EQ(shot.StateData().ContraBubble, nullptr);
    EXPECT_EQ(cells.GetBubbleState(BoardIndex{2, 2}), diagonal);
    EXPECT_EQ(BoardText().substr(BoardText().size() - 8), "PPG\n...\n");
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
}

} // namespace
} // namespace quillmoor::testing
