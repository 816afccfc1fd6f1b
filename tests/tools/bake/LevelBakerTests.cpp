/*
 * Runs the content baker over small level sources written into a temporary folder and checks the
 * JSON it stores, what the game reads back from it, and which sources it refuses. A test writes
 * sources with Write, calls Bake, which returns the error lines, and then looks at the output
 * folder. Sources and output both live until TearDown, so a second Bake in the same test meets the
 * result of the first. The level texts are SMALL_LEVEL itself or copies with one piece swapped by
 * Replace, so a case differs from a good level in a single place.
 */
#include "ContentBaker.h"
#include "LevelBaker.h"
#include "core/LevelText.h"
#include "core/LevelsDataContainer.h"
#include "engine/content/DataValue.h"
#include "engine/content/Record.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

namespace quill::bake {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// A portal over a paint cell over a key, and the shooter's cell beside them.
constexpr std::string_view SMALL_LEVEL = "level: 7\n"
                                         "difficulty: HIGH\n"
                                         "pc: MISSILE\n"
                                         "colors: G B P Y\n"
                                         "moves: 15\n"
                                         "mission: EXPLODE_COLOR BLUE 4\n"
                                         "mission: EXPLODE_KEY_BUBBLE 1\n"
                                         "grid:\n"
                                         "^G ^B\n"
                                         "bG .B\n"
                                         ".K s-\n";

// Binary mode keeps the bytes as stored, so two reads can be compared exactly. A file that cannot
// be opened gives an empty string, which Json::parse then rejects by throwing.
std::string ReadFile(const fs::path& file) {
    std::ifstream in{file, std::ios::binary};
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Swaps only the first match. When `from` is absent, find returns npos and std::string::replace
// throws std::out_of_range, so a pattern that no longer fits SMALL_LEVEL fails the test instead of
// leaving the text unchanged.
std::string Replace(std::string text, std::string_view from, std::string_view to) {
    return text.replace(text.find(from), from.size(), to);
}

class LevelBakerTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "quill_level_bake_test.XXXXXX").string();
        // mkdtemp creates the folder and overwrites the X's in place, so it needs the string's own
        // writable buffer, and `pattern` holds the real name only after the call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        _root = pattern;
        _font = _root / "Quicksand-Bold.ttf";
        std::ofstream{_font} << "not really a font";
    }
    void TearDown() override { fs::remove_all(_root); }

    fs::path Content() const { return _root / "content"; }
    fs::path Out() const { return _root / "baked"; }

    // Replaces a file that already exists, which is how a test edits a level between two bakes.
    void Write(const std::string& relative, std::string_view text) const {
        fs::create_directories((Content() / relative).parent_path());
        std::ofstream{Content() / relative, std::ios::binary} << text;
    }

    // Diagnostics starts fresh on each call, so errors of an earlier bake never show up in a later
    // result. An empty list means the bake succeeded.
    std::vector<std::string> Bake() const {
        Diagnostics diagnostics{Content()};
        ContentBaker{{Content(), Out(), _font, "rsvg-convert", 1}}.Bake(diagnostics);
        return diagnostics.Errors();
    }

private:
    fs::path _root;
    fs::path _font;
};

TEST_F(LevelBakerTest, StoresTheRecordUnderItsFieldNames) {
    Write("levels/007.level", SMALL_LEVEL);
    ASSERT_EQ(Bake(), std::vector<std::string>{});

    const Json stored = Json::parse(ReadFile(Out() / "levels/007.json"));
    EXPECT_EQ(stored["levelNumber"], 7);
    EXPECT_EQ(stored["difficulty"], "HIGH");
    EXPECT_EQ(stored["Pc"], "MISSILE");
    EXPECT_EQ(stored["gridSize"], Json::parse(R"({"x": 2, "y": 3})"));
    EXPECT_EQ(stored["AllowedBubbleColors"], Json::parse(R"(["GREEN", "BLUE", "PINK", "YELLOW"])"));
    EXPECT_EQ(stored["mission"], Json::parse(R"({"movesCount": 15, "isInfinityMoves": false,
        "missionElements": [{"type": "EXPLODE_COLOR", "color": "BLUE", "amount": 4},
                            {"type": "EXPLODE_KEY_BUBBLE", "color": "NA", "amount": 1}]})"));
    // Cells in the board's scan order: column by column, each from the bottom up.
    ASSERT_EQ(stored["boardCellsStates"].size(), 6u);
    EXPECT_EQ(stored["boardCellsStates"][0], Json::parse(R"({"InsertorCell": false, "FillCell": true,
        "BubbleState": {"type": "KEY", "lifeCycle": "BOARD", "startPositionOnGrid": {"x": 0, "y": 0},
                        "color": "NA"},
        "HoldingBubble": true, "BoardIndex": {"x": 0, "y": 0}, "Blank": false, "Locks": 0,
        "IsAssignedToPc": false, "IsOutOfBoard": false, "CellType": "NORMAL",
        "BubbleToSpawnOnHover": null})"));
    // The second cell is (0, 1), written `bG`: the bubble to spawn is BLUE, so it comes from the
    // small `b` and not from the G beside it.
    const Json& paint = stored["boardCellsStates"][1];
    EXPECT_EQ(paint["CellType"], "PAINT_HOVER");
    EXPECT_EQ(paint["BubbleToSpawnOnHover"], Json::parse(R"({"type": "NORMAL", "lifeCycle": "BOARD",
        "startPositionOnGrid": {"x": 0, "y": 1}, "color": "BLUE"})"));
    // With three rows to a column the index is x * 3 + y: 3 is (1, 0), the `s-` at the bottom
    // right, and 5 is (1, 2), the `^B` at the top right.
    EXPECT_EQ(stored["boardCellsStates"][3]["IsAssignedToPc"], true);
    EXPECT_EQ(stored["boardCellsStates"][5]["InsertorCell"], true);
}

