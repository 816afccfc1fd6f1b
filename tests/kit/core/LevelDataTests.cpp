/*
 * Checks how stored levels are read from JSON, as single records through quill::ReadRecord and as
 * whole folders through LevelsDataContainer. The folder tests write small files into the fixture's
 * folder, then build a container on it and look at its levels or at the ContentError it throws.
 * The container reads in its constructor, so the files must be written first. The other tests
 * build records in memory to pin lookup by number, copying and defaults.
 */
#include "core/LevelsDataContainer.h"
#include "engine/content/Record.h"

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

namespace quillmoor {
namespace {

// Two cells: a portal holding a pink bubble, and a hover cell that spawns a blue one. Fields left out
// keep their defaults.
constexpr const char* LEVEL_SEVEN = R"({
  "levelNumber": 7,
  "version": 1.5,
  "difficulty": "HIGH",
  "mission": {
    "movesCount": 20,
    "missionElements": [
      {"type": "EXPLODE_COLOR", "color": "PINK", "amount": 14},
      {"type": "EXPLODE_KEY_BUBBLE", "color": "NA", "amount": 6}
    ]
  },
  "gridSize": {"x": 2, "y": 1},
  "boardCellsStates": [
    {"BoardIndex": {"x": 0, "y": 0}, "InsertorCell": true, "FillCell": true, "HoldingBubble": true,
     "BubbleState": {"type": "NORMAL", "lifeCycle": "BOARD", "startPositionOnGrid": {"x": 0, "y": 0}, "color": "PINK"}},
    {"BoardIndex": {"x": 1, "y": 0}, "IsAssignedToPc": true, "CellType": "LEAFS_HOVER",
     "BubbleToSpawnOnHover": {"type": "KEY", "color": "BLUE"}}
  ],
  "Pc": "MISSILE",
  "AllowedBubbleColors": ["PINK", "BLUE"]
})";

class LevelsFolder : public ::testing::Test {
protected:
    LevelsFolder() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test name separates tests and the process id separates runs going on at the same
        // time, so parallel runs do not delete each other's files.
        folder = std::filesystem::temp_directory_path() /
                 (std::string{"quillmoor-levels-"} + test->name() + "-" + std::to_string(::getpid()));
        // A process id can come round again after a run that died before its destructor. A
        // leftover file would be read as one more level, so the folder is emptied first.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    ~LevelsFolder() override { std::filesystem::remove_all(folder); }

    void Write(const std::string& name, const std::string& text) const {
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before a container reads it. Opening truncates, which lets a test overwrite an
        // earlier file.
        std::ofstream(folder / name) << text;
    }
    /// The smallest level the container accepts: a portal above a shooter cell.
    static std::string Level(int number) {
        // y counts upwards, so (0, 0) is the shooter cell and (0, 1) the portal above it. Two
        // levels made here differ in their number alone.
        return R"({"levelNumber": )" + std::to_string(number) +
               R"(, "Pc": "FIRE", "gridSize": {"x": 1, "y": 2},
          "AllowedBubbleColors": ["PINK", "BLUE", "GREEN", "YELLOW"],
          "mission": {"movesCount": 5, "missionElements": [{"type": "EXPLODE_ANY", "color": "NA", "amount": 1}]},
          "boardCellsStates": [{"BoardIndex": {"x": 0, "y": 0}, "IsAssignedToPc": true},
                               {"BoardIndex": {"x": 0, "y": 1}, "InsertorCell": true, "FillCell": true}]})";
    }

    std::filesystem::path folder;
};

