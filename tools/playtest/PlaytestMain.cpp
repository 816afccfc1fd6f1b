/*
 * Turns one command line into a run of the game on a virtual clock, and its findings into an exit
 * code. main binds the options, lets the parser fill them, checks the content folder and goes to
 * the branch of the one subcommand given. Levels, monkey, campaign, screens and frames run through
 * functions here that share Options and DataFolder; the other commands get a settings struct and
 * are handed on. Results go to stdout as text a program can read, faults to stderr, often with a
 * command that repeats the run. The functions here return 0 for a clean run, 1 for a fault and 2
 * for input they cannot start from.
 */
#include "bench/Bench.h"
#include "engine/content/Record.h"
#include "pictures/Frames.h"
#include "pictures/Screens.h"
#include "players/Campaign.h"
#include "players/LevelAttempt.h"
#include "players/Monkey.h"
#include "players/Players.h"
#include "session/CampaignHands.h"
#include "session/GameSession.h"
#include "session/JsonLines.h"
#include "session/SaveWriter.h"
#include "soaks/LevelLoads.h"
#include "soaks/RobustKills.h"
#include "soaks/RobustMutate.h"
#include "soaks/RobustStorage.h"
#include "soaks/SoakMoves.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <fstream>
#include <regex>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <unistd.h>

namespace {

using namespace quillmoor::playtest;

/// What the command line asked for.
struct Options {
    // The program as it was called, kept for the repeat commands.
    std::string program;
    std::uint64_t seed = 1;
    std::filesystem::path content;
    // Empty means a temporary folder for the commands that use DataFolder; the soaks in main treat
    // an empty value in their own ways.
    std::filesystem::path dataDirectory;
    int frameMs = 10;
    // Both ends are inclusive. main fills them from the text of --levels after parsing.
    int firstLevel = 1;
    int lastLevel = 1;
    int attempts = 1;
    std::string player = "greedy";
    std::string trace;
    int minutes = 1;
    std::filesystem::path screensFolder;
    // main overwrites this and framesWindow with the parsed text of --window, so the defaults that
    // count are the strings there.
    glm::ivec2 window{1080, 1920};
    std::filesystem::path framesFolder;
    glm::ivec2 framesWindow{540, 960};
    std::vector<std::string> effects;
    // Without a value the campaign gets no limit.
    std::optional<int> levelsLimit;
};

// Resolves the running executable rather than trusting argv[0], which may be a bare name found
// through the search path. An executable at build/tools/playtest gives build/content.
std::filesystem::path DefaultContentDirectory(const char* argv0) {
    std::error_code error;
    // The overload with an error code does not throw. If the link cannot be resolved, the folder
    // part of argv[0] is used instead.
    const std::filesystem::path executable = std::filesystem::canonical("/proc/self/exe", error);
    const std::filesystem::path folder =
        error ? std::filesystem::path{argv0}.parent_path() : executable.parent_path();
    return folder.parent_path() / "content";
}

// Makes text fit to paste into a POSIX shell as one word. Plain text stays readable as it is, and
// empty text becomes a pair of quotes so that the argument does not vanish.
std::string ShellQuoted(const std::string& text) {
    // A list of characters allowed bare, so anything else, such as a space or a dollar sign, leads
    // to quoting.
    if (!text.empty() &&
        text.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_./=:") ==
            std::string::npos) {
        return text;
    }
    std::string quoted = "'";
    for (const char c : text) {
        // Nothing can be escaped inside single quotes, so a quote closes the string, adds an
        // escaped quote and opens it again: it's becomes 'it'\''s'.
        quoted += c == '\'' ? std::string{"'\\''"} : std::string(1, c);
    }
    return quoted + "'";
}

/// The options that every command shares, as given.
std::string CommonOptions(const Options& options) {
    // These options belong to the program and not to a subcommand, so callers append the
    // subcommand's name after them.
    std::string command = fmt::format("{} --seed {} --content {} --frame-ms {}", ShellQuoted(options.program),
                                      options.seed, ShellQuoted(options.content.string()), options.frameMs);
    if (!options.dataDirectory.empty()) {
        command += " --data-dir " + ShellQuoted(options.dataDirectory.string());
    }
    return command;
}

/// The command that plays the same level again, up to and including the given attempt.
std::string RepeatCommand(const Options& options, int level, int attempt) {
    std::string command = CommonOptions(options);
    // Attempts count from 0 here but --attempts is a number of attempts, hence the added one: a
    // fault in attempt 2 gives --attempts 3, which plays 0, 1 and 2 with the seeds they had
    // before.
    command += fmt::format(" levels --levels {}-{} --attempts {} --player {}", level, level, attempt + 1,
                           options.player);
    if (!options.trace.empty()) {
        command += " --trace " + ShellQuoted(options.trace);
    }
    return command;
}

/// splitmix64's finaliser: spreads neighbouring inputs far apart.
std::uint64_t SplitMix(std::uint64_t value) {
    // Unsigned arithmetic wraps, which is intended. Each step can be undone, so two different
    // inputs cannot give the same 64-bit result.
    value += 0x9E3779B97F4A7C15ULL;
    value = (value ^ (value >> 30U)) * 0xBF58476D1CE4E5B9ULL;
    value = (value ^ (value >> 27U)) * 0x94D049BB133111EBULL;
    return value ^ (value >> 31U);
}

/// Each attempt's seed depends on the run's seed, the level and the attempt alone, so that a narrower
/// run repeats the attempts it shares with a wider one. The run's seed is spread before the level and
/// the attempt join it, so that neighbouring run seeds share no attempt.
std::uint64_t AttemptSeed(std::uint64_t seed, int level, int attempt) {
    // The level fills the upper 32 bits and the attempt the lower ones, so level 3, attempt 1
    // joins as 0x0000000300000001 and no two pairs coincide before mixing. Changing this formula
    // changes what old repeat commands play.
    const std::uint64_t mixed = SplitMix(SplitMix(seed) ^ (static_cast<std::uint64_t>(level) << 32U) ^
                                         static_cast<std::uint64_t>(attempt));
    // Kept within 53 bits, so that any reader of the JSON lines gets it back exactly.
    constexpr std::uint64_t JSON_EXACT_INTEGER_MASK = (std::uint64_t{1} << 53U) - 1U;
    // Dropping the top 11 bits also keeps the value positive when PlayAttempt casts it to a signed
    // type for printing.
    return mixed & JSON_EXACT_INTEGER_MASK;
}

/// A data folder for one game: the given folder, a fresh subfolder of it, or a temporary one.
class DataFolder {
public:
    /// The given folder as it stands, or a temporary one when none is given.
    explicit DataFolder(const std::filesystem::path& given) {
        // A given folder keeps what it holds, which is how the monkey and the campaign go on from
        // an earlier save.
        if (given.empty()) {
            MakeTemporary();
        } else {
            _path = given;
            std::filesystem::create_directories(_path);
        }
    }
    /// A fresh data folder for one attempt: the given folder's own subfolder, or a temporary one.
    DataFolder(const std::filesystem::path& parent, int level, int attempt) {
        if (parent.empty()) {
            MakeTemporary();
        } else {
            // The name counts attempts from 1: level 3 with attempt 0 plays in level-3-attempt-1.
            _path = parent / fmt::format("level-{}-attempt-{}", level, attempt + 1);
            // A save left by an earlier run would change what this one plays.
            std::filesystem::remove_all(_path);
            std::filesystem::create_directories(_path);
        }
    }
    // Only a temporary folder is removed; a given one stays for inspection. The error code
    // overload keeps a failed removal from throwing out of a destructor.
    ~DataFolder() {
        if (_temporary) {
            std::error_code ignored;
            std::filesystem::remove_all(_path, ignored);
        }
    }
    // A copy would remove the same temporary folder a second time, possibly while the first is
    // still in use.
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    const std::filesystem::path& Path() const { return _path; }

private:
    void MakeTemporary() {
        // mkdtemp writes the unique name over the six X characters in place, so it needs a buffer
        // of its own that can be written to. It creates the folder as well.
        std::string pattern = (std::filesystem::temp_directory_path() / "quill-playtest-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make a temporary data folder");
        }
        _path = pattern;
        // Hands the folder to the destructor for removal, and is set only once the folder exists.
        _temporary = true;
    }

