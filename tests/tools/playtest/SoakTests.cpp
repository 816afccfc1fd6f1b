/*
 * Tests the parts of the long soaks from the inside out: the maker of random levels, the folder
 * that swaps them into the baked content, the verdict on memory readings, and then whole soak
 * runs. The level maker's first test and the memory verdict need no content. The soak runs take
 * the content and the playtest program from the fixture, with one test putting a crashing script
 * in the program's place. The last test loads levels in this process, headless and then drawn, and
 * looks at the memory readings.
 */
#include "BakedContent.h"
#include "OffscreenPictures.h"
#include "ScratchFolder.h"
#include "core/LevelsDataContainer.h"
#include "engine/content/DataValue.h"
#include "engine/content/Record.h"
#include "soaks/LevelLoads.h"
#include "soaks/SoakLevels.h"
#include "soaks/SoakMoves.h"

#include <fstream>
#include <set>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace quillmoor::playtest {
namespace {

TEST(RandomLevelMakerTest, DrawsEveryKindOfCellMissionAndPowerAndRepeatsFromItsSeed) {
    // Level numbers run from 2 to 45 and start over, so 300 draws give each number at least six
    // levels. The sets below need that many, since a single level shows only a few of the kinds.
    constexpr int LEVELS = 300;
    RandomLevelMaker maker{7};
    RandomLevelMaker again{7};
    std::set<std::string> seen;
    for (int i = 0; i < LEVELS; ++i) {
        const RandomLevel level = maker.Next(2 + i % 44);
        // Both makers must be asked once per round with the same number, as each draw moves its
        // generator on.
        ASSERT_EQ(again.Next(2 + i % 44).text, level.text) << "the same seed must draw the same levels";
        ASSERT_EQ(level.data.levelNumber, 2 + i % 44);
        // What is played is what the text says, and the game's checks accept it.
        ASSERT_EQ(quill::WriteData(ReadCheckedLevel(level.text, "drawn.level")), quill::WriteData(level.data))
            << level.text;
        for (const CellSetupState& cell : level.data.boardCellsStates) {
            seen.insert(fmt::format("cell {}", quill::EnumName(cell.CellType)));
            // The top row has the highest y. On a grid 12 high a portal at y 11 is in the top row
            // and does not count, while one at y 10 does.
            if (cell.InsertorCell && cell.BoardIndex.y + 1 < level.data.gridSize.y) {
                seen.insert("a portal below the top row");
            }
            if (cell.FillCell && !cell.HoldingBubble) {
                seen.insert("a fill cell starting empty");
            }
            if (cell.IsOutOfBoard) {
                seen.insert("out of board");
            }
            if (cell.HoldingBubble && cell.BubbleState.type == BubbleType::KEY) {
                seen.insert("a key");
            }
        }
        for (const MissionElementData& mission : level.data.mission.missionElements) {
            seen.insert(fmt::format("mission {}", quill::EnumName(mission.type)));
        }
        seen.insert(fmt::format("pc {}", quill::EnumName(level.data.Pc)));
        seen.insert(fmt::format("{} colours", level.data.AllowedBubbleColors.size()));
        if (level.data.mission.isInfinityMoves) {
            seen.insert("infinite moves");
        }
    }
    for (const char* wanted :
         {"cell NORMAL", "cell LEAFS_HOVER", "cell PAINT_HOVER", "a portal below the top row", "out of board",
          "a key", "a fill cell starting empty", "mission EXPLODE_COLOR", "mission EXPLODE_KEY_BUBBLE",
          "mission EXPLODE_ANY", "mission COLLECT_LEAFS", "pc FIRE", "pc MISSILE", "pc COLOR_DESTROYER",
          "4 colours", "6 colours", "infinite moves"}) {
        EXPECT_TRUE(seen.contains(wanted)) << "no level drew " << wanted;
    }
}

TEST(RandomLevelMakerTest, TheGameFindsTheSwappedLevelAndTheBakedOnesAroundIt) {
    const std::optional<std::filesystem::path> baked = BakedContent();
    if (!baked) {
        GTEST_SKIP() << "QUILL_CONTENT_DIR names no baked content";
    }
    const ScratchFolder folder{"soak-content"};
    const RandomLevel drawn = RandomLevelMaker{3}.Next(12);
    // Made twice into the same folder on purpose: building over what an earlier call left there
    // must work and give the same levels.
    MakeContentWithLevels(*baked, folder.Path() / "content", {drawn.data});
    MakeContentWithLevels(*baked, folder.Path() / "content", {drawn.data});

    const LevelsDataContainer shipped{*baked / "levels"};
    const LevelsDataContainer swapped{folder.Path() / "content" / "levels"};
    ASSERT_NE(swapped.GetLevelData(12), nullptr);
    EXPECT_EQ(quill::WriteData(*swapped.GetLevelData(12)), quill::WriteData(drawn.data));
    ASSERT_NE(swapped.GetLevelData(11), nullptr);
    // The neighbouring level must still be the shipped one, so only the drawn level was replaced.
    EXPECT_EQ(quill::WriteData(*swapped.GetLevelData(11)), quill::WriteData(*shipped.GetLevelData(11)));
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "content" / "templates"));
}