// The record alone: the two cells show every field, but are no level the container would accept.
TEST_F(LevelsFolder, ReadsEveryFieldByItsStoredName) {
    const LevelData record =
        quill::ReadRecord<LevelData>(quill::ParseData(LEVEL_SEVEN, "007.json"), "007.json");
    const LevelData* level = &record;

    EXPECT_FLOAT_EQ(level->version, 1.5f);
    EXPECT_EQ(level->difficulty, LevelDifficultyType::HIGH);
    EXPECT_EQ(level->mission.movesCount, 20);
    EXPECT_FALSE(level->mission.isInfinityMoves);
    ASSERT_EQ(level->mission.missionElements.size(), 2u);
    EXPECT_EQ(level->mission.missionElements[0].color, BubbleColor::PINK);
    EXPECT_EQ(level->mission.missionElements[0].amount, 14);
    EXPECT_EQ(level->mission.missionElements[1].type, MissionElementType::EXPLODE_KEY_BUBBLE);
    EXPECT_EQ(level->mission.missionElements[1].color, BubbleColor::NA);
    EXPECT_EQ(level->gridSize, BoardIndex(2, 1));
    EXPECT_EQ(level->Pc, PcType::MISSILE);
    EXPECT_EQ(level->AllowedBubbleColors, (std::vector<BubbleColor>{BubbleColor::PINK, BubbleColor::BLUE}));

    ASSERT_EQ(level->boardCellsStates.size(), 2u);
    const CellSetupState& portal = level->boardCellsStates[0];
    EXPECT_TRUE(portal.InsertorCell && portal.FillCell && portal.HoldingBubble);
    EXPECT_FALSE(portal.IsAssignedToPc || portal.IsOutOfBoard || portal.Blank);
    EXPECT_EQ(portal.BubbleState.lifeCycle, BubbleLifeCycleType::BOARD);
    EXPECT_EQ(portal.BubbleState.color, BubbleColor::PINK);
    EXPECT_EQ(portal.CellType, CellType::NORMAL);
    // A cell without the field gets a null pointer, not a default bubble, so a cell that spawns
    // nothing can be told apart.
    EXPECT_EQ(portal.BubbleToSpawnOnHover, nullptr);

    const CellSetupState& hover = level->boardCellsStates[1];
    EXPECT_EQ(hover.BoardIndex, BoardIndex(1, 0));
    EXPECT_TRUE(hover.IsAssignedToPc);
    EXPECT_FALSE(hover.HoldingBubble);
    EXPECT_EQ(hover.CellType, CellType::LEAFS_HOVER);
    ASSERT_NE(hover.BubbleToSpawnOnHover, nullptr);
    EXPECT_EQ(hover.BubbleToSpawnOnHover->type, BubbleType::KEY);
    EXPECT_EQ(hover.BubbleToSpawnOnHover->color, BubbleColor::BLUE);
    // The nested bubble gives just type and color, so BIRDS is the default life cycle.
    EXPECT_EQ(hover.BubbleToSpawnOnHover->lifeCycle, BubbleLifeCycleType::BIRDS);
}