    std::filesystem::path _path;
    bool _temporary = false;
};

/// Plays one attempt in a game of its own; whether it went without a fault.
bool PlayAttempt(const Options& options, int level, int attempt, std::ofstream* trace) {
    // The same seed drives both the game session and the scripted player, so it settles the whole
    // attempt.
    const std::uint64_t seed = AttemptSeed(options.seed, level, attempt);
    // Declared ahead of the session so that it is destroyed after it: a temporary folder must not
    // go while the game still uses it.
    const DataFolder folder{options.dataDirectory, level, attempt};
    // The save is dated by the headless settings' default start, the same source that the monkey
    // and the screens use for theirs.
    const std::chrono::system_clock::time_point calendarStart = quill::HeadlessSettings{}.calendarStart;
    PreparedSave save;
    save.levelNumber = level;
    save.now = calendarStart;
    // The save has to be in place before the session is opened on the folder.
    WriteSave(folder.Path(), save);

    AttemptOutcome outcome;
    std::size_t errorCount = 0;
    std::vector<std::string> errors;
    {
        // The session lives only in this block and is gone before anything is printed, so its
        // errors are copied out at the end of it.
        GameSession session{SessionSettings{options.content, folder.Path(), seed, options.frameMs}};
        // Start-up and entering the level can both fail before there is a move to play. They are
        // reported as hangs with a text of their own, and no player is made.
        if (!session.PassStartUp()) {
            outcome.result = "hung";
            outcome.hang = "the start-up did not reach its first scene";
        } else if (!session.EnterLevel(level)) {
            outcome.result = "hung";
            outcome.hang = fmt::format("level {} did not come into play", level);
        } else {
            // The attempt holds the player and the hands by reference, so both are declared before
            // it and outlive it.
            const std::unique_ptr<Player> player = MakePlayer(options.player, seed);
            // Level 1 teaches dragging at every start, whatever the player has seen.
            CampaignHands hands{session};
            // The first callback writes a line for each move it is given, or nothing without a
            // trace file. The second lets the hands answer tutorials while the attempt is being
            // played.
            LevelAttempt play{session, *player, level,
                              [trace](const MoveTrace& move) {
                                  if (trace != nullptr) {
                                      *trace << TraceLine(move) << '\n';
                                  }
                              },
                              [&hands] { return hands.AnswerTutorial(); }};
            outcome = play.Play();
        }
        errors = session.Errors();
        errorCount = errors.size();
    }
    // Printed for good and bad attempts alike. The seed shown is the attempt's own, not the value
    // to pass to --seed; the repeat command carries that one.
    fmt::print("{}\n", JsonLine{}
                           .Add("level", level)
                           .Add("seed", static_cast<long long>(seed))
                           .Add("result", outcome.result)
                           .Add("moves", outcome.moves)
                           .Add("frames", static_cast<long long>(outcome.frames))
                           .Add("errors", static_cast<long long>(errorCount))
                           .Text());
    // Lets a reader on a pipe see each attempt as it ends, and puts the line out before the stderr
    // messages about it.
    std::fflush(stdout);
    // A lost level is no fault. Only a hang, an error from the session or a broken board counts.
    const bool faultless = outcome.result != "hung" && errorCount == 0 && outcome.broken.empty();
    if (!faultless) {
        if (!outcome.hang.empty()) {
            fmt::print(stderr, "playtest: hung: {}\n", outcome.hang);
        }
        for (const std::string& error : errors) {
            fmt::print(stderr, "playtest: error: {}\n", error);
        }
        for (const std::string& line : outcome.broken) {
            fmt::print(stderr, "playtest: broken board: {}\n", line);
        }
        fmt::print(stderr, "playtest: repeat with: {}\n", RepeatCommand(options, level, attempt));
    }
    return faultless;
}

