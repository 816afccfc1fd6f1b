/*
 * Turns a level written as text into a `LevelData` and back. Reading goes line by line: header
 * lines fill the level's fields at once, grid rows are checked and kept as tokens, and the cells
 * are built after the last line, when the row count is known. Writing goes straight from the
 * record to text and refuses cells, bubbles and colours that have no symbol. Both directions share
 * the letter and cell tables, so a change there affects both. Input that breaks the rules ends in
 * a `ContentError`.
 */
#include "core/LevelText.h"

#include "engine/content/DataValue.h"
#include "engine/content/Record.h"

#include <algorithm>
#include <array>
#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>
#include <charconv>
#include <map>
#include <optional>
#include <vector>

#include <fmt/format.h>

namespace quillmoor {

namespace {

struct ColorLetter {
    char letter;
    BubbleColor color;
};
// Searched by letter and by colour, so both must be unique. `NA` has no entry, which is why a
// lookup for it finds no letter. A new letter must not be `K`, and its lower-case form must not be
// a symbol of `CELL_KINDS`: `MakeCell` looks there first, so a paint cell written 's' would become
// a shooter cell.
constexpr std::array<ColorLetter, 6> COLOR_LETTERS{{{'G', BubbleColor::GREEN},
                                                    {'P', BubbleColor::PINK},
                                                    {'B', BubbleColor::BLUE},
                                                    {'Y', BubbleColor::YELLOW},
                                                    {'V', BubbleColor::PURPLE},
                                                    {'O', BubbleColor::ORANGE}}};
constexpr char KEY_LETTER = 'K';
constexpr char NO_BUBBLE = '-';

/// What the first character of a grid token makes of a cell. Paint hover cells are the lower-case
/// colour letters and are not in this table.
struct CellKind {
    char symbol;
    bool fill;
    bool portal;
    bool pc;
    bool outOfBoard;
    CellType type;
};
// No two entries share the same flags and type, because `CellSymbol` searches by these and returns
// the first match.
constexpr std::array<CellKind, 6> CELL_KINDS{{
    {'.', true, false, false, false, CellType::NORMAL},
    {'^', true, true, false, false, CellType::NORMAL},
    {'_', false, false, false, false, CellType::NORMAL},
    {'s', false, false, true, false, CellType::NORMAL},
    {'x', false, false, false, true, CellType::NORMAL},
    {'l', true, false, false, false, CellType::LEAFS_HOVER},
}};
// The distance between the two cases of a letter, 32 in ASCII: 'g' (103) less 32 is 'G' (71).
constexpr char PAINT_HOVER_CELL_CASE = 'a' - 'A';

constexpr std::string_view GRID_KEY = "grid";
constexpr std::string_view INFINITE_MOVES = "infinite";
// A token is a cell symbol followed by a bubble symbol. With one space between tokens, the cell in
// column x starts at character 3 * x of its row.
constexpr std::size_t TOKEN_WIDTH = 2;

std::optional<BubbleColor> ColorOfLetter(char letter) {
    for (const ColorLetter& entry : COLOR_LETTERS) {
        if (entry.letter == letter) {
            return entry.color;
        }
    }
    return std::nullopt;
}

/// The colour of a paint hover cell's symbol, its colour letter in lower case.
std::optional<BubbleColor> PaintColorOf(char symbol) {
    if (symbol < 'a' || symbol > 'z') {
        return std::nullopt;
    }
    return ColorOfLetter(static_cast<char>(symbol - PAINT_HOVER_CELL_CASE));
}

std::optional<char> LetterOfColor(BubbleColor color) {
    for (const ColorLetter& entry : COLOR_LETTERS) {
        if (entry.color == color) {
            return entry.letter;
        }
    }
    return std::nullopt;
}

// Lists the described enumerators for a refusal message, so the message follows the enum's
// describe list without being edited by hand.
template <class E>
std::string EnumNames() {
    std::string names;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto enumerator) {
        names += names.empty() ? "" : ", ";
        names += enumerator.name;
    });
    return names;
}

