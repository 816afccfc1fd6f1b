/*
 * Loads every authored level file from the source content folder and checks rules that the level
 * format alone does not enforce. The files are parsed once per test into pairs of file name and
 * level, so each failure can name its file. Two helpers turn a level's flat list of cells into a
 * grid and search it for groups of equal colour; the other tests walk the list directly. Some
 * rules hold for every level, while the fixed frame applies only up to the last level of the first
 * episode.
 */
#include "core/LevelText.h"
#include "core/LevelValidator.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace quillmoor {
namespace {

namespace fs = std::filesystem;

/// The levels of the first episode, which share one frame.
constexpr std::int32_t EPISODE_ONE_LAST_LEVEL = 9;

// The levels as the designers drew them, in file-name order.
std::vector<std::pair<std::string, LevelData>> AuthoredLevels() {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(fs::path{QUILL_SOURCE_CONTENT_DIR} / "levels")) {
        if (entry.path().extension() == ".level") {
            files.push_back(entry.path());
        }
    }
    // A directory iterator has no defined order. The paths are compared as text, so numbers in the
    // names need equal width: "10" sorts before "2", but "02" before "10".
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
    // The grid holds pointers into the level's own cell list, so the level must outlive it and its
    // list must not change meanwhile. Positions that the list does not mention stay null.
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
    // Gives a colour only for a normal bubble on the board. Positions off the board, empty cells
    // and special bubbles all give nothing, so they end a group. The cell is read through its
    // pointer, so the level has to list every position inside gridSize.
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
            // A cell already reached belongs to a group that has been measured, so each group is
            // counted from its first cell only.
            if (!color || seen[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)]) {
                continue;
            }
            int size = 0;
            // A flood fill with an explicit stack: each popped cell adds one to the size and
            // pushes its unseen neighbours of the same colour.
            std::vector<BoardIndex> open{{x, y}};
            // Cells are marked when pushed, not when popped; otherwise a cell with two neighbours
            // in the group could be pushed twice and counted twice.
            seen[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = true;
            while (!open.empty()) {
                const BoardIndex at = open.back();
                open.pop_back();
                ++size;
                for (const BoardIndex step :
                     {BoardIndex::Right, BoardIndex::Up, BoardIndex::Left, BoardIndex::Down}) {
                    const BoardIndex next = at + step;
                    // The colour is compared first, and color holds a value here, so a neighbour
                    // off the board never matches and seen is not indexed outside its range.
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
        // Position and number must agree, the first file holding level 1, so a gap, a duplicate or
        // a misordered name shows up here.
        EXPECT_EQ(level.levelNumber, static_cast<std::int32_t>(i + 1)) << file;
    }
}

TEST(AuthoredLevelsTest, StartBoardsAreFullAndHoldNoMatch) {
    for (const auto& [file, level] : AuthoredLevels()) {
        for (const CellSetupState& cell : level.boardCellsStates) {
            // The check works both ways: a fill cell without a bubble fails, and so does a bubble
            // in a cell that is not a fill cell.
            EXPECT_EQ(cell.HoldingBubble, cell.FillCell) << file << " " << cell.BoardIndex.ToString();
        }
        // Groups of one or two are allowed; three touching normal bubbles of one colour already
        // count as a match.
        EXPECT_LT(LargestStartGroup(level), 3) << file;
    }
}

// Episode 1 teaches on one frame: nine columns and the shooter's block at the bottom centre.
TEST(AuthoredLevelsTest, EpisodeOneHasNineColumnsAndTheShooterInTheLowerMiddle) {
    constexpr int COLUMNS = 9;
    constexpr int SHOOTER_SIDE = 3;
    // (9 - 3) / 2 = 3, so the block covers columns 3 to 5 and rows 0 to 2.
    constexpr int SHOOTER_LEFT = (COLUMNS - SHOOTER_SIDE) / 2;
    for (const auto& [file, level] : AuthoredLevels()) {
        if (level.levelNumber > EPISODE_ONE_LAST_LEVEL) {
            continue;
        }
        EXPECT_EQ(level.gridSize.x, COLUMNS) << file;
        for (const CellSetupState& cell : level.boardCellsStates) {
            const BoardIndex at = cell.BoardIndex;
            const bool inShooter =
                at.x >= SHOOTER_LEFT && at.x < SHOOTER_LEFT + SHOOTER_SIDE && at.y < SHOOTER_SIDE;
            // Equality demands both that the cells of the block are assigned and that no cell
            // elsewhere is.
            EXPECT_EQ(cell.IsAssignedToPc, inShooter) << file << " " << at.ToString();
        }
    }
}

// Wherever a level puts the shooter, its area is one 3x3 block on the bottom row, big enough for the
// shooter and the tappable next bubble; and no fill cell touches it, since a shot stopped by a bubble
// beside the area would stop inside it and lose the level on a careless sideways aim.
TEST(AuthoredLevelsTest, TheShootersAreaIsAThreeByThreeBlockOnTheBottomWithNoBubblesBesideIt) {
    constexpr int SHOOTER_SIDE = 3;
    for (const auto& [file, level] : AuthoredLevels()) {
        std::optional<BoardIndex> corner;
        for (const CellSetupState& cell : level.boardCellsStates) {
            // Picks the leftmost assigned cell and, within that column, the lowest, whatever order
            // the cells are listed in. For a proper block this is its bottom left corner.
            if (cell.IsAssignedToPc && (!corner || cell.BoardIndex.x < corner->x ||
                                        (cell.BoardIndex.x == corner->x && cell.BoardIndex.y < corner->y))) {
                corner = cell.BoardIndex;
            }
        }
        // Fatal, because everything below reads the corner.
        ASSERT_TRUE(corner.has_value()) << file;
        EXPECT_EQ(corner->y, 0) << file << ": the shooter stands on the bottom row";
        const auto inArea = [&](BoardIndex at) {
            return at.x >= corner->x && at.x < corner->x + SHOOTER_SIDE && at.y >= corner->y &&
                   at.y < corner->y + SHOOTER_SIDE;
        };
        for (const CellSetupState& cell : level.boardCellsStates) {
            const BoardIndex at = cell.BoardIndex;
            EXPECT_EQ(cell.IsAssignedToPc, inArea(at)) << file << " " << at.ToString();
            // Covers the ring one cell wide to the left, right and above, corners included. With
            // the corner at (3, 0) that is columns 2 to 6 up to row 3, minus the area itself. No
            // lower limit on y is needed, as the area stands on the bottom row.
            const bool besideArea = !inArea(at) && at.x >= corner->x - 1 &&
                                    at.x <= corner->x + SHOOTER_SIDE && at.y <= corner->y + SHOOTER_SIDE;
            EXPECT_FALSE(besideArea && cell.FillCell)
                << file << " " << at.ToString() << " is a fill cell beside the shooter's area";
        }
    }
}

} // namespace
} // namespace quillmoor