// Stops at the first attempt with a fault, so the repeat command printed last belongs to it.
int RunLevels(const Options& options) {
    std::ofstream trace;
    if (!options.trace.empty()) {
        // Opened once for the whole run and emptied first, so the moves of all attempts follow
        // each other in one file.
        trace.open(options.trace);
        if (!trace) {
            fmt::print(stderr, "playtest: cannot write the trace to {}\n", options.trace);
            return 2;
        }
    }
    for (int level = options.firstLevel; level <= options.lastLevel; ++level) {
        for (int attempt = 0; attempt < options.attempts; ++attempt) {
            if (!PlayAttempt(options, level, attempt, trace.is_open() ? &trace : nullptr)) {
                return 1;
            }
        }
    }
    return 0;
}

/// The save a monkey starts from, in a few words.
std::string SaveSummary(const std::optional<PreparedSave>& save, bool given) {
    // Checked first because RunMonkey leaves the optional empty for a folder that had a save,
    // which would otherwise read as a new player.
    if (given) {
        return "the data folder's own";
    }
    if (!save) {
        return "new player";
    }
    // Parts are added only where they apply, for example "level 12, tutorials seen, lives 3.50".
    std::string summary =
        fmt::format("level {}{}", save->levelNumber, save->allTutorialsFinished ? ", tutorials seen" : "");
    for (const auto& [type, amount] : save->inventory) {
        summary += fmt::format(", {} {}", quill::EnumName(type), amount);
    }
    // Lives can be a fraction, hence the two decimals; without a value the save says nothing about
    // them.
    if (save->lives) {
        summary += fmt::format(", lives {:.2f}", *save->lives);
    }
    return summary;
}