// Cutting '\r' too makes lines that end in "\r\n" read like those that end in "\n". The result is
// a view into `text`, empty when there is nothing but blanks.
std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < text.size()) {
        const auto start = text.find_first_not_of(" \t", at);
        if (start == std::string_view::npos) {
            break;
        }
        // After the last word `find_first_of` gives npos, which `min` turns into the end of the
        // text.
        const auto end = std::min(text.find_first_of(" \t", start), text.size());
        words.push_back(text.substr(start, end - start));
        at = end;
    }
    return words;
}

/// Reads one text, line by line; every refusal names the file and the line.
class LevelTextParser {
public:
    // Only a view of the name is kept, so the string behind it must outlive the parser.
    explicit LevelTextParser(std::string_view fileName) : _fileName(fileName) {}

    // Good for one call: the level is moved out, and the line count, seen keys and rows are not
    // reset. The stored grid tokens are views into `text`, which must stay alive until `Finish`
    // has built the cells.
    LevelData Parse(std::string_view text) {
        std::size_t at = 0;
        // With `<=`, an empty text still counts as one blank line, and so does the empty piece
        // after a closing newline. For "a\n", `at` goes 0, 2, 3 and the loop ends.
        while (at <= text.size()) {
            const auto end = std::min(text.find('\n', at), text.size());
            ++_line;
            ReadLine(text.substr(at, end - at));
            at = end + 1;
        }
        Finish();
        return std::move(_level);
    }

private:
    [[noreturn]] void Fail(std::string_view reason) const {
        throw quill::ContentError(fmt::format("{}:{}: {}", _fileName, _line, reason));
    }
    // For faults of the text as a whole, where the number of the last line read would mislead.
    [[noreturn]] void FailFile(std::string_view reason) const {
        throw quill::ContentError(fmt::format("{}: {}", _fileName, reason));
    }

    void ReadLine(std::string_view raw) {
        // A '#' starts a remark that runs to the end of the line, in grid rows too. Without one,
        // `find` gives npos and `substr` keeps the whole line. Lines left empty are skipped, so
        // blank lines and remarks may stand between grid rows.
        const std::string_view line = Trim(raw.substr(0, raw.find('#')));
        if (line.empty()) {
            return;
        }
        if (_inGrid) {
            // No cell or bubble symbol is a colon, so a colon here means a header line, which gets
            // a clearer message than a malformed row would.
            if (line.find(':') != std::string_view::npos) {
                Fail(fmt::format("\"{}\" after the grid: the grid comes last", line));
            }
            ReadRow(line);
            return;
        }
        const auto colon = line.find(':');
        if (colon == std::string_view::npos) {
            Fail(fmt::format("\"{}\" is not a \"key: value\" line (a grid row needs a \"grid:\" line before "
                             "it)",
                             line));
        }
        const std::string key{Trim(line.substr(0, colon))};
        const std::string_view value = Trim(line.substr(colon + 1));
        if (key != "mission" && !_seenKeys.emplace(key, _line).second) {
            Fail(fmt::format("a second \"{}:\" line (the first is line {})", key, _seenKeys.at(key)));
        }
        ReadHeader(key, value);
    }

    void ReadHeader(std::string_view key, std::string_view value) {
        const std::vector<std::string_view> words = Words(value);
        if (key == GRID_KEY) {
            if (!words.empty()) {
                Fail("\"grid:\" takes no value; the rows follow on the next lines");
            }
            // Nothing clears this again, so from the next line on `ReadLine` treats what it finds
            // as grid rows.
            _inGrid = true;
        } else if (key == "level") {
            _level.levelNumber = Integer(key, One(key, words));
        } else if (key == "version") {
            _level.version = Float(key, One(key, words));
        } else if (key == "difficulty") {
            _level.difficulty = Enum<LevelDifficultyType>("difficulty", One(key, words));
        } else if (key == "pc") {
            _level.Pc = Enum<PcType>("power character", One(key, words));
        } else if (key == "colors") {
            ReadColors(words);
        } else if (key == "moves") {
            ReadMoves(words);
        } else if (key == "mission") {
            ReadMission(words);
        } else {
            Fail(fmt::format("unknown key \"{}\" (known: level, version, difficulty, pc, colors, moves, "
                             "mission, grid)",
                             key));
        }
    }

    std::string_view One(std::string_view key, const std::vector<std::string_view>& words) const {
        if (words.size() != 1) {
            Fail(fmt::format("\"{}:\" takes one value, found {}", key, words.size()));
        }
        return words.front();
    }

