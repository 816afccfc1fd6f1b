/*
 * Draws levels at random as hand-drawn text and builds content folders that hold given levels.
 * Draw writes the text from the maker's one random engine, Next passes it through ReadCheckedLevel
 * and draws again when it is refused, and the accepted text and record are handed out together.
 * MakeContentWithLevels then writes such records, as StoredLevel prints them, into a folder that
 * otherwise links to the baked content. Every random choice advances the same engine, so adding,
 * removing or reordering one changes all later levels of a seed.
 */
#include "soaks/SoakLevels.h"

#include "core/LevelText.h"
#include "core/LevelValidator.h"
#include "engine/content/DataValue.h"
#include "engine/content/Record.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

namespace quillmoor::playtest {

namespace {

// A letter's position here is its index in COLOR_NAMES, so the two must keep the same order and
// length.
constexpr std::string_view COLOR_LETTERS = "GPBYVO";
/// The colours' names in missions, in the order of their letters.
constexpr std::array<std::string_view, 6> COLOR_NAMES{"GREEN", "PINK", "BLUE", "YELLOW", "PURPLE", "ORANGE"};
constexpr int SHOOTER_ROWS = 3;
constexpr int MIN_COLORS = static_cast<int>(LevelValidator::MIN_ALLOWED_COLORS);
/// The shooter's area is this many columns either side of the middle one.
constexpr int SHOOTER_HALF_WIDTH = 1;
constexpr double TOP_PORTAL_CHANCE = 0.85;
constexpr double GAP_CHANCE = 0.06;
/// A portal under a gap keeps the column below it fed.
constexpr double PORTAL_UNDER_GAP_CHANCE = 0.5;
constexpr double HOVER_CHANCE = 0.05;
// Applies to a gap in the fill area; the rows below the fill use 0.3 of it, which is 0.09.
constexpr double OUT_OF_BOARD_CHANCE = 0.3;
constexpr double KEY_CHANCE = 0.04;
constexpr double START_HOLE_CHANCE = 0.03;
constexpr double EXPLODE_ANY_CHANCE = 0.15;
constexpr double INFINITE_MOVES_CHANCE = 0.03;

// The letter must be one of COLOR_LETTERS: the result of find is used as an index without a check.
std::string_view ColorName(char letter) {
    return COLOR_NAMES[COLOR_LETTERS.find(letter)];
}

} // namespace

// Rows come from three parts: 3 to 9 fill rows, 0 to 3 gap rows and the shooter's 3, so a board is
// 6 to 15 rows high. The keys and leaf cells counted while the grid is drawn later decide which
// missions are possible, so the grid must be drawn before the missions, although the text puts it
// last.
std::string RandomLevelMaker::Draw(int levelNumber) {
    const int columns = Between(5, 11);
    const int fillRows = Between(3, 9);
    const int gapRows = Between(0, 3);
    const int rows = fillRows + gapRows + SHOOTER_ROWS;
    // Shuffling all the letters and keeping the first few picks distinct colours, each set equally
    // likely.
    std::string letters{COLOR_LETTERS};
    std::shuffle(letters.begin(), letters.end(), _random);
    const std::string colors = letters.substr(0, static_cast<std::size_t>(Between(MIN_COLORS, 6)));
    const auto anyColor = [&] {
        return colors[static_cast<std::size_t>(Between(0, int(colors.size()) - 1))];
    };

    // grid[row from the top][column], two characters a cell: the cell, then its start bubble.
    std::vector<std::vector<std::string>> grid(static_cast<std::size_t>(rows),
                                               std::vector<std::string>(static_cast<std::size_t>(columns)));
    int keys = 0;
    int leafCells = 0;
    // Now and then a fill cell starts empty, unlike the shipped levels: gravity first fills it during the
    // first move, while the shot may be flying into it.
    const auto bubble = [&] {
        if (Chance(KEY_CHANCE)) {
            ++keys;
            return 'K';
        }
        return anyColor();
    };
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < fillRows; ++row) {
            std::string& token = grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
            // Each column is drawn from the top down, so the cell above is already decided. The
            // value for row 0 is only a placeholder, as the first branch below takes that row
            // whatever is above it.
            const char above = row == 0 ? '_' : grid[static_cast<std::size_t>(row - 1)][column][0];
            const bool openAbove = above == '_' || above == 'x';
            const bool lastFillRow = row + 1 == fillRows;
            if (row == 0) {
                token = Chance(TOP_PORTAL_CHANCE) ? "^" : "_";
            } else if (openAbove && Chance(PORTAL_UNDER_GAP_CHANCE)) {
                token = "^";
            } else if (Chance(GAP_CHANCE)) {
                // Both kinds of gap count as open for the next cell down, which then has an even
                // chance of a portal.
                token = Chance(OUT_OF_BOARD_CHANCE) ? "x" : "_";
            } else if (!lastFillRow && !openAbove && Chance(HOVER_CHANCE)) {
                if (Chance(0.5)) {
                    token = "l";
                    ++leafCells;
                } else {
                    // A paint cell is the small letter of its colour: 'G' - 'A' + 'a' gives 'g'.
                    token = std::string(1, static_cast<char>(anyColor() - 'A' + 'a'));
                }
            } else {
                token = ".";
            }
            const bool fill = token != "_" && token != "x";
            // Appends the cell's second character. A gap always gets '-', and bubble() runs only
            // for cells that really get a bubble, so keys counts just the keys on the board.
            token += fill && !Chance(START_HOLE_CHANCE) ? bubble() : '-';
        }
        for (int row = fillRows; row < rows; ++row) {
            // With 5 columns the middle is 2 and the shooter takes columns 1 to 3; with 6 the
            // middle is 3 and it takes 2 to 4.
            const bool shooter =
                row >= rows - SHOOTER_ROWS && std::abs(column - columns / 2) <= SHOOTER_HALF_WIDTH;
            grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] =
                shooter ? "s-" : (Chance(OUT_OF_BOARD_CHANCE * 0.3) ? "x-" : "_-");
        }
    }

    std::ostringstream text;
    static constexpr std::array DIFFICULTIES{"SIMPLE", "LOW", "MEDUME", "HIGH", "EXTREME"};
    static constexpr std::array POWERS{"FIRE", "MISSILE", "COLOR_DESTROYER"};
    text << "level: " << levelNumber
         << "\ndifficulty: " << DIFFICULTIES[static_cast<std::size_t>(Between(0, 4))]
         << "\npc: " << POWERS[static_cast<std::size_t>(Between(0, 2))] << "\ncolors:";
    for (const char color : colors) {
        text << ' ' << color;
    }
    text << "\nmoves: " << Between(8, 30) << (Chance(INFINITE_MOVES_CHANCE) ? " infinite" : "") << '\n';
    if (Chance(EXPLODE_ANY_CHANCE)) {
        text << "mission: EXPLODE_ANY " << Between(15, 60) << '\n';
    } else {
        std::vector<std::string> missions;
        std::string unused = colors;
        // A kind the board cannot serve falls through to a colour mission. Setting keys or
        // leafCells to 0 and popping the used colour keep two missions from asking for the same
        // thing, and the loop ends early once no colour is left.
        for (int wanted = Between(1, 3); static_cast<int>(missions.size()) < wanted;) {
            const int kind = Between(0, 2);
            if (kind == 1 && keys > 0) {
                missions.push_back(fmt::format("EXPLODE_KEY_BUBBLE {}", Between(1, keys)));
                keys = 0;
            } else if (kind == 2 && leafCells > 0) {
                missions.push_back(fmt::format("COLLECT_LEAFS {}", Between(2, 12)));
                leafCells = 0;
            } else if (!unused.empty()) {
                const char color = unused.back();
                unused.pop_back();
                missions.push_back(fmt::format("EXPLODE_COLOR {} {}", ColorName(color), Between(6, 16)));
            } else {
                break;
            }
        }
        for (const std::string& mission : missions) {
            text << "mission: " << mission << '\n';
        }
    }
    text << "grid:\n";
    for (const auto& row : grid) {
        for (std::size_t column = 0; column < row.size(); ++column) {
            text << (column > 0 ? " " : "") << row[column];
        }
        text << '\n';
    }
    return text.str();
}