// Plays one game at random for a set time. Unlike a levels run it uses the run's seed directly and
// does not mix it with a level or an attempt.
int RunMonkey(const Options& options) {
    const DataFolder folder{options.dataDirectory};
    // Looked for before anything is written here, so a file found now comes from before the run.
    // The answer decides the starting save, its summary and the repeat command.
    const bool givenSave = std::filesystem::exists(folder.Path() / "backend.sqlite");
    std::optional<PreparedSave> save;
    if (!givenSave) {
        // The starting save follows from the seed, so a repeat gets the same one. It may also be
        // none, and then the game starts on a folder without a save.
        save = MonkeyStartingSave(options.seed, quill::HeadlessSettings{}.calendarStart);
        if (save) {
            WriteSave(folder.Path(), *save);
        }
    }
    MonkeyReport report;
    std::vector<std::string> errors;
    {
        GameSession session{SessionSettings{options.content, folder.Path(), options.seed, options.frameMs}};
        Monkey monkey{session, options.seed};
        // The duration is game time, so the frame step and the machine's speed decide how long it
        // really takes.
        report = monkey.Run(std::chrono::minutes{options.minutes});
        errors = session.Errors();
    }
    fmt::print("{}\n", JsonLine{}
                           .Add("start", SaveSummary(save, givenSave))
                           .Add("frames", static_cast<long long>(report.frames))
                           .Add("errors", static_cast<long long>(errors.size()))
                           .Add("popupsSeen", report.popupsSeen)
                           .Add("taps", report.taps)
                           .Add("doubleTaps", report.doubleTaps)
                           .Add("rushTaps", report.rushTaps)
                           .Add("shots", report.shots)
                           .Add("drags", report.drags)
                           .Add("holds", report.holds)
                           .Add("waits", report.waits)
                           .Add("lockChecks", report.lockChecks)
                           .Text());
    std::fflush(stdout);
    // Input locks still held at rest count as a fault too, even when nothing hung and no error was
    // logged.
    if (report.hang.empty() && errors.empty() && report.heldLocks.empty()) {
        return 0;
    }
    if (!report.hang.empty()) {
        fmt::print(stderr, "playtest: hung: {}\n", report.hang);
    }
    for (const std::string& error : errors) {
        fmt::print(stderr, "playtest: error: {}\n", error);
    }
    // Prints the locks as a bracketed list, followed by the report's words on where they were
    // held.
    if (!report.heldLocks.empty()) {
        fmt::print(stderr, "playtest: input locks held at rest: [{}] {}\n", fmt::join(report.heldLocks, ", "),
                   report.heldLocksWhere);
    }
    // The seed's own save is written again into a fresh folder, so the repeat needs no data folder; a
    // folder that held a save has changed since and must be put back first.
    Options repeat = options;
    // A folder that was empty before now holds a played save, and naming it again would start the
    // repeat from there.
    if (!givenSave) {
        repeat.dataDirectory.clear();
    }
    fmt::print(stderr, "playtest: repeat with: {} monkey --minutes {}{}\n", CommonOptions(repeat),
               options.minutes, givenSave ? "  (with the data folder as it was before this run)" : "");
    return 1;
}

// Plays on from whatever save the folder holds and writes none itself, so an empty folder means a
// first launch.
int RunCampaign(const Options& options) {
    const DataFolder folder{options.dataDirectory};
    // Must be asked before the session starts, for the same reason as in RunMonkey.
    const bool givenSave = std::filesystem::exists(folder.Path() / "backend.sqlite");
    CampaignReport report;
    std::vector<std::string> errors;
    {
        GameSession session{SessionSettings{options.content, folder.Path(), options.seed, options.frameMs}};
        // The callback prints each win as it happens and flushes, so a long run shows progress and
        // a run that dies later still leaves the levels it won.
        Campaign campaign{
            session, options.levelsLimit, [](const CampaignLevelWon& won) {
                fmt::print("{}\n", JsonLine{}.Add("level", won.level).Add("attempts", won.attempts).Text());
                std::fflush(stdout);
            }};
        report = campaign.Run();
        errors = session.Errors();
    }
    fmt::print("{}\n", JsonLine{}
                           .Add("finishedTutorials", report.finishedTutorials)
                           .Add("coins", report.coins)
                           .Add("tutorialsMet", report.tutorialsMet)
                           .Add("popupsAnswered", report.popupsAnswered)
                           .Add("frames", static_cast<long long>(report.frames))
                           .Text());
    std::fflush(stdout);
    // Being stuck is reported apart from a hang, and each of the four lists or texts is enough to
    // fail the run.
    if (report.hang.empty() && report.stuck.empty() && report.broken.empty() && errors.empty()) {
        return 0;
    }
    if (!report.hang.empty()) {
        fmt::print(stderr, "playtest: hung: {}\n", report.hang);
    }
    if (!report.stuck.empty()) {
        fmt::print(stderr, "playtest: stuck: {}\n", report.stuck);
    }
    for (const std::string& line : report.broken) {
        fmt::print(stderr, "playtest: broken board: {}\n", line);
    }
    for (const std::string& error : errors) {
        fmt::print(stderr, "playtest: error: {}\n", error);
    }
    // A run from an empty folder repeats from any empty folder; a save that was there has changed since
    // and must be put back first.
    Options repeat = options;
    // Unlike the monkey's, this start does not depend on a prepared save, so any empty folder will
    // do.
    if (!givenSave) {
        repeat.dataDirectory.clear();
    }
    // The limit is repeated only if one was given.
    fmt::print(stderr, "playtest: repeat with: {} campaign{}{}\n", CommonOptions(repeat),
               options.levelsLimit ? fmt::format(" --levels-limit {}", *options.levelsLimit) : std::string{},
               givenSave ? "  (with the data folder as it was before this run)" : "");
    return 1;
}

// Draws from a prepared save so that the pictures do not depend on what someone played before.
int RunScreens(const Options& options) {
    const DataFolder folder{options.dataDirectory};
    // Refuses before writing anything, so a player's save in the given folder is left as it was.
    if (std::filesystem::exists(folder.Path() / "backend.sqlite")) {
        fmt::print(stderr, "playtest: screens starts from a save of its own; {} holds one already\n",
                   folder.Path().string());
        return 2;
    }
    WriteSave(folder.Path(), ScreensSave(quill::HeadlessSettings{}.calendarStart));
    ScreensReport report;
    std::vector<std::string> errors;
    {
        // The only session here that gets a window size; the others are made without one.
        GameSession session{SessionSettings{options.content, folder.Path(), options.seed, options.frameMs},
                            options.window};
        report = DrawScreens(session, options.screensFolder);
        errors = session.Errors();
    }
    // Pictures that were drawn are listed even if others failed, and the exit code tells the
    // difference.
    for (const std::string& name : report.pictures) {
        fmt::print("{}\n",
                   JsonLine{}.Add("picture", (options.screensFolder / (name + ".png")).string()).Text());
    }
    for (const std::string& failure : report.failures) {
        fmt::print(stderr, "playtest: {}\n", failure);
    }
    for (const std::string& error : errors) {
        fmt::print(stderr, "playtest: error: {}\n", error);
    }
    return report.failures.empty() && errors.empty() ? 0 : 1;
}