    // Takes the whole word or refuses it: "12" gives 12, while "12x" leaves `end` at the 'x' and
    // fails. A value that does not fit 32 bits sets `error` and is refused with the same message.
    // A minus sign is accepted, a leading plus is not.
    std::int32_t Integer(std::string_view what, std::string_view word) const {
        std::int32_t value = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (error != std::errc{} || end != word.data() + word.size()) {
            Fail(fmt::format("{} \"{}\" is not a whole number", what, word));
        }
        return value;
    }

    // `from_chars` ignores the locale, so the decimal mark is a point on every machine. As in
    // `Integer`, leftover characters refuse the word.
    float Float(std::string_view what, std::string_view word) const {
        float value = 0.0f;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (error != std::errc{} || end != word.data() + word.size()) {
            Fail(fmt::format("{} \"{}\" is not a number", what, word));
        }
        return value;
    }

    template <class E>
    E Enum(std::string_view what, std::string_view word) const {
        if (const auto value = quill::EnumFromName<E>(word)) {
            return *value;
        }
        // `Fail` never returns, so no value is needed on this path.
        Fail(fmt::format("unknown {} \"{}\" (one of {})", what, word, EnumNames<E>()));
    }

    // Colours are separate one-letter words here: "G P" gives two colours, while "GP" is refused
    // as unknown. The list keeps the order of the text.
    void ReadColors(const std::vector<std::string_view>& words) {
        if (words.empty()) {
            Fail("\"colors:\" names no colour");
        }
        for (std::string_view word : words) {
            const auto color = word.size() == 1 ? ColorOfLetter(word.front()) : std::nullopt;
            if (!color) {
                Fail(fmt::format("unknown colour \"{}\" (one of G P B Y V O)", word));
            }
            if (std::find(_level.AllowedBubbleColors.begin(), _level.AllowedBubbleColors.end(), *color) !=
                _level.AllowedBubbleColors.end()) {
                Fail(fmt::format("colour \"{}\" is named twice", word));
            }
            _level.AllowedBubbleColors.push_back(*color);
        }
    }

    void ReadMoves(const std::vector<std::string_view>& words) {
        if (words.empty() || words.size() > 2 || (words.size() == 2 && words[1] != INFINITE_MOVES)) {
            Fail("\"moves:\" takes a number, optionally followed by \"infinite\"");
        }
        // The number is required even for unlimited moves: "25 infinite" stores 25 and sets the
        // flag.
        _level.mission.movesCount = Integer("moves", words[0]);
        _level.mission.isInfinityMoves = words.size() == 2;
    }

    void ReadMission(const std::vector<std::string_view>& words) {
        if (words.empty()) {
            Fail("\"mission:\" names no mission");
        }
        MissionElementData element;
        element.type = Enum<MissionElementType>("mission", words[0]);
        const bool needsColor = element.type == MissionElementType::EXPLODE_COLOR;
        // The count includes the mission type itself: "EXPLODE_COLOR GREEN 20" is three words, the
        // other types take two. The check has to come before `words[1]` and `words.back()` are
        // used, since with a single word `back()` would be the type. The colour is an enumerator
        // name here, not a letter as in "colors:".
        const std::size_t expected = needsColor ? 3 : 2;
        if (words.size() != expected) {
            Fail(needsColor ? "\"mission: EXPLODE_COLOR\" takes a colour name and an amount"
                            : fmt::format("\"mission: {}\" takes an amount", words[0]));
        }
        element.color = needsColor ? Enum<BubbleColor>("colour", words[1]) : BubbleColor::NA;
        element.amount = Integer("mission amount", words.back());
        _level.mission.missionElements.push_back(element);
    }

