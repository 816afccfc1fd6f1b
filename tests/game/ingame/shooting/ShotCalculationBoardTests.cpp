#include "../BoardFixture.h"
#include "ShotBoard.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

namespace quillmoor::testing {
namespace {

/// The grid rows of a level text, from the top.
std::vector<std::string> GridRows(const std::string& levelText) {
    std::istringstream lines{levelText};
    std::vector<std::string> rows;
    bool inGrid = false;
    for (std::string line; std::getline(lines, line);) {
        if (inGrid && !line.empty() && line.front() != '#') {
            rows.push_back(line);
        }
        inGrid = inGrid || line.rfind("grid:", 0) == 0;
    }
    return rows;
}

std::string Describe(const CalculateShotTargetResults& shot) {
    std::string text =
        fmt::format("{} at {} ({:a}, {:a}) stopped by ({:a}, {:a}), bounces",
                    boost::describe::enum_to_string(shot.ValidationResults, "?"),
                    shot.FixedTargetIndex.ToString(), shot.FakeTargetPosition.x, shot.FakeTargetPosition.y,
                    shot.ObstaclePosition.x, shot.ObstaclePosition.y);
    for (const glm::vec3& bounce : shot.BouncePositions) {
        text += fmt::format(" ({:a}, {:a})", bounce.x, bounce.y);
    }
    return text;
}

class ShotsOnAuthoredLevels : public BoardFixture, public ::testing::WithParamInterface<const char*> {};

// The plain test board stands in for the real one in the other shot tests: on the real scene's board
// every shot from the shooter, of every kind, and the scan come out the same to the last bit.
TEST_P(ShotsOnAuthoredLevels, AgreeWithThePlainTestBoard) {
    const std::string level = AuthoredLevel(GetParam());
    LoadLevel(level);
    auto& cells = Get<ICellsDataProvider>();
    ShotRig plain(GridRows(level), cells.CellSize(), Get<ICellsDataSetter>().GridLeftBottomCornerPosition());
    ASSERT_EQ(plain.board.GridSize(), cells.GridSize());
    // Both boards must hold the level's start bubbles in the same cells.
    for (int x = 0; x < cells.GridSize().x; ++x) {
        for (int y = 0; y < cells.GridSize().y; ++y) {
            ASSERT_EQ(cells.GetCell(BoardIndex{x, y})->Bubble != nullptr,
                      plain.board.CellAt({x, y}).Bubble != nullptr)
                << "cell " << BoardIndex(x, y).ToString() << " of\n"
                << BoardText() << ::testing::PrintToString(errors);
        }
    }
    plain.Init();

    // The level's set-up has placed the shooter and started the first scan.
    auto& shooter = Get<IShooterPositionService>();
    auto& shots = Get<IShotCalculationService>();
    const glm::vec2 origin = shooter.ShooterPosition();
    ASSERT_EQ(origin, plain.shooter().ShooterPosition());

    for (const PcType powerUp : {PcType::NONE, PcType::FIRE, PcType::MISSILE}) {
        for (int degrees = 0; degrees < 360; ++degrees) {
            const glm::vec2 direction = Towards(degrees);
            const std::string real = Describe(
                shots.CalculateShotTargets(glm::vec3{direction, 0.0f}, glm::vec3{origin, 0.0f}, powerUp));
            const std::string expected = Describe(plain.Shoot(direction, origin, powerUp));
            ASSERT_EQ(real, expected) << boost::describe::enum_to_string(powerUp, "?") << " at " << degrees;
        }
    }

    // While the level is played the scan spreads over frames.
    constexpr int SCAN_FRAMES = 30;
    Frames(SCAN_FRAMES);
    EXPECT_EQ(*shots.AvailableShotsTargets(), *plain.shots().AvailableShotsTargets());
    EXPECT_FALSE(shots.AvailableShotsTargets()->empty());
}

INSTANTIATE_TEST_SUITE_P(Levels, ShotsOnAuthoredLevels,
                         ::testing::Values("001.level", "002.level", "003.level"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string{"Level"} + std::string{info.param}.substr(0, 3);
                         });

} // namespace
} // namespace quillmoor::testing