/// Empty when the text is a screen size such as 1080x1920, else what is wrong with it.
std::string WindowSizeCheck(const std::string& text) {
    // The whole text has to match, with two to four digits a side: 1080x1920 passes, 8x8 and
    // 1080x1920px do not. WindowSize leans on this, as its conversions throw on other text.
    return std::regex_match(text, std::regex{"[0-9]{2,4}x[0-9]{2,4}"})
               ? std::string{}
               : std::string{"expected WxH, such as 1080x1920"};
}

/// A size that passed `WindowSizeCheck`.
glm::ivec2 WindowSize(const std::string& text) {
    // For 1080x1920 the x is at index 4, giving 1080 before it and 1920 after it.
    const std::size_t cross = text.find('x');
    return {std::stoi(text.substr(0, cross)), std::stoi(text.substr(cross + 1))};
}

// Starts no session itself but hands everything to DrawFrames, with the data folder as its place
// to work in. A temporary one lasts until this function returns.
int RunFrames(const Options& options) {
    const DataFolder folder{options.dataDirectory};
    FramesSettings settings;
    settings.contentDirectory = options.content;
    settings.workDirectory = folder.Path();
    settings.outFolder = options.framesFolder;
    settings.window = options.framesWindow;
    settings.seed = options.seed;
    settings.frameMs = options.frameMs;
    // Left empty when no --effect is given, which the help text describes as all effects.
    settings.effects = options.effects;
    const FramesReport report = DrawFrames(settings);
    for (const std::filesystem::path& sheet : report.sheets) {
        fmt::print("{}\n", JsonLine{}.Add("sheet", sheet.string()).Text());
    }
    for (const std::string& failure : report.failures) {
        fmt::print(stderr, "playtest: {}\n", failure);
    }
    return report.failures.empty() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Plays the real game on a virtual clock with scripted players, through pointer events"};
    // The parser writes into these fields by reference while it parses, so this and the locals
    // bound below must live until then. Fields whose option is absent keep their defaults.
    Options options;
    options.program = argv[0];
    // Set before parsing so that --content can replace it.
    options.content = DefaultContentDirectory(argv[0]);
    app.add_option("--seed", options.seed, "Seed of the run; the same seed plays the same run");
    app.add_option("--content", options.content, "Folder of baked content");
    app.add_option("--data-dir", options.dataDirectory,
                   "Folder for the saves, one subfolder an attempt (default: a temporary one)");
    // The bounds apply to the step shared by the commands; moves has a list of its own with the
    // same bounds.
    app.add_option("--frame-ms", options.frameMs, "Game time of one frame, in milliseconds")
        ->check(CLI::Range(1, 50));
    // Exactly one subcommand is required. The end of main counts on it: whatever no branch has
    // taken is levels.
    app.require_subcommand(1);

    CLI::App* levels = app.add_subcommand("levels", "Plays levels as a player who has seen every tutorial");
    // Kept as text because A-B is not a number. The pattern admits only digits around one dash, at
    // most four a side, so the later conversions cannot fail or overflow.
    std::string range;
    levels->add_option("--levels", range, "Levels to play, A-B")
        ->required()
        ->check([](const std::string& text) {
            return std::regex_match(text, std::regex{"[0-9]{1,4}-[0-9]{1,4}"})
                       ? std::string{}
                       : std::string{"expected A-B, such as 1-3"};
        });
    levels->add_option("--attempts", options.attempts, "Attempts at each level")->check(CLI::PositiveNumber);
    levels->add_option("--player", options.player, "greedy or random")
        ->check(CLI::IsMember({"greedy", "random"}));
    levels->add_option("--trace", options.trace, "Writes one line a move to this file");
    CLI::App* monkey =
        app.add_subcommand("monkey", "Taps, drags, pauses and waits at random, preferring live controls");
    monkey->add_option("--minutes", options.minutes, "Game minutes to play")->check(CLI::PositiveNumber);
    CLI::App* campaign = app.add_subcommand(
        "campaign",
        "Plays from wherever the save stands (a first launch if empty) to the end of the content");
    campaign->add_option("--levels-limit", options.levelsLimit, "Stops once this level is won")
        ->check(CLI::PositiveNumber);
    CLI::App* screens = app.add_subcommand(
        "screens", "Draws every scene and popup to DIR/<name>.png, popups under their type's name");
    screens->add_option("--out", options.screensFolder, "Folder for the pictures")->required();
    // Sizes are read as text, checked by WindowSizeCheck, and converted only in the branch that
    // uses them.
    std::string window = "1080x1920";
    screens->add_option("--window", window, "Size of the screen in pixels, WxH")->check(WindowSizeCheck);
    CLI::App* frames = app.add_subcommand(
        "frames", "Films each effect as DIR/<effect>.png, a contact sheet, and DIR/<effect>/NN.png");
    frames->add_option("--out", options.framesFolder, "Folder for the sheets and frames")->required();
    std::string framesWindow = "540x960";
    frames->add_option("--window", framesWindow, "Size of the screen in pixels, WxH")->check(WindowSizeCheck);
    // The names come from the code that films them, so a new effect needs no change here.
    frames->add_option("--effect", options.effects, "Effects to film (default: all)")
        ->check(CLI::IsMember(FrameEffectNames()));
    CLI::App* bench = app.add_subcommand(
        "bench", "Measures speed and memory in one run against a bare GL loop, as `name value` lines");
    BenchSettings benchSettings;
    std::string benchWindow = "540x960";
    std::string benchDisplay;
    bench->add_option("--window", benchWindow, "Size of the screen in pixels, WxH")->check(WindowSizeCheck);
    bench->add_option("--level", benchSettings.level, "The level played greedily, drawn every frame")
        ->check(CLI::PositiveNumber);
    bench->add_option("--floor-frames", benchSettings.floorFrames, "Frames the floor draws")
        ->check(CLI::PositiveNumber);
    bench->add_option("--max-drawn-frames", benchSettings.maxDrawnFrames, "Frames of the level drawn")
        ->check(CLI::PositiveNumber);
    bench->add_option("--hidden-display", benchDisplay,
                      "An X display (such as :93) to run the desktop program on, shown and then minimised");
    bench->add_option("--hidden-seconds", benchSettings.hiddenSeconds, "Seconds watched while hidden")
        ->check(CLI::PositiveNumber);
    CLI::App* kills = app.add_subcommand(
        "kills", "Kills campaign children at random moments and checks the save after each kill");
    KillsSettings killsSettings;
    kills->add_option("--count", killsSettings.kills, "Kills in all")->check(CLI::PositiveNumber);
    kills->add_option("--lanes", killsSettings.lanes, "Saves killed side by side")
        ->check(CLI::PositiveNumber);
    kills->add_option("--min-delay-ms", killsSettings.minDelayMs, "Earliest kill after a start")
        ->check(CLI::NonNegativeNumber);
    kills->add_option("--max-delay-ms", killsSettings.maxDelayMs, "Latest kill after a start")
        ->check(CLI::PositiveNumber);
    CLI::App* mutate = app.add_subcommand(
        "mutate",
        "Damages a level, settings, template, remote or save file per seed (from --seed) and plays on it");
    MutateSettings mutateSettings;
    // Starts with all kinds, so leaving out --kind damages each of them; kinds given on the
    // command line replace the list.
    std::vector<std::string> mutateKinds = MutatedKindNames();
    mutate->add_option("--kind", mutateKinds, "Kinds of file to damage (default: all)")
        ->check(CLI::IsMember(MutatedKindNames()));
    mutate->add_option("--seeds", mutateSettings.seeds, "Seeds per kind")->check(CLI::PositiveNumber);
    mutate->add_option("--lanes", mutateSettings.lanes, "Runs side by side")->check(CLI::PositiveNumber);
    mutate->add_option("--level", mutateSettings.level, "The level played")->check(CLI::PositiveNumber);
    CLI::App* failing = app.add_subcommand(
        "failing-backend",
        "Restarts campaigns on one save while every Nth call of each backend operation fails");
    StorageSoakSettings storageSettings;
    failing->add_option("--every", storageSettings.failEvery, "The failing call's period")
        ->required()
        ->check(CLI::PositiveNumber);
    failing->add_option("--games", storageSettings.sessions, "Games in a row")->check(CLI::PositiveNumber);
    failing->add_option("--levels-limit", storageSettings.levelsLimit, "Stops once this level is won")
        ->check(CLI::PositiveNumber);
    CLI::App* fullDisk = app.add_subcommand(
        "full-disk",
        "Plays, fills the data folder's filesystem, plays on, frees it and plays on from the save");
    // These two are passed to RunFullDiskCommand beside the storage settings, which the two
    // storage commands share.
    int levelsBefore = 2;
    int fullGames = 3;
    fullDisk->add_option("--levels-before", levelsBefore, "Levels won before the disk fills")
        ->check(CLI::PositiveNumber);
    fullDisk->add_option("--full-games", fullGames, "Games started on the full disk")
        ->check(CLI::PositiveNumber);
    CLI::App* moves = app.add_subcommand(
        "moves",
        "Plays shipped and random levels in lanes of child processes, checking the board after every move");
    MovesSoakSettings movesSettings;
    std::optional<int> movesLevel;
    std::filesystem::path movesLevelFile;
    std::optional<int> movesLane;
    LanePlace movesFrom;
    moves->add_option("--moves", movesSettings.moves, "Moves in all")->check(CLI::PositiveNumber);
    moves->add_option("--lanes", movesSettings.lanes, "Child processes side by side")
        ->check(CLI::PositiveNumber);
    // A separate option from the program's --frame-ms: after the word moves it takes a list such
    // as 10,16,33,50 for the soak, while a replayed single level uses the one given before the
    // subcommand.
    moves
        ->add_option("--frame-ms", movesSettings.frameMs,
                     "Frame steps the levels go round, such as 10,16,33,50")
        ->delimiter(',')
        ->check(CLI::Range(1, 50));
    // Real time, unlike the monkey's minutes. Without it the settings' own limit stays.
    std::optional<int> movesWallMinutes;
    moves->add_option("--wall-minutes", movesWallMinutes, "Stops the lanes after this much wall time")
        ->check(CLI::PositiveNumber);
    moves->add_option("--levels-per-game", movesSettings.levelsPerGame, "Levels a game plays before the next")
        ->check(CLI::PositiveNumber);
    moves->add_option("--out", movesSettings.folder, "Folder for the lanes' output and failed random levels");
    moves->add_option("--level", movesLevel, "Plays this shipped level once, with --seed and --frame-ms")
        ->check(CLI::PositiveNumber);
    moves->add_option("--level-file", movesLevelFile,
                      "Plays this random level once, with --seed and --frame-ms");
    // An empty group hides an option from the help. This one and the next three choose a single
    // lane and a place in it, which is played in this very process.
    moves->add_option("--lane", movesLane, "Plays one lane in this process")->group("");
    moves->add_option("--first-chunk", movesFrom.chunk, "The lane's first game")->group("");
    moves->add_option("--first-position", movesFrom.position, "The first level's place in it")->group("");
    moves->add_option("--last-position", movesFrom.lastPosition, "Stops after this place of it")->group("");
    CLI::App* levelLoads = app.add_subcommand(
        "level-loads", "Loads levels one after another in one game and fails when memory grows");
    LevelLoadsSettings loadsSettings;
    std::string loadsDraw;
    levelLoads->add_option("--loads", loadsSettings.loads, "Level loads")->check(CLI::PositiveNumber);
    levelLoads->add_option("--first-level", loadsSettings.firstLevel, "First level loaded")
        ->check(CLI::PositiveNumber);
    levelLoads
        ->add_option("--last-level", loadsSettings.lastLevel, "Last level loaded before the first again")
        ->check(CLI::PositiveNumber);
    levelLoads->add_option("--draw", loadsDraw, "Draws each load with OpenGL ES 3 offscreen at WxH")
        ->check(WindowSizeCheck);
    // Returns from main at once for a bad command line or a request for help, with the parser's
    // own exit code.
    CLI11_PARSE(app, argc, argv);

    // Checked ahead of all the branches, so no command makes folders or saves when there is
    // nothing to play.
    if (!std::filesystem::is_directory(options.content)) {
        fmt::print(stderr, "playtest: no content folder at {}; build quill_content or pass --content\n",
                   options.content.string());
        return 2;
    }
    // From here on the path holds whatever the working directory is, for child processes as well
    // as in the printed repeat commands.
    options.content = std::filesystem::absolute(options.content);
    if (screens->parsed()) {
        options.window = WindowSize(window);
        // An exception becomes a message and exit code 1. Catching it here also makes sure that
        // the stack unwinds, so DataFolder removes its temporary folder.
        try {
            return RunScreens(options);
        } catch (const std::exception& error) {
            fmt::print(stderr, "playtest: {}\n", error.what());
            return 1;
        }
    }
    if (bench->parsed()) {
        // The programs to measure are looked for beside this executable, not in the working
        // directory. Unlike DefaultContentDirectory, this overload throws if the link cannot be
        // resolved.
        const std::filesystem::path tools = std::filesystem::canonical("/proc/self/exe").parent_path();
        benchSettings.contentDirectory = options.content;
        benchSettings.floorProgram = tools / "quill_gl_floor";
        benchSettings.window = WindowSize(benchWindow);
        benchSettings.seed = options.seed;
        benchSettings.frameMs = options.frameMs;
        // Without a display neither field is set, so no desktop program is named to the bench.
        if (!benchDisplay.empty()) {
            benchSettings.desktopProgram = tools / "quillmoor";
            benchSettings.xDisplay = benchDisplay;
        }
        try {
            fmt::print("{}", FormatBench(RunBench(benchSettings)));
            return 0;
        } catch (const std::exception& error) {
            fmt::print(stderr, "playtest: {}\n", error.what());
            return 1;
        }
    }
    if (frames->parsed()) {
        options.framesWindow = WindowSize(framesWindow);
        try {
            return RunFrames(options);
        } catch (const std::exception& error) {
            fmt::print(stderr, "playtest: {}\n", error.what());
            return 1;
        }
    }
    // Both commands go back to one save over several games, so they want a folder named by the
    // caller and do not fall back to a temporary one.
    if (failing->parsed() || fullDisk->parsed()) {
        if (options.dataDirectory.empty()) {
            fmt::print(stderr, "playtest: give the save's folder with --data-dir\n");
            return 2;
        }
        std::filesystem::create_directories(options.dataDirectory);
        storageSettings.content = options.content;
        storageSettings.dataDirectory = options.dataDirectory;
        storageSettings.seed = options.seed;
        storageSettings.frameMs = options.frameMs;
        try {
            // The two share their settings; only the full-disk run needs the two extra counts.
            return failing->parsed() ? RunFailingBackendCommand(storageSettings)
                                     : RunFullDiskCommand(storageSettings, levelsBefore, fullGames);
        } catch (const std::exception& error) {
            fmt::print(stderr, "playtest: {}\n", error.what());
            return 1;
        }
    }
    if (mutate->parsed()) {
        mutateSettings.content = options.content;
        // Without --data-dir the work goes to a folder in the working directory, which is not
        // removed here afterwards. It is made absolute for the same reason as the content folder.
        mutateSettings.folder = std::filesystem::absolute(
            options.dataDirectory.empty() ? std::filesystem::path{"robust-mutate"} : options.dataDirectory);
        // The seed is the first of a range here: with --seed 5 the runs for each kind begin at 5.
        mutateSettings.firstSeed = options.seed;
        mutateSettings.frameMs = options.frameMs;
        for (const std::string& kind : mutateKinds) {
            // The names have already passed the parser's membership check against the same list.
            mutateSettings.kinds.push_back(MutatedKindNamed(kind));
        }
        return RunMutateCommand(mutateSettings, std::filesystem::canonical("/proc/self/exe").string());
    }
    if (kills->parsed()) {
        // The path of this very executable, which the command needs to start campaign children of
        // it.
        killsSettings.program = std::filesystem::canonical("/proc/self/exe");
        killsSettings.content = options.content;
        // A fixed folder in the working directory when none is given, so the saves can be looked
        // at after the run.
        killsSettings.folder =
            options.dataDirectory.empty() ? std::filesystem::path{"robust-kills"} : options.dataDirectory;
        killsSettings.folder = std::filesystem::absolute(killsSettings.folder);
        killsSettings.seed = options.seed;
        return RunKillsCommand(killsSettings);
    }
    if (moves->parsed()) {
        movesSettings.program = std::filesystem::canonical("/proc/self/exe");
        movesSettings.content = options.content;
        movesSettings.seed = options.seed;
        if (movesWallMinutes) {
            movesSettings.wallLimit = std::chrono::minutes{*movesWallMinutes};
        }
        // This command takes its folder from its own --out and ignores --data-dir.
        movesSettings.folder = std::filesystem::absolute(
            movesSettings.folder.empty() ? std::filesystem::path{"soak-moves"} : movesSettings.folder);
        try {
            // The narrowest request wins: one level to replay, then one lane in this process, and
            // only then the whole soak. The replay gets the program's single frame step, not the
            // list in the settings.
            if (movesLevel || !movesLevelFile.empty()) {
                return ReplaySoakLevel(options.content, movesLevel, movesLevelFile, options.seed,
                                       options.frameMs);
            }
            if (movesLane) {
                // A lane reports through what it prints and through exceptions, so coming back
                // from it means success.
                PlayMovesLane(movesSettings, *movesLane, movesFrom);
                return 0;
            }
            return PrintMovesSoak(RunMovesSoak(movesSettings));
        } catch (const std::exception& error) {
            fmt::print(stderr, "playtest: {}\n", error.what());
            return 1;
        }
    }
    if (levelLoads->parsed()) {
        loadsSettings.content = options.content;
        loadsSettings.seed = options.seed;
        loadsSettings.frameMs = options.frameMs;
        // Drawing is optional: without --draw the size is left as the settings have it.
        if (!loadsDraw.empty()) {
            loadsSettings.drawSize = WindowSize(loadsDraw);
        }
        try {
            return RunLevelLoadsCommand(loadsSettings);
        } catch (const std::exception& error) {
            fmt::print(stderr, "playtest: {}\n", error.what());
            return 1;
        }
    }
    if (campaign->parsed()) {
        try {
            return RunCampaign(options);
        } catch (const std::exception& error) {
            fmt::print(stderr, "playtest: {}\n", error.what());
            return 1;
        }
    }
    if (monkey->parsed()) {
        try {
            return RunMonkey(options);
        } catch (const std::exception& error) {
            fmt::print(stderr, "playtest: {}\n", error.what());
            return 1;
        }
    }

    // Only levels can be left at this point. For "1-3" the dash is at index 1, which gives 1 and
    // 3.
    const std::size_t dash = range.find('-');
    options.firstLevel = std::stoi(range.substr(0, dash));
    options.lastLevel = std::stoi(range.substr(dash + 1));
    // The pattern checks only the form, so 0-3 and 5-2 get this far and are refused here.
    if (options.firstLevel < 1 || options.lastLevel < options.firstLevel) {
        fmt::print(stderr, "playtest: --levels wants 1 <= A <= B\n");
        return 2;
    }
    try {
        return RunLevels(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "playtest: {}\n", error.what());
        return 1;
    }
}