    void ReadRow(std::string_view row) {
        std::vector<std::string_view> tokens;
        // A row of n cells is 3n - 1 characters long. In "g- .P" the tokens start at 0 and 3, and
        // the second ends exactly at length 5, which ends the loop. With "g- ." the second token
        // would need 5 characters of 4, so the row is refused.
        for (std::size_t at = 0;; at += TOKEN_WIDTH + 1) {
            if (at + TOKEN_WIDTH > row.size()) {
                Fail(fmt::format("grid row \"{}\" does not split into two-character cells", row));
            }
            tokens.push_back(row.substr(at, TOKEN_WIDTH));
            if (at + TOKEN_WIDTH == row.size()) {
                break;
            }
            if (row[at + TOKEN_WIDTH] != ' ') {
                Fail(fmt::format("grid row \"{}\": cells are two characters separated by one space", row));
            }
        }
        // The first row sets the width. `Finish` indexes each row by that width, so a shorter row
        // would be read past its end.
        if (!_rows.empty() && tokens.size() != _rows.front().size()) {
            Fail(fmt::format("grid row has {} cells, the first row has {}", tokens.size(),
                             _rows.front().size()));
        }
        for (std::string_view token : tokens) {
            CheckToken(token);
        }
        _rows.push_back(std::move(tokens));
    }

    // Checks the two characters independently of each other, while the line number is still known
    // for the message. `MakeCell` relies on this check and does not repeat it.
    void CheckToken(std::string_view token) const {
        const char cell = token[0];
        const bool paint = PaintColorOf(cell).has_value();
        const bool known = paint || std::any_of(CELL_KINDS.begin(), CELL_KINDS.end(),
                                                [cell](const CellKind& kind) { return kind.symbol == cell; });
        if (!known) {
            Fail(fmt::format("cell \"{}\": unknown cell \"{}\" (one of . ^ _ s x l g p b y v o)", token,
                             cell));
        }
        const char bubble = token[1];
        if (bubble != NO_BUBBLE && bubble != KEY_LETTER && !ColorOfLetter(bubble)) {
            Fail(fmt::format("cell \"{}\": unknown bubble \"{}\" (one of - G P B Y V O K)", token, bubble));
        }
    }

    void Finish() {
        if (!_inGrid) {
            FailFile("no \"grid:\" line");
        }
        if (_rows.empty()) {
            FailFile("the grid has no rows");
        }
        // The keys `version`, `difficulty` and `mission` may be left out; the level then keeps
        // version 0, `SIMPLE` and an empty mission list.
        for (std::string_view key : {"level", "pc", "colors", "moves"}) {
            if (!_seenKeys.contains(std::string{key})) {
                FailFile(fmt::format("no \"{}:\" line", key));
            }
        }
        const auto columns = static_cast<std::int32_t>(_rows.front().size());
        const auto rows = static_cast<std::int32_t>(_rows.size());
        _level.gridSize = BoardIndex{columns, rows};
        // The scan order of the board: columns outward from the left, each from the bottom row up.
        for (std::int32_t x = 0; x < columns; ++x) {
            for (std::int32_t y = 0; y < rows; ++y) {
                // Text rows run from the top, but `y` counts from the bottom: with three rows, y =
                // 0 reads `_rows[2]` and y = 2 reads `_rows[0]`.
                const std::string_view token =
                    _rows[static_cast<std::size_t>(rows - 1 - y)][static_cast<std::size_t>(x)];
                _level.boardCellsStates.push_back(MakeCell(token, BoardIndex{x, y}));
            }
        }
    }

    static CellSetupState MakeCell(std::string_view token, BoardIndex index) {
        CellSetupState cell{index};
        const auto kind = std::find_if(CELL_KINDS.begin(), CELL_KINDS.end(),
                                       [&](const CellKind& entry) { return entry.symbol == token[0]; });
        if (kind != CELL_KINDS.end()) {
            cell.FillCell = kind->fill;
            cell.InsertorCell = kind->portal;
            cell.IsAssignedToPc = kind->pc;
            cell.IsOutOfBoard = kind->outOfBoard;
            cell.CellType = kind->type;
        } else {
            // A symbol outside the table can only be a lower-case colour letter, since
            // `CheckToken` has refused the rest. That is why the result of `PaintColorOf` is
            // dereferenced below without a test. Each paint cell gets a spawn record of its own,
            // placed at the cell's index.
            cell.FillCell = true;
            cell.CellType = CellType::PAINT_HOVER;
            cell.BubbleToSpawnOnHover = std::make_shared<BubbleSetupData>(
                BubbleType::NORMAL, BubbleLifeCycleType::BOARD, index, *PaintColorOf(token[0]));
        }
        // A '-' matches neither branch, so the cell keeps `HoldingBubble` false and a default
        // `BubbleState`.
        if (token[1] == KEY_LETTER) {
            cell.HoldingBubble = true;
            cell.BubbleState =
                BubbleSetupData{BubbleType::KEY, BubbleLifeCycleType::BOARD, index, BubbleColor::NA};
        } else if (const auto color = ColorOfLetter(token[1])) {
            cell.HoldingBubble = true;
            cell.BubbleState = BubbleSetupData{BubbleType::NORMAL, BubbleLifeCycleType::BOARD, index, *color};
        }
        return cell;
    }