RandomLevel RandomLevelMaker::Next(int levelNumber) {
    for (;;) {
        std::string text = Draw(levelNumber);
        try {
            LevelData data = ReadCheckedLevel(text, "random.level");
            // The record is read from the text first, so the text can be moved out here.
            return RandomLevel{std::move(text), std::move(data)};
        } catch (const quill::ContentError&) {
            // Not a level the game would load: draw another.
            ++_refused;
        }
    }
}

std::string StoredLevel(const LevelData& level) {
    return quill::PrintData(quill::WriteData(level), true) + "\n";
}

LevelData ReadCheckedLevel(const std::string& text, const std::string& fileName) {
    LevelData level = ParseLevelText(text, fileName);
    LevelValidator::CheckLevel(level, fileName);
    return level;
}

// Only links and the folder's own files are removed at the start: remove_all deletes a symbolic
// link, not what it points to, so the baked content stays whole.
void MakeContentWithLevels(const std::filesystem::path& baked, const std::filesystem::path& folder,
                           const std::vector<LevelData>& levels) {
    namespace fs = std::filesystem;
    fs::remove_all(folder);
    fs::create_directories(folder / "levels");
    for (const fs::directory_entry& entry : fs::directory_iterator(baked)) {
        if (entry.path().filename() != "levels") {
            // The target is made absolute because a relative link would be looked up from the
            // folder that holds the link.
            fs::create_symlink(fs::absolute(entry.path()), folder / entry.path().filename());
        }
    }
    const auto stored = [](int number) { return fmt::format("{:03}.json", number); };
    for (const fs::directory_entry& entry : fs::directory_iterator(baked / "levels")) {
        // A baked level that is about to be replaced gets no link. With a link in place, the write
        // below would go through it and overwrite the baked file. Level 7 is matched as
        // "007.json".
        const bool swapped = std::any_of(levels.begin(), levels.end(), [&](const LevelData& level) {
            return entry.path().filename() == stored(level.levelNumber);
        });
        if (!swapped) {
            fs::create_symlink(fs::absolute(entry.path()), folder / "levels" / entry.path().filename());
        }
    }
    for (const LevelData& level : levels) {
        std::ofstream{folder / "levels" / stored(level.levelNumber)} << StoredLevel(level);
    }
}

} // namespace quillmoor::playtest
