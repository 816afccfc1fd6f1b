#include "ShotBoard.h"

#include <gtest/gtest.h>

namespace quillmoor::testing {
namespace {

TEST(ShooterPositionServiceTests, StandsAtTheCentreOfTheAreasBoundingRectangle) {
    // A 2 x 2 area whose cell centres are (1, 1) to (2, 2) in cell units.
    ShotRig square(
        {
            ".- .- .- .-",
            ".- s- s- .-",
            ".- s- s- .-",
            ".- .- .- .-",
        },
        1.0f, {-0.5f, -0.5f});
    square.shooter().Init();
    EXPECT_EQ(square.shooter().PcAreaBorders(), glm::vec4(0.5f, 2.5f, 2.5f, 0.5f));
    EXPECT_EQ(square.shooter().ShooterPosition(), glm::vec2(1.5f, 1.5f));

    // An L leaves the rectangle's centre in a cell that is not part of the area.
    ShotRig ell(
        {
            "s- .- .-",
            "s- .- .-",
            "s- s- s-",
        },
        2.0f, {10.0f, -4.0f});
    ell.shooter().Init();
    EXPECT_EQ(ell.shooter().PcAreaBorders(), glm::vec4(10.0f, 2.0f, 16.0f, -4.0f));
    EXPECT_EQ(ell.shooter().ShooterPosition(), glm::vec2(13.0f, -1.0f));
    EXPECT_FALSE(ell.board.GetCell(ell.shooter().ShooterPosition())->IsAssignedToPc);
}

TEST(ShooterPositionServiceTests, ALevelWithoutAPowerCharacterCellCannotBeSetUp) {
    ShotRig rig({".- .-", "_- _-"});
    EXPECT_THROW(rig.shooter().Init(), std::runtime_error);
}

} // namespace
} // namespace quillmoor::testing