    std::string_view _fileName;
    int _line = 0;
    bool _inGrid = false;
    // Maps each header key to the line of its first use. It serves the message about repeated
    // keys, and `Finish` looks here for keys that are missing.
    std::map<std::string, int> _seenKeys;
    /// The grid's rows from the top, as read.
    std::vector<std::vector<std::string_view>> _rows;
    LevelData _level;
};

[[noreturn]] void FailPrint(std::int32_t levelNumber, std::string_view reason) {
    throw quill::ContentError(fmt::format("level {}: cannot be written as text: {}", levelNumber, reason));
}

char CellSymbol(const LevelData& level, const CellSetupState& cell) {
    // The notation has no sign for these two, so the cell is refused rather than written without
    // them.
    if (cell.Blank || cell.Locks != 0) {
        FailPrint(level.levelNumber, fmt::format("cell {} is blank or locked", cell.BoardIndex));
    }
    if (cell.CellType == CellType::PAINT_HOVER) {
        const auto& spawn = cell.BubbleToSpawnOnHover;
        const auto letter = spawn ? LetterOfColor(spawn->color) : std::nullopt;
        const bool plain = cell.FillCell && !cell.InsertorCell && !cell.IsAssignedToPc && !cell.IsOutOfBoard;
        // A paint symbol carries nothing but a colour, so everything else must equal what
        // `MakeCell` fills in, or it would be lost in the text. `!letter` has to come first: it is
        // also true for a null `spawn`, which keeps the later tests from dereferencing it.
        if (!letter || !plain || spawn->type != BubbleType::NORMAL ||
            spawn->lifeCycle != BubbleLifeCycleType::BOARD || spawn->startPositionOnGrid != cell.BoardIndex) {
            FailPrint(level.levelNumber, fmt::format("paint cell {} is not a plain one", cell.BoardIndex));
        }
        return static_cast<char>(*letter + PAINT_HOVER_CELL_CASE);
    }
    for (const CellKind& kind : CELL_KINDS) {
        // All the flags and the type must match together. A portal without `FillCell`, for
        // instance, fits no entry and ends in the refusal below, as does a normal or leafs cell
        // that carries a spawn bubble.
        if (kind.fill == cell.FillCell && kind.portal == cell.InsertorCell &&
            kind.pc == cell.IsAssignedToPc && kind.outOfBoard == cell.IsOutOfBoard &&
            kind.type == cell.CellType && !cell.BubbleToSpawnOnHover) {
            return kind.symbol;
        }
    }
    FailPrint(level.levelNumber, fmt::format("cell {} has no symbol", cell.BoardIndex));
}

char BubbleSymbol(const LevelData& level, const CellSetupState& cell) {
    // The flag alone decides; `BubbleState` is not looked at when it is false.
    if (!cell.HoldingBubble) {
        return NO_BUBBLE;
    }
    const BubbleSetupData& bubble = cell.BubbleState;
    // Life cycle and position are not written out, so they must be the ones the reader fills in:
    // `BOARD` and the cell's own index. A bubble that differs, a bomb, or a key bubble with a
    // colour falls through to the refusal.
    if (bubble.lifeCycle == BubbleLifeCycleType::BOARD && bubble.startPositionOnGrid == cell.BoardIndex) {
        if (bubble.type == BubbleType::KEY && bubble.color == BubbleColor::NA) {
            return KEY_LETTER;
        }
        if (bubble.type == BubbleType::NORMAL) {
            if (const auto letter = LetterOfColor(bubble.color)) {
                return *letter;
            }
        }
    }
    FailPrint(level.levelNumber, fmt::format("the start bubble of cell {} has no symbol", cell.BoardIndex));
}

} // namespace

