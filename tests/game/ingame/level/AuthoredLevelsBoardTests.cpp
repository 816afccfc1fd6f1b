/*
 * Runs one test per level file in the content directory: load the level, let it settle, run a
 * chain reaction and compare the board's text with the one taken right after loading.
 */
#include "../BoardFixture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace quillmoor::testing {
namespace {

/// Every level file of the game, in name order.
std::vector<std::string> LevelFiles() {
    std::vector<std::string> files;
    for (const auto& entry :
         std::filesystem::directory_iterator{std::filesystem::path{QUILL_SOURCE_CONTENT_DIR} / "levels"}) {
        if (entry.path().extension() == ".level") {
            files.push_back(entry.path().filename().string());
        }
    }
    // Directory order is unspecified; sorting keeps the test order the same on every machine.
    std::sort(files.begin(), files.end());
    return files;
}

class AuthoredLevelBoard : public BoardFixture, public ::testing::WithParamInterface<std::string> {};

// A start board at rest stays as drawn: nothing falls, nothing explodes, nothing is refilled.
TEST_P(AuthoredLevelBoard, StartsFullAndAtRest) {
    LoadLevel(AuthoredLevel(GetParam()));
    const std::string start = BoardText();
    constexpr int SETTLE_FRAMES = 200;
    Frames(SETTLE_FRAMES);
    ASSERT_TRUE(RunChainReaction());
    EXPECT_EQ(BoardText(), start);
    const auto& cells = Get<ICellsDataProvider>();
    // Unchanged text alone would let a hole pass that was there from the start, so empty fill
    // cells are looked for separately. ADD_FAILURE does not stop the test, so every such cell is
    // listed.
    for (const InGameCellStateBase* empty : cells.GetCells([&cells](const InGameCellStateBase& cell) {
             return cell.IsFillCell && cells.GetBubbleState(cell.Index) == nullptr;
         })) {
        ADD_FAILURE() << "the fill cell " << empty->Index.ToString() << " starts empty\n" << start;
    }
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
}

INSTANTIATE_TEST_SUITE_P(Levels, AuthoredLevelBoard, ::testing::ValuesIn(LevelFiles()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             // Test names must be unique, so no two files may share their first
                             // three characters.
                             return "Level" + info.param.substr(0, 3);
                         });

} // namespace
} // namespace quillmoor::testing