TEST_F(LevelsFolder, WrittenLevelReadsBackWithEnumerationsByName) {
    const LevelData level =
        quill::ReadRecord<LevelData>(quill::ParseData(LEVEL_SEVEN, "007.json"), "007.json");
    const std::string text = quill::PrintData(quill::WriteData(level));
    EXPECT_NE(text.find(R"("BoardIndex":{"x":1,"y":0})"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("CellType":"LEAFS_HOVER")"), std::string::npos) << text;
    // The portal has no hover bubble, and the writer spells that out as null instead of leaving
    // the field out. The reader must take null back below.
    EXPECT_NE(text.find(R"("BubbleToSpawnOnHover":null)"), std::string::npos) << text;

    const LevelData again = quill::ReadRecord<LevelData>(quill::ParseData(text, "again.json"), "again.json");
    EXPECT_EQ(again.boardCellsStates[1].BubbleToSpawnOnHover->color, BubbleColor::BLUE);
    EXPECT_EQ(again.boardCellsStates[0].BubbleToSpawnOnHover, nullptr);
    EXPECT_EQ(again.mission.missionElements[1].color, BubbleColor::NA);
}

TEST_F(LevelsFolder, UnknownFieldNamesTheFileAndTheField) {
    Write("001.json", Level(1));
    Write("002.json",
          R"({"levelNumber": 2, "boardCellsStates": [{"BoardIndex": {"x": 0, "y": 0}, "Lock": 3}]})");
    try {
        LevelsDataContainer levels{folder};
        FAIL() << "the unknown field was accepted";
    } catch (const quill::ContentError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("002.json"), std::string::npos) << message;
        // The path starts at the record's root and counts list entries from 0, so the first cell's
        // field is boardCellsStates[0].Lock.
        EXPECT_NE(message.find("boardCellsStates[0].Lock"), std::string::npos) << message;
    }
}

TEST_F(LevelsFolder, EveryFileIsALevelFoundByNumber) {
    Write("002.json", Level(2));
    Write("001.json", Level(1));
    // The name has no .json ending, yet the file is read like the others: it is the third level
    // and supplies number 9.
    Write("notes", Level(9));
    const LevelsDataContainer levels{folder};
    ASSERT_EQ(levels.Levels().size(), 3u);
    EXPECT_EQ(levels.Levels()[0].levelNumber, 1); // file-name order, whatever the directory's order
    EXPECT_EQ(levels.Levels()[1].levelNumber, 2);
    ASSERT_NE(levels.GetLevelData(9), nullptr);
    // 3 falls in the gap between 2 and 9, 0 and -1 lie below the smallest number and 10 above the
    // largest. A lookup that took the number as a position would find a level for 0.
    for (const int missing : {0, -1, 3, 10}) {
        EXPECT_EQ(levels.GetLevelData(missing), nullptr) << missing;
    }
}

TEST_F(LevelsFolder, ManyFilesReadTogetherKeepTheirOrderAndTheFirstBadOneIsReported) {
    for (int number = 1; number <= 40; ++number) {
        // Padding to three digits makes name order equal number order; unpadded, 10.json would
        // sort before 2.json.
        Write(fmt::format("{:03}.json", number), Level(number));
    }
    {
        const LevelsDataContainer levels{folder};
        ASSERT_EQ(levels.Levels().size(), 40u);
        for (int number = 1; number <= 40; ++number) {
            EXPECT_EQ(levels.Levels()[static_cast<std::size_t>(number - 1)].levelNumber, number);
        }
    }
    // The two files fail differently: 031 is not JSON, while 017 is JSON with a string where a
    // number belongs. The later name is written first, so neither the order of writing nor the
    // kind of fault may decide which one is reported.
    Write("031.json", "{ not json");
    Write("017.json", R"({"levelNumber": "seventeen"})");
    try {
        LevelsDataContainer levels{folder};
        FAIL() << "the damaged files were accepted";
    } catch (const quill::ContentError& error) {
        EXPECT_NE(std::string{error.what()}.find("017.json"), std::string::npos) << error.what();
    }
}

TEST(LevelsDataContainerTest, TheEarlierOfTwoLevelsWithOneNumberWins) {
    LevelData first;
    first.levelNumber = 4;
    first.version = 1.0f;
    LevelData second = first;
    second.version = 2.0f;
    // These records have no cells or missions, so the test relies on this constructor not holding
    // them to the rules for a playable level.
    const LevelsDataContainer levels{std::vector<LevelData>{first, second}};
    ASSERT_NE(levels.GetLevelData(4), nullptr);
    EXPECT_FLOAT_EQ(levels.GetLevelData(4)->version, 1.0f);
}

TEST(LevelsDataContainerTest, MissingFolderIsAContentError) {
    EXPECT_THROW(LevelsDataContainer{std::filesystem::path{"/nonexistent/levels"}}, quill::ContentError);
}

TEST(LevelRecordsTest, CopiedCellOwnsItsBubbleButSharesTheHoverBubble) {
    CellSetupState source{BoardIndex(2, 3)};
    source.BubbleState =
        BubbleSetupData(BubbleType::NORMAL, BubbleLifeCycleType::BOARD, {2, 3}, BubbleColor::PINK);
    source.BubbleToSpawnOnHover = std::make_shared<BubbleSetupData>(
        BubbleType::NORMAL, BubbleLifeCycleType::SPAWNING, BoardIndex{2, 3}, BubbleColor::BLUE);

    // BubbleState is held by value and BubbleToSpawnOnHover by shared_ptr, so the copy gets its
    // own first bubble but just another pointer to the second.
    CellSetupState copy = source;
    copy.BubbleState.color = BubbleColor::GREEN;
    // This writes through the pointer both cells hold: the source's hover bubble turns from BLUE
    // to ORANGE too, while its BubbleState stays PINK.
    copy.BubbleToSpawnOnHover->color = BubbleColor::ORANGE;

    EXPECT_EQ(copy.BoardIndex, BoardIndex(2, 3));
    EXPECT_EQ(source.BubbleState.color, BubbleColor::PINK);
    EXPECT_EQ(source.BubbleToSpawnOnHover->color, BubbleColor::ORANGE);
}

TEST(LevelRecordsTest, MissionWithoutColourNamesNone) {
    const MissionElementData any{MissionElementType::EXPLODE_ANY, 30};
    EXPECT_EQ(any.type, MissionElementType::EXPLODE_ANY);
    EXPECT_EQ(any.color, BubbleColor::NA);
    EXPECT_EQ(any.amount, 30);
}

} // namespace
} // namespace quillmoor