// Each call gets a new parser. The returned level holds no views, so `text` and `fileName` need to
// live only as long as the call.
LevelData ParseLevelText(std::string_view text, std::string_view fileName) {
    return LevelTextParser{fileName}.Parse(text);
}

// Puts the header lines first and the grid last, the order the reader insists on. A level that is
// refused throws, so the caller never receives part of a text.
std::string PrintLevelText(const LevelData& level) {
    std::string text = fmt::format("level: {}\n", level.levelNumber);
    // Version 0 is left out, because a missing line reads back as 0.
    if (level.version != 0.0f) {
        text += fmt::format("version: {}\n", level.version);
    }
    text += fmt::format("difficulty: {}\n", quill::EnumName(level.difficulty));
    text += fmt::format("pc: {}\n", quill::EnumName(level.Pc));
    text += "colors:";
    for (BubbleColor color : level.AllowedBubbleColors) {
        const auto letter = LetterOfColor(color);
        if (!letter) {
            FailPrint(level.levelNumber, fmt::format("allowed colour {}", quill::EnumName(color)));
        }
        text += fmt::format(" {}", *letter);
    }
    text += fmt::format("\nmoves: {}{}\n", level.mission.movesCount,
                        level.mission.isInfinityMoves ? " infinite" : "");
    for (const MissionElementData& element : level.mission.missionElements) {
        if (element.type == MissionElementType::EXPLODE_COLOR) {
            text += fmt::format("mission: {} {} {}\n", quill::EnumName(element.type),
                                quill::EnumName(element.color), element.amount);
        } else if (element.color == BubbleColor::NA) {
            // The type's line has no place for a colour, so one that is set is refused below
            // instead of being dropped.
            text += fmt::format("mission: {} {}\n", quill::EnumName(element.type), element.amount);
        } else {
            FailPrint(level.levelNumber,
                      fmt::format("mission {} names a colour", quill::EnumName(element.type)));
        }
    }

    const BoardIndex size = level.gridSize;
    // The signs are tested before the casts, which would turn a negative size into a huge one. The
    // count is only part of the proof: a 2 by 2 grid needs four entries, and the loop below also
    // refuses those outside the grid or listed twice, so together each cell is covered exactly
    // once.
    if (size.x <= 0 || size.y <= 0 ||
        level.boardCellsStates.size() !=
            static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y)) {
        FailPrint(level.levelNumber, "the cells do not fill the grid once each");
    }
    // Rows from the top, each of `x` tokens "cb" joined by single spaces.
    std::vector<std::string> rows(static_cast<std::size_t>(size.y),
                                  std::string(static_cast<std::size_t>(size.x) * (TOKEN_WIDTH + 1) - 1, ' '));
    std::vector<bool> seen(level.boardCellsStates.size(), false);
    for (const CellSetupState& cell : level.boardCellsStates) {
        const BoardIndex at = cell.BoardIndex;
        if (at.x < 0 || at.y < 0 || at.x >= size.x || at.y >= size.y) {
            FailPrint(level.levelNumber, fmt::format("cell {} lies outside the grid", at));
        }
        // Numbers the cells column by column just to index `seen`; the entries themselves may come
        // in a different order.
        const auto slot = static_cast<std::size_t>(at.x) * static_cast<std::size_t>(size.y) +
                          static_cast<std::size_t>(at.y);
        if (seen[slot]) {
            FailPrint(level.levelNumber, fmt::format("cell {} is listed twice", at));
        }
        seen[slot] = true;
        // The reverse of the flip in `Finish`: with three rows, y = 0 goes into `rows[2]`, the
        // last line written.
        std::string& row = rows[static_cast<std::size_t>(size.y - 1 - at.y)];
        // Only the two token characters are overwritten, and the spaces the row was filled with
        // remain as separators. In a row of three cells, 8 characters long, column 2 writes
        // characters 6 and 7, so no space trails.
        const auto column = static_cast<std::size_t>(at.x) * (TOKEN_WIDTH + 1);
        row[column] = CellSymbol(level, cell);
        row[column + 1] = BubbleSymbol(level, cell);
    }
    text += "grid:\n";
    for (const std::string& row : rows) {
        text += row + "\n";
    }
    return text;
}

} // namespace quillmoor
