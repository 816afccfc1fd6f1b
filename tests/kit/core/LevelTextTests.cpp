/*
 * Pins the text form of a level in both directions: ParseLevelText turns headers and a drawn grid
 * into a LevelData, and PrintLevelText turns the record back into text. One sample is parsed and
 * examined cell by cell, then printed and parsed again to show that nothing is lost. A
 * parameterised test feeds in damaged texts and compares the complete error message, so wording,
 * line number and the listed choices are part of what is checked.
 */
#include "core/LevelText.h"
#include "engine/content/DataValue.h"
#include "engine/content/Record.h"

#include <string>

#include <gtest/gtest.h>

namespace quillmoor {
namespace {

// Every cell symbol and every bubble symbol at least once; the bottom row is row 0 of the board.
constexpr const char* EVERY_SYMBOL = R"(# a comment line
level: 12
version: 1.5
difficulty: HIGH
pc: MISSILE
colors: G P B Y V O
moves: 25 infinite     # a trailing comment
mission: EXPLODE_COLOR PURPLE 14
mission: EXPLODE_KEY_BUBBLE 6
mission: COLLECT_LEAFS 3

grid:
^- ^G ^P ^B
.Y .V .O .K
lG gP yB x-
_- s- s- _-
)";

// Finds a cell by its index and not by its place in the list, so the checks on single cells do not
// depend on the scan order. The reference points into level, which must outlive it.
const CellSetupState& CellAt(const LevelData& level, BoardIndex index) {
    for (const CellSetupState& cell : level.boardCellsStates) {
        if (cell.BoardIndex == index) {
            return cell;
        }
    }
    throw std::logic_error("no cell at " + index.ToString());
}

TEST(LevelTextTest, ReadsHeaderAndEveryCellSymbol) {
    const LevelData level = ParseLevelText(EVERY_SYMBOL, "012.level");
    EXPECT_EQ(level.levelNumber, 12);
    EXPECT_FLOAT_EQ(level.version, 1.5f);
    EXPECT_EQ(level.difficulty, LevelDifficultyType::HIGH);
    EXPECT_EQ(level.Pc, PcType::MISSILE);
    EXPECT_EQ(level.AllowedBubbleColors.size(), 6u);
    // Position 4 is the letter V, which stands for PURPLE; P is PINK.
    EXPECT_EQ(level.AllowedBubbleColors[4], BubbleColor::PURPLE);
    EXPECT_EQ(level.mission.movesCount, 25);
    // The word "infinite" sets this flag and leaves the count of 25 in place. The comment after it
    // on the same line is dropped.
    EXPECT_TRUE(level.mission.isInfinityMoves);
    ASSERT_EQ(level.mission.missionElements.size(), 3u);
    EXPECT_EQ(level.mission.missionElements[0].color, BubbleColor::PURPLE);
    EXPECT_EQ(level.mission.missionElements[0].amount, 14);
    EXPECT_EQ(level.mission.missionElements[1].type, MissionElementType::EXPLODE_KEY_BUBBLE);
    EXPECT_EQ(level.mission.missionElements[1].color, BubbleColor::NA);
    EXPECT_EQ(level.mission.missionElements[2].type, MissionElementType::COLLECT_LEAFS);
    EXPECT_EQ(level.gridSize, BoardIndex(4, 4));
    // 4 columns by 4 rows give 16 records, so cells drawn as x- or _- are stored too and not
    // skipped.
    ASSERT_EQ(level.boardCellsStates.size(), 16u);
    // The board's scan order: column by column, each from the bottom up.
    EXPECT_EQ(level.boardCellsStates[1].BoardIndex, BoardIndex(0, 1));
    // With 4 rows, cell (x, y) sits at x * 4 + y: index 1 is (0, 1), and index 4 is the bottom of
    // column 1.
    EXPECT_EQ(level.boardCellsStates[4].BoardIndex, BoardIndex(1, 0));

    // The drawing starts with the highest row, so the first of the 4 grid lines is row 3, and its
    // second cell, ^G, is (1, 3).
    const CellSetupState& portal = CellAt(level, {1, 3});
    EXPECT_TRUE(portal.InsertorCell && portal.FillCell && portal.HoldingBubble);
    EXPECT_EQ(portal.BubbleState.type, BubbleType::NORMAL);
    EXPECT_EQ(portal.BubbleState.lifeCycle, BubbleLifeCycleType::BOARD);
    EXPECT_EQ(portal.BubbleState.startPositionOnGrid, BoardIndex(1, 3));
    EXPECT_EQ(portal.BubbleState.color, BubbleColor::GREEN);

    const CellSetupState& emptyPortal = CellAt(level, {0, 3});
    EXPECT_TRUE(emptyPortal.InsertorCell && emptyPortal.FillCell);
    EXPECT_FALSE(emptyPortal.HoldingBubble);

    const CellSetupState& key = CellAt(level, {3, 2});
    EXPECT_TRUE(key.FillCell && key.HoldingBubble);
    EXPECT_FALSE(key.InsertorCell);
    EXPECT_EQ(key.BubbleState.type, BubbleType::KEY);
    // K names a bubble type and not a colour, so the type is KEY and the colour stays NA.
    EXPECT_EQ(key.BubbleState.color, BubbleColor::NA);
    EXPECT_EQ(CellAt(level, {1, 2}).BubbleState.color, BubbleColor::PURPLE);

    const CellSetupState& leafs = CellAt(level, {0, 1});
    EXPECT_EQ(leafs.CellType, CellType::LEAFS_HOVER);
    EXPECT_TRUE(leafs.FillCell && leafs.HoldingBubble);
    // In lG the G is the bubble lying on the cell. The l names no bubble to spawn, so the pointer
    // stays null, unlike in the paint cell below.
    EXPECT_EQ(leafs.BubbleToSpawnOnHover, nullptr);

    const CellSetupState& paint = CellAt(level, {2, 1});
    EXPECT_EQ(paint.CellType, CellType::PAINT_HOVER);
    EXPECT_TRUE(paint.FillCell);
    ASSERT_NE(paint.BubbleToSpawnOnHover, nullptr);
    EXPECT_EQ(paint.BubbleToSpawnOnHover->type, BubbleType::NORMAL);
    // In yB the first letter is the colour the hover cell spawns and the second the bubble lying
    // on it: YELLOW here, BLUE in BubbleState.
    EXPECT_EQ(paint.BubbleToSpawnOnHover->color, BubbleColor::YELLOW);
    EXPECT_EQ(paint.BubbleToSpawnOnHover->startPositionOnGrid, BoardIndex(2, 1));
    EXPECT_EQ(paint.BubbleState.color, BubbleColor::BLUE);

    const CellSetupState& out = CellAt(level, {3, 1});
    EXPECT_TRUE(out.IsOutOfBoard);
    EXPECT_FALSE(out.FillCell || out.HoldingBubble);

    const CellSetupState& shooter = CellAt(level, {1, 0});
    EXPECT_TRUE(shooter.IsAssignedToPc);
    EXPECT_FALSE(shooter.FillCell || shooter.IsOutOfBoard);

    const CellSetupState& inside = CellAt(level, {0, 0});
    // The symbol _- leaves these four flags false: the cell is on the board, but it is no fill
    // cell, no portal and no shooter cell.
    EXPECT_FALSE(inside.FillCell || inside.IsAssignedToPc || inside.IsOutOfBoard || inside.InsertorCell);
}

TEST(LevelTextTest, LeftOutHeadersKeepTheirDefaults) {
    const LevelData level =
        ParseLevelText("level: 3\npc: FIRE\ncolors: G B\nmoves: 9\ngrid:\n.G\ns-\n", "003.level");
    EXPECT_EQ(level.difficulty, LevelDifficultyType::SIMPLE);
    EXPECT_EQ(level.version, 0.0f);
    EXPECT_FALSE(level.mission.isInfinityMoves);
    EXPECT_TRUE(level.mission.missionElements.empty());
    EXPECT_EQ(level.gridSize, BoardIndex(1, 2));
}

TEST(LevelTextTest, PrintedTextReadsBackToTheSameRecordAndText) {
    const LevelData level = ParseLevelText(EVERY_SYMBOL, "012.level");
    const std::string printed = PrintLevelText(level);
    const LevelData again = ParseLevelText(printed, "printed");
    // Comparing the written data covers the stored fields at once, including the bubbles behind
    // the hover pointers, which a comparison of pointers would call different.
    EXPECT_EQ(quill::WriteData(again), quill::WriteData(level)) << printed;
    // A second printing must give the same text, so loading and saving an unchanged level does not
    // alter a printed file.
    EXPECT_EQ(PrintLevelText(again), printed);
    EXPECT_NE(printed.find("grid:\n^- ^G ^P ^B\n.Y .V .O .K\nlG gP yB x-\n_- s- s- _-\n"), std::string::npos)
        << printed;
}

TEST(LevelTextTest, PrintRefusesWhatTheTextCannotSay) {
    LevelData bomb = ParseLevelText("level: 1\npc: FIRE\ncolors: G B\nmoves: 9\ngrid:\n.G\n", "x");
    // The bubble symbols are - G P B Y V O K, and none of them stands for BOMB. The printer must
    // refuse, since a borrowed symbol would read back as a different bubble.
    bomb.boardCellsStates[0].BubbleState.type = BubbleType::BOMB;
    EXPECT_THROW(PrintLevelText(bomb), quill::ContentError);

    LevelData missing = ParseLevelText("level: 1\npc: FIRE\ncolors: G B\nmoves: 9\ngrid:\n.G .B\n", "x");
    // The grid size still says 2 by 1, but the record for (1, 0) is gone, so there is nothing to
    // draw in that place.
    missing.boardCellsStates.pop_back();
    EXPECT_THROW(PrintLevelText(missing), quill::ContentError);
}

struct MalformedCase {
    std::string text;
    std::string message; // the whole error text
};

// GoogleTest finds this overload through the argument's namespace and uses it to describe a
// failing case. PrintToString quotes the text and escapes its line breaks, which keeps a whole
// level on one line.
void PrintTo(const MalformedCase& refusal, std::ostream* os) {
    *os << ::testing::PrintToString(refusal.text);
}

// The headers every level needs, so that a case shows only its own fault.
const std::string HEAD = "level: 1\npc: FIRE\ncolors: G B\nmoves: 9\n";

class MalformedLevelText : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedLevelText, IsRefusedWithFileLineAndReason) {
    try {
        ParseLevelText(GetParam().text, "bad.level");
        FAIL() << "accepted: " << GetParam().text;
    } catch (const quill::ContentError& error) {
        // One operand is a std::string, so the contents are compared and not the pointers.
        EXPECT_EQ(error.what(), GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedLevelText,
    ::testing::Values(
        MalformedCase{HEAD + "grid:\n.G .Q\n",
                      R"(bad.level:6: cell ".Q": unknown bubble "Q" (one of - G P B Y V O K))"},
        MalformedCase{HEAD + "grid:\n.G zG\n",
                      R"(bad.level:6: cell "zG": unknown cell "z" (one of . ^ _ s x l g p b y v o))"},
        MalformedCase{HEAD + "grid:\n.G .B\n.G\n", "bad.level:7: grid row has 1 cells, the first row has 2"},
        MalformedCase{HEAD + "grid:\n.G  .B\n",
                      R"(bad.level:6: grid row ".G  .B": cells are two characters separated by one space)"},
        MalformedCase{HEAD + "grid:\n.G .\n",
                      R"(bad.level:6: grid row ".G ." does not split into two-character cells)"},
        MalformedCase{HEAD + "grid:\n.G\nmission: COLLECT_LEAFS 3\n",
                      R"(bad.level:7: "mission: COLLECT_LEAFS 3" after the grid: the grid comes last)"},
        MalformedCase{
            HEAD + ".G .B\ngrid:\n",
            R"(bad.level:5: ".G .B" is not a "key: value" line (a grid row needs a "grid:" line before it))"},
        MalformedCase{HEAD + "grid:\n", "bad.level: the grid has no rows"},
        MalformedCase{HEAD, R"(bad.level: no "grid:" line)"},
        MalformedCase{"pc: FIRE\ncolors: G B\nmoves: 9\ngrid:\n.G\n", R"(bad.level: no "level:" line)"},
        MalformedCase{"level: 1\ncolors: G B\nmoves: 9\ngrid:\n.G\n", R"(bad.level: no "pc:" line)"},
        MalformedCase{"level: 1\npc: FIRE\nmoves: 9\ngrid:\n.G\n", R"(bad.level: no "colors:" line)"},
        MalformedCase{"level: 1\npc: FIRE\ncolors: G\ngrid:\n.G\n", R"(bad.level: no "moves:" line)"},
        MalformedCase{HEAD + "level: 2\ngrid:\n.G\n",
                      R"(bad.level:5: a second "level:" line (the first is line 1))"},
        MalformedCase{
            HEAD + "speed: 2\n",
            R"(bad.level:5: unknown key "speed" (known: level, version, difficulty, pc, colors, moves, mission, grid))"},
        MalformedCase{"level: one\n", R"(bad.level:1: level "one" is not a whole number)"},
        MalformedCase{"level: 1 2\n", R"(bad.level:1: "level:" takes one value, found 2)"},
        MalformedCase{"version: 1.x\n", R"(bad.level:1: version "1.x" is not a number)"},
        MalformedCase{
            "pc: LASER\n",
            R"(bad.level:1: unknown power character "LASER" (one of NONE, FIRE, MISSILE, COLOR_DESTROYER))"},
        MalformedCase{
            "difficulty: HARD\n",
            R"(bad.level:1: unknown difficulty "HARD" (one of SIMPLE, LOW, MEDUME, HIGH, EXTREME))"},
        MalformedCase{"colors: G R\n", R"(bad.level:1: unknown colour "R" (one of G P B Y V O))"},
        MalformedCase{"colors: G G\n", R"(bad.level:1: colour "G" is named twice)"},
        MalformedCase{"colors:\n", R"(bad.level:1: "colors:" names no colour)"},
        MalformedCase{"moves: 9 forever\n",
                      R"(bad.level:1: "moves:" takes a number, optionally followed by "infinite")"},
        MalformedCase{"mission: EXPLODE_COLOR 14\n",
                      R"(bad.level:1: "mission: EXPLODE_COLOR" takes a colour name and an amount)"},
        MalformedCase{
            "mission: EXPLODE_COLOR RED 14\n",
            R"(bad.level:1: unknown colour "RED" (one of GREEN, PINK, BLUE, YELLOW, PURPLE, ORANGE, NA))"},
        MalformedCase{"mission: EXPLODE_ANY BLUE 14\n",
                      R"(bad.level:1: "mission: EXPLODE_ANY" takes an amount)"},
        MalformedCase{
            "mission: EXPLODE_ALL 14\n",
            R"(bad.level:1: unknown mission "EXPLODE_ALL" (one of EXPLODE_COLOR, EXPLODE_KEY_BUBBLE, EXPLODE_ANY, COLLECT_LEAFS))"},
        MalformedCase{"mission: EXPLODE_ANY many\n",
                      R"(bad.level:1: mission amount "many" is not a whole number)"},
        MalformedCase{HEAD + "grid: 3\n",
                      R"(bad.level:5: "grid:" takes no value; the rows follow on the next lines)"}));

} // namespace
} // namespace quillmoor
