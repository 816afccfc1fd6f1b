#include "core/LevelText.h"
#include "core/LevelValidator.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace quillmoor {
namespace {

namespace fs = std::filesystem;

// The levels as the designers drew them, in file-name order.
std::vector<std::pair<std::string, LevelData>> AuthoredLevels() {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(fs::path{QUILL_SOURCE_CONTENT_DIR} / "levels")) {
        if (entry.path().extension() == ".level") {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    std::vector<std::pair<std::string, LevelData>> levels;
    for (const fs::path& file : files) {
        std::ifstream in{file};
        std::ostringstream text;
        text << in.rdbuf();
        levels.emplace_back(file.filename().string(), ParseLevelText(text.str(), file.filename().string()));
    }
    return levels;
}

/// The cells of a level by index, `[x][y]`.
std::vector<std::vector<const CellSetupState*>> Grid(const LevelData& level) {
    std::vector<std::vector<const CellSetupState*>> grid(
        static_cast<std::size_t>(level.gridSize.x),
        std::vector<const CellSetupState*>(static_cast<std::size_t>(level.gridSize.y), nullptr));
    for (const CellSetupState& cell : level.boardCellsStates) {
        grid[static_cast<std::size_t>(cell.BoardIndex.x)][static_cast<std::size_t>(cell.BoardIndex.y)] =
            &cell;
    }
    return grid;
}

/// The largest group of touching (side by side or one above the other) normal bubbles of one colour.
int LargestStartGroup(const LevelData& level) {
    const auto grid = Grid(level);
    const auto colorAt = [&](int x, int y) -> std::optional<BubbleColor> {
        if (x < 0 || y < 0 || x >= level.gridSize.x || y >= level.gridSize.y) {
            return std::nullopt;
        }
        const CellSetupState& cell = *grid[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
        if (!cell.HoldingBubble || cell.BubbleState.type != BubbleType::NORMAL) {
            return std::nullopt;
        }
        return cell.BubbleState.color;
    };
    std::vector<std::vector<bool>> seen(static_cast<std::size_t>(level.gridSize.x),
                                        std::vector<bool>(static_cast<std::size_t>(level.gridSize.y)));
    int largest = 0;
    for (int x = 0; x < level.gridSize.x; ++x) {
        for (int y = 0; y < level.gridSize.y; ++y) {
            const auto color = colorAt(x, y);
            if (!color || seen[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)]) {
                continue;
            }
            int size = 0;
            std::vector<BoardIndex> open{{x, y}};
            seen[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = true;
            while (!open.empty()) {
                const BoardIndex at = open.back();
                open.pop_back();
                ++size;
                for (const BoardIndex step :
                     {BoardIndex::Right, BoardIndex::Up, BoardIndex::Left, BoardIndex::Down}) {
                    const BoardIndex next = at + step;
                    if (colorAt(next.x, next.y) == color &&
                        !seen[static_cast<std::size_t>(next.x)][static_cast<std::size_t>(next.y)]) {
                        seen[static_cast<std::size_t>(next.x)][static_cast<std::size_t>(next.y)] = true;
                        open.push_back(next);
                    }
                }
            }
            largest = std::max(largest, size);
        }
    }
    return largest;
}

TEST(AuthoredLevelsTest, TheFirstLevelsArePlayable) {
    const auto levels = AuthoredLevels();
    ASSERT_GE(levels.size(), 3u);
    LevelValidator folder;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const auto& [file, level] = levels[i];
        EXPECT_NO_THROW(folder.Add(level, file));
        EXPECT_EQ(level.levelNumber, static_cast<std::int32_t>(i + 1)) << file;
    }
}

TEST(AuthoredLevelsTest, StartBoardsAreFullAndHoldNoMatch) {
    for (const auto& [file, level] : AuthoredLevels()) {
        for (const CellSetupState& cell : level.boardCellsStates) {
            EXPECT_EQ(cell.HoldingBubble, cell.FillCell) << file << " " << cell.BoardIndex.ToString();
        }
        EXPECT_LT(LargestStartGroup(level), 3) << file;
    }
}

TEST(AuthoredLevelsTest, NineColumnsAndAThreeByThreeShooterInTheLowerMiddle) {
    constexpr int COLUMNS = 9;
    constexpr int SHOOTER_SIDE = 3;
    constexpr int SHOOTER_LEFT = (COLUMNS - SHOOTER_SIDE) / 2;
    for (const auto& [file, level] : AuthoredLevels()) {
        EXPECT_EQ(level.gridSize.x, COLUMNS) << file;
        for (const CellSetupState& cell : level.boardCellsStates) {
            const BoardIndex at = cell.BoardIndex;
            const bool inShooter =
                at.x >= SHOOTER_LEFT && at.x < SHOOTER_LEFT + SHOOTER_SIDE && at.y < SHOOTER_SIDE;
            EXPECT_EQ(cell.IsAssignedToPc, inShooter) << file << " " << at.ToString();
        }
    }
}

} // namespace
} // namespace quillmoor