TEST(LevelLoadsTest, MemoryIsFlatUnlessTheLoadsAfterTheWarmUpGrowBeyondTheirNoise) {
    // Makes a run of readings that start at 100 MB. The warm-up share climbs evenly over the first
    // quarter and then stays, the leak grows from the first load on, and the noise goes up, down
    // and to nothing in turn. With 200 loads, a 30 MB warm-up, no leak and 0.2 MB of noise, load
    // 25 reads 100 + 15 - 0.2 = 114.8.
    const auto series = [](int count, double warmUpMb, double perLoadMb, double noiseMb) {
        std::vector<double> readings;
        for (int i = 0; i < count; ++i) {
            const int warmUpLoads = count / 4;
            const double warm = i < warmUpLoads ? warmUpMb * i / static_cast<double>(warmUpLoads) : warmUpMb;
            const double wobble = (i % 3 == 0 ? 1.0 : i % 3 == 1 ? -1.0 : 0.0) * noiseMb;
            readings.push_back(100.0 + warm + perLoadMb * i + wobble);
        }
        return readings;
    };
    struct Case {
        const char* name;
        std::vector<double> readings;
        bool flat;
    };
    const std::vector<Case> cases{
        {"steady", series(200, 0.0, 0.0, 0.0), true},
        {"a warm-up climb, then steady", series(200, 30.0, 0.0, 0.2), true},
        {"noise without growth", series(200, 0.0, 0.0, 2.0), true},
        {"a slow leak", series(200, 0.0, 0.05, 0.2), false},
        {"a leak above large noise", series(200, 10.0, 0.2, 2.0), false},
        {"too few loads to judge", {100.0, 150.0, 200.0, 250.0, 300.0, 350.0}, true},
    };
    // The last case climbs by 250 MB in six readings and must still pass as flat, because so few
    // cannot tell a leak from a warm-up.
    for (const Case& test : cases) {
        EXPECT_EQ(JudgeMemory(test.readings).flat, test.flat) << test.name;
    }
    // Without noise the numbers can be worked out. Half of the 200 readings are set aside as
    // warm-up, and the other 100 have 99 steps between them, so 0.05 MB a load makes 4.95 MB of
    // growth.
    const MemoryTrend leak = JudgeMemory(series(200, 0.0, 0.05, 0.0));
    EXPECT_EQ(leak.warmUp, 100U);
    EXPECT_NEAR(leak.growthMb, 0.05 * 99, 1e-6);
}

// Shares the baked content and the path of the playtest program, which is looked for in a bin
// folder beside the content. SetUp does not check that the program exists, as only one test runs
// it.
class SoakRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::optional<std::filesystem::path> baked = BakedContent();
        if (!baked) {
            GTEST_SKIP() << "QUILL_CONTENT_DIR names no baked content";
        }
        content = *baked;
        program = content.parent_path() / "bin" / "playtest";
    }

    std::filesystem::path content;
    std::filesystem::path program;
};

TEST_F(SoakRunTest, LanesPlayShippedAndRandomLevelsAtEveryFrameStepWithoutAFault) {
    if (!std::filesystem::exists(program)) {
        GTEST_SKIP() << "no playtest program at " << program;
    }
    const ScratchFolder folder{"soak-moves"};
    MovesSoakSettings settings;
    settings.program = program;
    settings.content = content;
    settings.folder = folder.Path();
    settings.seed = 11;
    settings.moves = 300;
    settings.lanes = 2;
    // Short games, so that a few hundred moves reach the random levels too.
    settings.levelsPerGame = 2;
    const MovesSoakReport report = RunMovesSoak(settings);
    for (const MovesSoakFailure& failure : report.failures) {
        ADD_FAILURE() << failure.what << "\n  repeat with: " << failure.repeat;
    }
    EXPECT_GE(report.moves, 300);
    EXPECT_GT(report.randomLevels, 0);
    // Fewer random levels than levels in all means that shipped ones were played too.
    EXPECT_LT(report.randomLevels, report.levels);
    // The frame steps are the settings' own defaults, so a step added there is asked for here as
    // well.
    for (const int frameMs : settings.frameMs) {
        EXPECT_GT(report.movesByFrameMs.count(frameMs), 0U) << "no moves at " << frameMs << " ms";
    }
}

