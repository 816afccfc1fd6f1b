#include "../BoardFixture.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

namespace quillmoor::testing {
namespace {

class AuthoredLevelBoard : public BoardFixture, public ::testing::WithParamInterface<const char*> {};

// A start board at rest stays as drawn: nothing falls, nothing explodes, nothing is refilled.
TEST_P(AuthoredLevelBoard, StartsFullAndAtRest) {
    LoadLevel(AuthoredLevel(GetParam()));
    const std::string start = BoardText();
    constexpr int SETTLE_FRAMES = 200;
    Frames(SETTLE_FRAMES);
    ASSERT_TRUE(RunChainReaction());
    EXPECT_EQ(BoardText(), start);
    const auto& cells = Get<ICellsDataProvider>();
    for (const InGameCellStateBase* empty : cells.GetCells([&cells](const InGameCellStateBase& cell) {
             return cell.IsFillCell && cells.GetBubbleState(cell.Index) == nullptr;
         })) {
        ADD_FAILURE() << "the fill cell " << empty->Index.ToString() << " starts empty\n" << start;
    }
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
}

INSTANTIATE_TEST_SUITE_P(Levels, AuthoredLevelBoard, ::testing::Values("001.level", "002.level", "003.level"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string{"Level"} + std::string{info.param}.substr(0, 3);
                         });

} // namespace
} // namespace quillmoor::testing