TEST_F(LevelBakerTest, TheGameLoadsWhatTheBakeStored) {
    Write("levels/007.level", SMALL_LEVEL);
    Write("levels/008.level", Replace(std::string{SMALL_LEVEL}, "level: 7", "level: 8"));
    ASSERT_EQ(Bake(), std::vector<std::string>{});

    const quillmoor::LevelsDataContainer levels{Out() / "levels"};
    ASSERT_EQ(levels.Levels().size(), 2u);
    const quillmoor::LevelData drawn = quillmoor::ParseLevelText(SMALL_LEVEL, "007.level");
    // Both sides are turned back into data before comparing, so a field that the stored file loses
    // or changes on its way through the loader shows up as a difference from the parsed text.
    EXPECT_EQ(quill::WriteData(levels.Levels()[0]), quill::WriteData(drawn));
    EXPECT_EQ(levels.Levels()[1].levelNumber, 8);
}

TEST_F(LevelBakerTest, AnUnchangedLevelIsNotWrittenAgain) {
    Write("levels/007.level", SMALL_LEVEL);
    ASSERT_EQ(Bake(), std::vector<std::string>{});
    const fs::path stored = Out() / "levels/007.json";
    // Setting the time back a whole hour makes any rewrite visible, however coarse the file
    // system's clock is.
    const auto earlier = fs::file_time_type::clock::now() - std::chrono::hours{1};
    fs::last_write_time(stored, earlier);
    ASSERT_EQ(Bake(), std::vector<std::string>{});
    EXPECT_EQ(fs::last_write_time(stored), earlier);

    // The counterpart: a changed source must be stored again, so the bake cannot pass by never
    // touching a file that exists.
    Write("levels/007.level", Replace(std::string{SMALL_LEVEL}, "moves: 15", "moves: 16"));
    ASSERT_EQ(Bake(), std::vector<std::string>{});
    EXPECT_EQ(Json::parse(ReadFile(stored))["mission"]["movesCount"], 16);
}

// Files to write over a good bake of level 7, and the one error line the next bake must give.
struct RefusedCase {
    std::string name;
    std::vector<std::pair<std::string, std::string>> files;
    std::string error;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of its
// raw bytes.
void PrintTo(const RefusedCase& refusal, std::ostream* os) {
    *os << refusal.name;
}

class RefusedLevelBake : public LevelBakerTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedLevelBake, FailsTheBakeAndKeepsTheEarlierResult) {
    Write("levels/007.level", SMALL_LEVEL);
    ASSERT_EQ(Bake(), std::vector<std::string>{});
    const std::string earlier = ReadFile(Out() / "levels/007.json");

    for (const auto& [file, text] : GetParam().files) {
        Write(file, text);
    }
    // Comparing the whole list also rules out follow-on errors. The stored level 7 must stay as it
    // was even where the refused file is a different one.
    EXPECT_EQ(Bake(), std::vector<std::string>{GetParam().error});
    EXPECT_EQ(ReadFile(Out() / "levels/007.json"), earlier);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedLevelBake,
    ::testing::Values(
        RefusedCase{"Unplayable",
                    {{"levels/007.level", Replace(std::string{SMALL_LEVEL}, ".K s-", "_K s-")}},
                    "content/levels/007.level: cell (0, 0): holds a start bubble but is not a fill cell"},
        RefusedCase{"Malformed",
                    {{"levels/007.level", Replace(std::string{SMALL_LEVEL}, "^G ^B", "^G ^B ^B")}},
                    "content/levels/007.level:10: grid row has 2 cells, the first row has 3"},
        RefusedCase{"NumberTakenByAnEarlierFile",
                    {{"levels/008.level", std::string{SMALL_LEVEL}}},
                    "content/levels/008.level: level number 7 is taken by content/levels/007.level already"},
        RefusedCase{"FileNamedAfterAnotherNumber",
                    {{"levels/7.level", Replace(std::string{SMALL_LEVEL}, "level: 7", "level: 9")}},
                    "content/levels/7.level: holds level 9; name the file 009.level"},
        RefusedCase{"NotALevelSource",
                    {{"levels/notes.txt", "to do"}},
                    "content/levels/notes.txt: is not a level source; the levels folder holds only NNN.level "
                    "files"}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return info.param.name; });

} // namespace
} // namespace quill::bake