TEST_F(SoakRunTest, AChildThatCrashesIsAFailureAtTheLevelItStartedWithItsRepeatCommand) {
    const ScratchFolder folder{"soak-crash"};
    // Stands in for the tool: starts its level and crashes, as a fault in the game would.
    const std::filesystem::path fake = folder.Path() / "crashing-playtest";
    // The script prints the record of a started level with its repeat command, then sends itself
    // signal 11. The stream is a temporary that closes at the end of the statement, so the script
    // is complete on disk before it is made executable and run.
    std::ofstream{fake} << "#!/bin/sh\n"
                           "echo '{\"chunk\": 0, \"start\": 0, \"level\": 4, \"random\": 0, \"frameMs\": 16, "
                           "\"repeat\": \"again 4\"}'\n"
                           "kill -SEGV $$\n";
    ::chmod(fake.c_str(), 0755);
    MovesSoakSettings settings;
    settings.program = fake;
    settings.content = content;
    // A subfolder, so that the soak's output stays apart from the script it runs.
    settings.folder = folder.Path() / "out";
    settings.moves = 100;
    const MovesSoakReport report = RunMovesSoak(settings);
    // The front and back of the list are read below, which needs at least one failure in it.
    ASSERT_FALSE(report.failures.empty());
    EXPECT_NE(report.failures.front().what.find("killed by signal 11"), std::string::npos)
        << report.failures.front().what;
    EXPECT_EQ(report.failures.front().repeat, "again 4");
    // The first failure is the crash and the last one tells that the soak stopped, so a program
    // that keeps crashing does not run on for the 100 moves asked for.
    EXPECT_NE(report.failures.back().what.find("stopped after"), std::string::npos)
        << report.failures.back().what;
    // The script reports a start but no move, and a started level alone must not count as one.
    EXPECT_EQ(report.moves, 0);
}

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
// Clang tells of the sanitizer through __has_feature, GCC through __SANITIZE_ADDRESS__. The two
// checks are nested because a compiler without __has_feature could not parse a call to it in the
// same condition.
#define QUILL_UNDER_ADDRESS_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(QUILL_UNDER_ADDRESS_SANITIZER)
/// Under AddressSanitizer resident memory follows its quarantine of freed blocks rather than the game's
/// own; leaks there are LeakSanitizer's to find.
constexpr bool RESIDENT_MEMORY_IS_THE_SANITIZERS = true;
#else
constexpr bool RESIDENT_MEMORY_IS_THE_SANITIZERS = false;
#endif

TEST_F(SoakRunTest, TwentyLevelLoadsGoInAndOutThroughThePopupsAndMemoryStaysFlat) {
    for (const bool drawn : {false, true}) {
        SCOPED_TRACE(drawn ? "drawn with GL" : "headless");
        LevelLoadsSettings settings;
        settings.content = content;
        settings.loads = 20;
        settings.firstLevel = 1;
        settings.lastLevel = 5;
        if (drawn) {
            settings.drawSize = glm::ivec2{270, 480};
            PinGlDriver();
        }
        std::vector<int> levels;
        LevelLoadsReport report;
        try {
            // The callback notes which level each load took, in order, and leaves its other two
            // arguments unused.
            report = RunLevelLoads(settings, [&levels](int, int level, double) { levels.push_back(level); });
        } catch (const std::runtime_error& error) {
            GTEST_SKIP() << "no offscreen display: " << error.what();
        }
        for (const std::string& failure : report.failures) {
            // Under the sanitizer only the memory verdict is set aside; every other failure still
            // counts.
            if (!(RESIDENT_MEMORY_IS_THE_SANITIZERS && failure.starts_with("memory grew"))) {
                ADD_FAILURE() << failure;
            }
        }
        ASSERT_EQ(report.rssMb.size(), 20U);
        EXPECT_EQ(levels.front(), 1);
        // Levels 1 to 5 come round in turn: the sixth load, at index 5, is level 1 again, and the
        // twentieth is level 5.
        EXPECT_EQ(levels[5], 1);
        EXPECT_EQ(levels.back(), 5);
    }
}

} // namespace
} // namespace quillmoor::playtest
