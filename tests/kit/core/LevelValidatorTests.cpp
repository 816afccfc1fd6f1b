/*
 * Pins the rules a level must meet to be playable, with the exact message for each breach tested.
 * A level text is put together from header, missions and grid, parsed, in some cases damaged in
 * memory, and handed to LevelValidator::CheckLevel, whose outcome becomes a string to compare. The
 * last two tests go beyond one level: a validator object refuses a repeated number across files,
 * and LevelsDataContainer applies the rules to a stored file.
 */
#include "core/LevelText.h"
#include "core/LevelValidator.h"
#include "core/LevelsDataContainer.h"
#include "engine/content/DataValue.h"
#include "engine/content/Record.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

namespace quillmoor {
namespace {

// A playable board: portals on top, a leafs cell fed from straight above, the shooter below.
constexpr const char* HEADER = "level: 4\npc: FIRE\ncolors: G P B Y\nmoves: 9\n";
constexpr const char* MISSIONS = "mission: EXPLODE_COLOR PINK 5\nmission: EXPLODE_KEY_BUBBLE 1\n";
// Rows run from y = 3 down to y = 0, so the leafs cell lP is (1, 2) and the shooter cells are (1,
// 0) and (2, 0). The cases name cells by these indices and search for these rows as text, so a
// change to the drawing affects both.
constexpr const char* GRID = "grid:\n"
                             "^- ^- ^- ^-\n"
                             ".G lP .B .K\n"
                             ".P .B .G .P\n"
                             "_- s- s- _-\n";

// Each part can be swapped alone: Level(HEADER, "") is the playable level without its missions.
std::string Level(const std::string& header = HEADER, const std::string& missions = MISSIONS,
                  const std::string& grid = GRID) {
    return header + missions + grid;
}

// Turns the outcome into text: the message of the ContentError, or "accepted" when nothing was
// thrown. An exception of an unrelated type passes through and fails the test.
std::string Refusal(const LevelData& level) {
    try {
        LevelValidator::CheckLevel(level, "bad.level");
    } catch (const quill::ContentError& error) {
        return error.what();
    }
    return "accepted";
}

TEST(LevelValidatorTest, PlayableLevelPasses) {
    EXPECT_EQ(Refusal(ParseLevelText(Level(), "ok.level")), "accepted");
    // Nine columns and twenty-one rows are the most a board of nine columns may have.
    std::string tall = "grid:\n";
    // These 20 rows and the shooter row make 21. The diagonal is sqrt(81 + 441), about 22.8, and
    // stays within 23; a 22nd row gives sqrt(81 + 484), about 23.8, which is the refused case
    // below.
    for (int row = 0; row < 20; ++row) {
        tall += row == 0 ? "^- ^- ^- ^- ^- ^- ^- ^- ^-\n" : ".G .P .B .G .P .B .G .P .B\n";
    }
    tall += "_- _- _- s- s- s- _- _- _-\n";
    EXPECT_EQ(Refusal(ParseLevelText(Level(HEADER, MISSIONS, tall), "tall.level")), "accepted");
}

struct RefusalCase {
    // Becomes part of the test's name, so it must be unique among the cases and hold no spaces.
    std::string name;
    std::string text;
    std::function<void(LevelData&)> change; // applied after parsing, for faults the text cannot draw
    std::string message;
};

// Without this overload GoogleTest would describe a failing case by the raw bytes of the struct.
void PrintTo(const RefusalCase& refusal, std::ostream* os) {
    *os << refusal.name;
}

// For cases whose fault is already in the text. Calling an empty std::function would throw, so
// these cases pass a function that does nothing.
void Unchanged(LevelData&) {}

CellSetupState& Cell(LevelData& level, BoardIndex at) {
    for (CellSetupState& cell : level.boardCellsStates) {
        if (cell.BoardIndex == at) {
            return cell;
        }
    }
    throw std::logic_error("no cell at " + at.ToString());
}

class RefusedLevel : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(RefusedLevel, NamesFileCellAndReason) {
    // Parsing happens outside Refusal, so a text that the parser itself rejects fails the test and
    // cannot pass for a refusal by the validator.
    LevelData level = ParseLevelText(GetParam().text, "bad.level");
    GetParam().change(level);
    EXPECT_EQ(Refusal(level), GetParam().message);
}

// rows counts the whole grid: one portal row, rows - 2 rows of bubbles and the shooter row.
// TallGrid(22) therefore adds 20 rows in the loop.
std::string TallGrid(int rows) {
    std::string grid = "grid:\n^- ^- ^- ^- ^- ^- ^- ^- ^-\n";
    for (int row = 2; row < rows; ++row) {
        grid += ".G .P .B .G .P .B .G .P .B\n";
    }
    return grid + "_- _- _- s- s- s- _- _- _-\n";
}

std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    // Without this check, a search text that no longer matches would leave the level as it was,
    // and the case would test nothing.
    if (at == std::string::npos) {
        throw std::logic_error("no \"" + from + "\" in the level");
    }
    return text.replace(at, from.size(), to);
}

// Some cases break more than one rule, and the message fixes which is reported. In CellTwice,
// index 1 is (0, 1); renaming it (0, 0) also leaves (0, 1) without a record, yet the repeat is
// named. In FillCellNoPortalReaches, (3, 1) has the fill cell (3, 2) above it, but nothing feeds
// (3, 2); the lower cell is the one named. CellMissing loses (3, 3) because the parser lists the
// top of the last column last.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedLevel,
    ::testing::Values(
        RefusalCase{"LevelNumberBelowOne", Replace(Level(), "level: 4", "level: 0"), Unchanged,
                    "bad.level: has the level number 0; levels are counted from 1"},
        RefusalCase{"DiagonalAbove23", Level(HEADER, MISSIONS, TallGrid(22)), Unchanged,
                    "bad.level: the 9 by 22 grid is 23.8 cells corner to corner; at most 23 fit"},
        RefusalCase{"CellMissing", Level(), [](LevelData& level) { level.boardCellsStates.pop_back(); },
                    "bad.level: cell (3, 3): has no record"},
        RefusalCase{"CellTwice", Level(),
                    [](LevelData& level) { level.boardCellsStates[1].BoardIndex = {0, 0}; },
                    "bad.level: cell (0, 0): is listed twice"},
        RefusalCase{"CellOutsideTheGrid", Level(),
                    [](LevelData& level) { level.boardCellsStates[0].BoardIndex = {4, 0}; },
                    "bad.level: cell (4, 0): lies outside the 4 by 4 grid"},
        RefusalCase{"NoPowerCharacter", Replace(Level(), "pc: FIRE", "pc: NONE"), Unchanged,
                    "bad.level: has no power character (pc NONE)"},
        RefusalCase{"NoShooterCell", Replace(Level(), "_- s- s- _-", "_- _- _- _-"), Unchanged,
                    "bad.level: has no shooter cell (no cell belongs to the power character's area)"},
        RefusalCase{"BubbleOnANonFillCell", Replace(Level(), "_- s- s- _-", "_G s- s- _-"), Unchanged,
                    "bad.level: cell (0, 0): holds a start bubble but is not a fill cell"},
        RefusalCase{"FillCellNoPortalReaches",
                    Level(HEADER, MISSIONS, "grid:\n^- x- x- x-\n.G .P x- .Y\n.P .B .G .P\n_- s- s- _-\n"),
                    Unchanged, "bad.level: cell (3, 1): is a fill cell that no portal can fill"},
        RefusalCase{"TopFillCellThatIsNoPortal", Replace(Level(), "^- ^- ^- ^-", ".- ^- ^- ^-"), Unchanged,
                    "bad.level: cell (0, 3): is a fill cell with no fill cell above it, straight or "
                    "diagonally (a hover cell does not count diagonally)"},
        RefusalCase{"FedOnlyByAHoverCellDiagonally",
                    Level(HEADER, MISSIONS, "grid:\n^- ^- x- x-\n.G lP x- x-\n.P .B .G .P\n_- s- s- _-\n"),
                    Unchanged,
                    "bad.level: cell (2, 1): is a fill cell with no fill cell above it, straight or "
                    "diagonally (a hover cell does not count diagonally)"},
        RefusalCase{"HoverCellOverTheShooter", Replace(Level(), ".P .B .G .P", ".P lB .G .P"), Unchanged,
                    "bad.level: cell (1, 1): is a hover cell with no fill cell below it"},
        RefusalCase{"HoverCellThatIsNoFillCell", Level(),
                    [](LevelData& level) {
                        Cell(level, {1, 2}).FillCell = false;
                        // Cleared as well because a start bubble on a cell that is no fill cell
                        // breaks a rule of its own, which could be reported instead.
                        Cell(level, {1, 2}).HoldingBubble = false;
                    },
                    "bad.level: cell (1, 2): is a hover cell but not a fill cell"},
        RefusalCase{"PortalThatIsNoFillCell", Level(),
                    [](LevelData& level) { Cell(level, {0, 3}).FillCell = false; },
                    "bad.level: cell (0, 3): is a portal but not a fill cell"},
        RefusalCase{"PortalOnAHoverCell", Level(),
                    [](LevelData& level) { Cell(level, {0, 3}).CellType = CellType::LEAFS_HOVER; },
                    "bad.level: cell (0, 3): is a portal on a hover cell"},
        RefusalCase{"PortalUnderAFillCell", Replace(Level(), ".G lP .B .K", ".G lP ^B .K"), Unchanged,
                    "bad.level: cell (2, 2): is a portal under a fill cell"},
        RefusalCase{"ThreeColours", Replace(Level(), "colors: G P B Y", "colors: P G B"), Unchanged,
                    "bad.level: allows 3 colours; a level needs at least 4, or the bubbles that fall in "
                    "keep completing matches"},
        RefusalCase{"NoMission", Level(HEADER, ""), Unchanged,
                    "bad.level: has no mission; the panel needs at least one"},
        RefusalCase{"FourMissions",
                    Level(HEADER, std::string{MISSIONS} + "mission: EXPLODE_COLOR GREEN 5\n"
                                                          "mission: EXPLODE_COLOR BLUE 5\n"),
                    Unchanged, "bad.level: has 4 missions; the panel shows at most 3"},
        RefusalCase{"ExplodeAnyBesideAnother",
                    Level(HEADER, "mission: EXPLODE_KEY_BUBBLE 1\nmission: EXPLODE_ANY 30\n"), Unchanged,
                    "bad.level: mission 2 (EXPLODE_ANY) is shown only alone, and the level has 2 missions"},
        RefusalCase{"ColourMissionOfAColourNotAllowed", Level(HEADER, "mission: EXPLODE_COLOR ORANGE 5\n"),
                    Unchanged,
                    "bad.level: mission 1 (EXPLODE_COLOR ORANGE) names a colour the level does not allow"},
        RefusalCase{"AmountZero", Level(HEADER, "mission: EXPLODE_ANY 0\n"), Unchanged,
                    "bad.level: mission 1 (EXPLODE_ANY) asks for 0; an amount must be above 0"},
        RefusalCase{"LeafsMissionWithoutLeafsCells",
                    Replace(Level(HEADER, "mission: COLLECT_LEAFS 3\n"), "lP", ".P"), Unchanged,
                    "bad.level: mission 1 (COLLECT_LEAFS) in a level without leafs cells"},
        RefusalCase{"NoMoves", Replace(Level(), "moves: 9", "moves: 0 infinite"), Unchanged,
                    "bad.level: the move budget is 0; it must be above 0"}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

TEST(LevelValidatorTest, AFolderRefusesASecondLevelOfOneNumber) {
    const LevelData first = ParseLevelText(Level(), "004.level");
    // CheckLevel needs no object because it judges one level. Add does, since the validator must
    // remember which file took which number.
    LevelValidator folder;
    folder.Add(first, "004.level");
    // The same board under number 5 is accepted: the number has to be unique, not the content.
    folder.Add(ParseLevelText(Replace(Level(), "level: 4", "level: 5"), "005.level"), "005.level");
    try {
        folder.Add(first, "104.level");
        FAIL() << "the second level 4 was accepted";
    } catch (const quill::ContentError& error) {
        EXPECT_STREQ(error.what(), "104.level: level number 4 is taken by 004.level already");
    }
}

TEST(LevelValidatorTest, TheGameRefusesAStoredLevelItCannotPlay) {
    LevelData level = ParseLevelText(Level(), "004.level");
    // In the text form a hover cell is also a fill cell, so this fault has to be made in the
    // record after parsing.
    Cell(level, {1, 2}).FillCell = false;
    Cell(level, {1, 2}).HoldingBubble = false;
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("quillmoor-refused-level-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "004.json") << quill::PrintData(quill::WriteData(level));
    try {
        LevelsDataContainer levels{folder};
        // ADD_FAILURE records the failure and carries on, so the folder is still removed below;
        // FAIL would return from the test at once.
        ADD_FAILURE() << "the game loaded a level it cannot play";
    } catch (const quill::ContentError& error) {
        // The message starts with the file's path including its folder, so the bare file name
        // would not match.
        EXPECT_EQ(error.what(),
                  (folder / "004.json").string() + ": cell (1, 2): is a hover cell but not a fill cell");
    }
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace quillmoor
