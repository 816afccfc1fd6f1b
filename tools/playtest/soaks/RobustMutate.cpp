/*
 * Damages one content or save file and watches how the game copes, with a forked child process for
 * each run. RunMutateCommand queues pairs of kind and seed and keeps several MutationChild objects
 * going. In the child, PlayDamaged prepares a save, calls Damage, plays the game and returns a
 * verdict, which is written to a `result` file in the run's own folder. The parent polls, reads
 * that file in Finish and adds what only it can see: a death by signal or a run out of time. The
 * random choices come from the run's seed, so a fault can be repeated on the same content.
 */
#include "soaks/RobustMutate.h"

#include "engine/content/DataValue.h"
#include "master/playerdata/userstate/UserStateService.h"
#include "platform/local_backend/LocalBackend.h"
#include "platform/local_backend/SqliteDatabase.h"
#include "players/LevelAttempt.h"
#include "players/Players.h"
#include "session/CampaignHands.h"
#include "session/GameRest.h"
#include "session/GameSession.h"
#include "session/SaveWriter.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <fstream>
#include <map>
#include <random>
#include <regex>
#include <thread>

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quillmoor::playtest {

namespace {

/// Numbers a careless edit or a damaged file might leave: signs, zeros, overflows, fractions.
constexpr std::array<const char*, 12> EXTREME_NUMBERS{
    "-1",        "0",          "-0.0",        "0.5",
    "999999999", "2147483648", "-2147483649", "9223372036854775808",
    "1e308",     "1e999",      "-1e999",      "3.4028236e38"};
constexpr int MAX_INSERTED_BYTES = 8;
constexpr auto POLL_STEP = std::chrono::milliseconds{10};
constexpr const char* SAVE_FILE = "backend.sqlite";
constexpr const char* REMOTE_FILE = "remote_config.json";

// A file that cannot be opened reads as an empty string, without an error; Mutate turns empty
// input into a single byte.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in{path, std::ios::binary};
    return {std::istreambuf_iterator<char>{in}, std::istreambuf_iterator<char>{}};
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::remove(path); // may be a link into the real content
    std::ofstream out{path, std::ios::binary | std::ios::trunc};
    out << bytes;
}

/// Every object member in the tree, as the path of keys and indices that reaches its parent.
void CollectMembers(quill::DataValue& value,
                    std::vector<std::pair<quill::DataValue*, std::size_t>>& members) {
    // A member is kept as its parent and an index because Mutate needs both to erase it. The
    // pointers hold only while the tree is unchanged, so at most one member can be dropped per
    // list. For {"a": {"b": 1}, "c": [2]} the list is a, b, c.
    if (value.IsObject()) {
        quill::DataValue::Object& object = value.AsObject();
        for (std::size_t i = 0; i < object.size(); ++i) {
            members.emplace_back(&value, i);
            CollectMembers(object[i].second, members);
        }
    } else if (value.IsArray()) {
        // Array items are not entries themselves; they are searched only for objects inside them.
        for (quill::DataValue& item : value.AsArray()) {
            CollectMembers(item, members);
        }
    }
}

/// `MutatedKindNames` in order.
constexpr std::array<const char*, 5> KIND_NAMES{"level", "settings", "template", "remote", "save"};

/// Picks a file under `folder` with the extension, seeded; relative to `base`.
std::filesystem::path PickFile(const std::filesystem::path& base, const std::filesystem::path& folder,
                               const std::string& extension, std::mt19937_64& random,
                               const std::string& excluded = {}) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(base / folder)) {
        // With the default `excluded` the name test passes for every file, since no regular file
        // has an empty name.
        if (entry.is_regular_file() && entry.path().extension() == extension &&
            entry.path().filename() != excluded) {
            files.push_back(std::filesystem::relative(entry.path(), base));
        }
    }
    // Besides giving a clear message, this keeps `files.size() - 1` below from wrapping around to
    // a huge bound.
    if (files.empty()) {
        throw std::runtime_error("no " + extension + " file under " + (base / folder).string());
    }
    // The order in which a directory is listed is unspecified. Without the sort the same seed
    // could pick another file on another machine or after a fresh checkout.
    std::sort(files.begin(), files.end());
    return files[std::uniform_int_distribution<std::size_t>{0, files.size() - 1}(random)];
}

/// A copy of the content whose files are links to the real ones, except along the way to `target`,
/// whose folders are real so that the target can be replaced without touching the content.
void MirrorContent(const std::filesystem::path& real, const std::filesystem::path& copy,
                   const std::filesystem::path& target) {
    std::filesystem::create_directories(copy);
    // An empty target gives an empty head, which matches no entry, so the whole top level becomes
    // links.
    const std::string head = target.begin() != target.end() ? target.begin()->string() : std::string{};
    for (const auto& entry : std::filesystem::directory_iterator(real)) {
        const std::filesystem::path name = entry.path().filename();
        // For levels/003.json the top call makes a real `levels` folder and recurses with
        // 003.json. There the head is a file, not a folder, so it is linked like its neighbours,
        // and Damage later replaces that one link.
        if (name == head && entry.is_directory()) {
            std::filesystem::path rest;
            for (auto part = std::next(target.begin()); part != target.end(); ++part) {
                rest /= *part;
            }
            MirrorContent(entry.path(), copy / name, rest);
        } else {
            std::filesystem::create_symlink(entry.path(), copy / name);
        }
    }
}

/// Whether the text names the damaged file; a save is also named by the document that it refused.
bool Names(const std::string& text, const std::filesystem::path& file) {
    // SQLite and document errors may name the collection instead of the file, so for the save
    // either one counts as locating the damage.
    if (file == SAVE_FILE && text.find(UserStateService::USERS_COLLECTION_ID) != std::string::npos) {
        return true;
    }
    // The folder is not compared: for levels/003.json, a text that holds 003 is enough.
    return text.find(file.filename().string()) != std::string::npos ||
           text.find(file.stem().string()) != std::string::npos;
}

// These words are also what the child writes on the first line of `result`. The map in Finish must
// know each of them, or the run is reported as crashed.
const char* OutcomeName(MutationOutcome outcome) {
    switch (outcome) {
    case MutationOutcome::Played:
        return "played";
    case MutationOutcome::Located:
        return "located";
    case MutationOutcome::Unlocated:
        return "unlocated";
    case MutationOutcome::Hung:
        return "hung";
    case MutationOutcome::Crashed:
        return "crashed";
    }
    return "?";
}

/// Damages the run's file; the file's name relative to its folder and what was done.
std::pair<std::string, std::string> Damage(const MutateSettings& settings, MutatedKind kind,
                                           std::uint64_t seed, const std::filesystem::path& content,
                                           const std::filesystem::path& data) {
    // The order of draws is part of what a seed means. PickFile takes its draws first and the next
    // value seeds Mutate, so an extra draw in between would change the damage of the seeds that
    // come after it.
    std::mt19937_64 random{seed};
    std::filesystem::path target;
    switch (kind) {
    case MutatedKind::Level:
        // The number is padded to three digits: level 3 is levels/003.json, the same level that
        // PlayDamaged enters later.
        target = std::filesystem::path{"levels"} / fmt::format("{:03}.json", settings.level);
        break;
    case MutatedKind::Settings:
        // The remote configuration lies in the same folder but has a kind of its own, so it is
        // left out here.
        target = PickFile(settings.content, "settings", ".json", random, REMOTE_FILE);
        break;
    case MutatedKind::Template:
        target = PickFile(settings.content, "templates", ".json", random);
        break;
    case MutatedKind::Remote:
    case MutatedKind::Save:
        break;
    }
    if (!target.empty()) {
        // The mirror must exist before the damaged bytes are written, since it makes the real
        // folders on the way to the target. The bytes are read from the real content and written
        // only to the copy.
        MirrorContent(settings.content, content, target);
        const Mutation mutation = Mutate(ReadFile(settings.content / target), random(), true);
        WriteFile(content / target, mutation.bytes);
        return {target.string(), mutation.what};
    }
    // For the remote and save kinds the content stays whole, as links alone; the damage goes to
    // the data folder.
    MirrorContent(settings.content, content, {});
    if (kind == MutatedKind::Remote) {
        const Mutation mutation =
            Mutate(ReadFile(settings.content / "settings" / REMOTE_FILE), random(), true);
        // The damaged configuration is placed beside the save, while the sound one stays reachable
        // in the content's settings folder.
        WriteFile(data / REMOTE_FILE, mutation.bytes);
        return {REMOTE_FILE, mutation.what};
    }
    // The save: its bytes, or the player's document or a preference inside a sound file.
    const std::filesystem::path file = data / SAVE_FILE;
    // One draw decides between two depths of damage. An even value harms the raw database bytes,
    // where JSON changes make no sense; an odd value harms only the JSON body of a document, so
    // that SQLite still opens the file and the game's own reading is put to the test.
    if (random() % 2 == 0) {
        const Mutation mutation = Mutate(ReadFile(file), random(), false);
        WriteFile(file, mutation.bytes);
        return {SAVE_FILE, mutation.what};
    }
    quill::SqliteDatabase database{file, quill::SqliteDatabase::Mode::ReadWriteCreate};
    quill::SqliteStatement read = database.Prepare("SELECT collection, id, body FROM documents");
    if (!read.Step()) {
        throw std::runtime_error("the prepared save has no document");
    }
    const std::string collection = read.Text(0);
    const std::string id = read.Text(1);
    // The body is mutated as JSON, so numbers and keys can change too, and it goes back to the row
    // it came from by collection and id.
    const Mutation mutation = Mutate(read.Text(2), random(), true);
    database.Run("UPDATE documents SET body = ? WHERE collection = ? AND id = ?", mutation.bytes, collection,
                 id);
    return {SAVE_FILE, "the player's document: " + mutation.what};
}

/// The game on the damaged file, as the desktop program runs it; in the child.
MutationRun PlayDamaged(const MutateSettings& settings, MutatedKind kind, std::uint64_t seed,
                        const std::filesystem::path& root) {
    MutationRun run;
    run.kind = kind;
    run.seed = seed;
    const std::filesystem::path content = root / "content";
    const std::filesystem::path data = root / "data";
    std::filesystem::create_directories(data);
    PreparedSave save;
    save.levelNumber = settings.level;
    // A fixed calendar start instead of the wall clock keeps the stamp in the save the same
    // whenever a seed is repeated.
    save.now = quill::HeadlessSettings{}.calendarStart;
    // The save must be written before the damage, because the save kind reads and changes this
    // very file.
    WriteSave(data, save);
    std::tie(run.file, run.what) = Damage(settings, kind, seed, content, data);
    const std::filesystem::path file{run.file};
    {
        // The desktop program opens the backend first and tells the player when it cannot.
        quill::Log log;
        log.SetEcho(false);
        quill::LocalBackendOptions options;
        options.dataDirectory = data;
        options.remoteConfigFile = content / "settings" / REMOTE_FILE;
        options.runInline = true;
        try {
            // The backend is opened once just to see whether it can be. It and its log end with
            // this block, so they are gone before the session opens the same data folder.
            const quill::LocalBackend backend{options, log};
        } catch (const quill::BackendError& error) {
            // A refusal at this point ends the run, as nothing can be played without a backend.
            run.outcome = Names(error.what(), file) ? MutationOutcome::Located : MutationOutcome::Unlocated;
            run.detail = error.what();
            return run;
        }
    }
    std::vector<std::string> errors;
    std::string stop;
    try {
        // The run's seed also drives the session and, further down, the player, so the play is
        // repeated along with the damage.
        GameSession session{SessionSettings{content, data, seed, settings.frameMs}};
        if (!session.PassStartUp()) {
            stop = "the start-up did not reach its first scene: " + DescribeGame(session);
        } else if (!session.EnterLevel(settings.level)) {
            stop = fmt::format("level {} did not come into play: {}", settings.level, DescribeGame(session));
        } else if (session.Errors().empty()) {
            // Play starts only when the start-up logged no error. Otherwise the verdict is already
            // settled by the errors, and playing on would only cost time.
            const std::unique_ptr<Player> player = MakePlayer("greedy", seed);
            CampaignHands hands{session};
            LevelAttempt play{
                session, *player, settings.level, {}, [&hands] { return hands.AnswerTutorial(); }};
            const AttemptOutcome outcome = play.Play();
            // Winning and losing are equally fine here; only a level that does not end is held
            // against the run.
            if (outcome.result == "hung") {
                stop = "the level hung: " + outcome.hang;
            }
        }
        // The errors are copied out because the session ends with this block.
        errors = session.Errors();
    } catch (const std::exception& error) {
        // The desktop program ends here with the text for the player.
        run.outcome = Names(error.what(), file) ? MutationOutcome::Located : MutationOutcome::Unlocated;
        run.detail = error.what();
        return run;
    }
    // The verdict goes from strongest to weakest evidence: an error that names the file, then the
    // first other error, then a stop without any error. A level that hung after a logged error
    // therefore counts as located or unlocated, not as hung. With none of these the outcome keeps
    // its default, Played.
    const auto located = std::find_if(errors.begin(), errors.end(),
                                      [&file](const std::string& error) { return Names(error, file); });
    if (located != errors.end()) {
        run.outcome = MutationOutcome::Located;
        run.detail = *located;
    } else if (!errors.empty()) {
        run.outcome = MutationOutcome::Unlocated;
        run.detail = errors.front();
    } else if (!stop.empty()) {
        run.outcome = MutationOutcome::Hung;
        run.detail = stop;
    }
    return run;
}

/// A run in a child process of its own, so that a crash or a hang is seen and ends only the run.
class MutationChild {
public:
    // The folder's name comes from kind and seed, as in level-7, so the same pair must not run
    // twice at once in one scratch folder.
    MutationChild(const MutateSettings& settings, MutatedKind kind, std::uint64_t seed)
        : _root(settings.folder / fmt::format("{}-{}", KIND_NAMES.at(static_cast<std::size_t>(kind)), seed)),
          _start(std::chrono::steady_clock::now()), _timeout(std::chrono::seconds{settings.timeoutSeconds}) {
        // The result file carries neither kind nor seed, so the parent's copy gets them here.
        _run.kind = kind;
        _run.seed = seed;
        // Leftovers of an earlier run with this name would make the links fail to be created, and
        // an old `result` could pass for the new one.
        std::filesystem::remove_all(_root);
        std::filesystem::create_directories(_root);
        // Text still in the buffers would be copied by the fork and printed a second time when the
        // child flushes its own.
        std::fflush(stdout);
        std::fflush(stderr);
        _pid = ::fork();
        // The destructor does not run for an object whose constructor throws, so a pid of -1 does
        // not reach `kill`, where it would mean every process.
        if (_pid < 0) {
            throw std::runtime_error("cannot fork a mutation run");
        }
        if (_pid == 0) {
            int code = 0;
            try {
                const MutationRun run = PlayDamaged(settings, kind, seed, _root);
                // The stream closes at the end of this block. That matters because `_exit` runs no
                // destructors, and unwritten text would be lost.
                std::ofstream out{_root / "result"};
                // The detail comes last since it may span several lines; Finish reads three single
                // lines and takes the rest as the detail.
                out << OutcomeName(run.outcome) << '\n' << run.file << '\n' << run.what << '\n' << run.detail;
            } catch (const std::exception& error) {
                std::ofstream out{_root / "result"};
                // The word `setup` is no outcome on purpose: Finish does not find it in its map
                // and reports that the run could not be set up. The two empty lines stand for file
                // and change.
                out << "setup\n\n\n" << error.what();
                code = 1;
            }
            // The child must end here. If it returned, it would go on as a second copy of the
            // parent and start runs of its own.
            std::fflush(nullptr);
            ::_exit(code);
        }
    }
    MutationChild(const MutationChild&) = delete;
    MutationChild& operator=(const MutationChild&) = delete;
    ~MutationChild() {
        // Reached while a run is still going, for example when an exception unwinds the command's
        // list of children. Killing and then waiting leaves neither a stray game nor a zombie.
        if (!_done) {
            ::kill(_pid, SIGKILL);
            ::waitpid(_pid, nullptr, 0);
        }
    }

    /// Whether the run has ended, killing it once its time is up.
    bool Poll() {
        if (_done) {
            return true;
        }
        int status = 0;
        // Waiting for this pid alone leaves the children of the other lanes to their own objects,
        // and WNOHANG keeps one slow run from holding up the rest.
        if (::waitpid(_pid, &status, WNOHANG) == _pid) {
            Finish(status, false);
        } else if (std::chrono::steady_clock::now() - _start > _timeout) {
            ::kill(_pid, SIGKILL);
            ::waitpid(_pid, &status, 0);
            // The wait after the kill blocks only until the killed child is gone. The flag is
            // needed because the status alone would look like a crash.
            Finish(status, true);
        }
        return _done;
    }
    const MutationRun& Run() const { return _run; }
    const std::filesystem::path& Root() const { return _root; }

private:
    void Finish(int status, bool timedOut) {
        // From here on the pid is reaped and the system may give it to another process, so neither
        // Poll nor the destructor may touch it again.
        _done = true;
        std::ifstream in{_root / "result"};
        std::string outcome;
        // A child that was killed has usually written nothing; the file and the change then stay
        // empty in the report.
        std::getline(in, outcome);
        std::getline(in, _run.file);
        std::getline(in, _run.what);
        _run.detail.assign(std::istreambuf_iterator<char>{in}, std::istreambuf_iterator<char>{});
        static const std::map<std::string, MutationOutcome> OUTCOMES{
            {"played", MutationOutcome::Played},
            {"located", MutationOutcome::Located},
            {"unlocated", MutationOutcome::Unlocated},
            {"hung", MutationOutcome::Hung},
            {"crashed", MutationOutcome::Crashed}};
        // The time-out is tested first, since a run killed for it also ended by a signal and would
        // otherwise be called crashed.
        if (timedOut) {
            _run.outcome = MutationOutcome::Hung;
            _run.detail = fmt::format("no end within {} s of wall time", _timeout.count());
        } else if (WIFSIGNALED(status)) {
            _run.outcome = MutationOutcome::Crashed;
            _run.detail = fmt::format("killed by signal {}", WTERMSIG(status));
        } else if (const auto found = OUTCOMES.find(outcome); found != OUTCOMES.end()) {
            _run.outcome = found->second;
        } else {
            _run.outcome = MutationOutcome::Crashed;
            _run.detail = "the run could not be set up: " + _run.detail;
        }
    }

    std::filesystem::path _root;
    std::chrono::steady_clock::time_point _start;
    std::chrono::seconds _timeout;
    pid_t _pid = 0;
    bool _done = false;
    MutationRun _run;
};

} // namespace

Mutation Mutate(const std::string& bytes, std::uint64_t seed, bool json) {
    std::mt19937_64 random{seed};
    // Gives a value from 0 to bound - 1, and 0 for an empty range without using a draw. The
    // standard leaves the distribution's algorithm open, so a seed is sure to repeat only with the
    // same standard library.
    const auto below = [&random](std::size_t bound) {
        return bound == 0 ? std::size_t{0} : std::uniform_int_distribution<std::size_t>{0, bound - 1}(random);
    };
    enum Kind { FLIP, TRUNCATE, INSERT, NUMBER, DROP_KEY };
    // The kinds that need text stand last in the enum, so a bound of 3 leaves just FLIP, TRUNCATE
    // and INSERT for raw bytes.
    const int kinds = json ? 5 : 3;
    int kind = static_cast<int>(below(static_cast<std::size_t>(kinds)));
    Mutation mutation{bytes, {}};
    if (kind == NUMBER) {
        // The pattern knows nothing of JSON, so digits inside a string or a key are found as well.
        static const std::regex NUMBER_TOKEN{R"(-?[0-9]+(\.[0-9]+)?([eE][+-]?[0-9]+)?)"};
        std::vector<std::pair<std::size_t, std::size_t>> numbers;
        for (auto it = std::sregex_iterator(bytes.begin(), bytes.end(), NUMBER_TOKEN);
             it != std::sregex_iterator(); ++it) {
            numbers.emplace_back(static_cast<std::size_t>(it->position()),
                                 static_cast<std::size_t>(it->length()));
        }
        if (!numbers.empty()) {
            // For {"a":10} the only match is at byte 5 with length 2; drawing "-1" gives {"a":-1}.
            const auto [at, length] = numbers[below(numbers.size())];
            const std::string number = EXTREME_NUMBERS.at(below(EXTREME_NUMBERS.size()));
            mutation.bytes.replace(at, length, number);
            mutation.what =
                fmt::format("the number {} at byte {} became {}", bytes.substr(at, length), at, number);
            return mutation;
        }
        // Without a number there is nothing to exaggerate, so the change falls back to a flipped
        // bit; the same happens when no key can be dropped.
        kind = FLIP;
    }
    if (kind == DROP_KEY) {
        try {
            quill::DataValue tree = quill::ParseData(bytes, "the file");
            std::vector<std::pair<quill::DataValue*, std::size_t>> members;
            CollectMembers(tree, members);
            if (!members.empty()) {
                // Each member is equally likely at any depth, and dropping one takes everything
                // beneath it along.
                const auto [parent, index] = members[below(members.size())];
                quill::DataValue::Object& object = parent->AsObject();
                mutation.what = fmt::format("the key \"{}\" was dropped", object[index].first);
                object.erase(object.begin() + static_cast<std::ptrdiff_t>(index));
                // The whole text is printed anew from the tree, so its layout may change along
                // with the missing key.
                mutation.bytes = quill::PrintData(tree, true);
                return mutation;
            }
        } catch (const quill::ContentError&) {
            // Not JSON after all: damage its bytes instead.
        }
        kind = FLIP;
    }
    // The changes below need an existing byte to work on, so empty input is settled first.
    if (bytes.empty()) {
        mutation.bytes = "\x01";
        mutation.what = "a byte was written into the empty file";
        return mutation;
    }
    // The position is always an existing byte. A cut therefore loses at least one byte and may
    // leave none, and inserted bytes go before a byte, not after the last.
    const std::size_t at = below(bytes.size());
    switch (kind) {
    case TRUNCATE:
        mutation.bytes.resize(at);
        mutation.what = fmt::format("cut to {} of {} bytes", at, bytes.size());
        break;
    case INSERT: {
        // Gives 1 to 8 bytes of any value, so the result need not be valid text.
        const std::size_t count = 1 + below(MAX_INSERTED_BYTES);
        std::string inserted;
        for (std::size_t i = 0; i < count; ++i) {
            inserted += static_cast<char>(below(256));
        }
        mutation.bytes.insert(at, inserted);
        mutation.what = fmt::format("{} bytes inserted at byte {}", count, at);
        break;
    }
    default: {
        const auto bit = static_cast<unsigned>(below(8));
        // An exclusive or with a single bit always changes the byte: 'a' is 0x61, and with bit 1
        // flipped it becomes 0x63, 'c'.
        mutation.bytes[at] = static_cast<char>(static_cast<unsigned char>(bytes[at]) ^ (1U << bit));
        mutation.what = fmt::format("bit {} of byte {} flipped", bit, at);
        break;
    }
    }
    return mutation;
}

const std::vector<std::string>& MutatedKindNames() {
    static const std::vector<std::string> NAMES{KIND_NAMES.begin(), KIND_NAMES.end()};
    return NAMES;
}

// The position in KIND_NAMES is the enum's value: "template" is at index 2, which is
// MutatedKind::Template. Names and enum must keep the same order. An unknown name throws.
MutatedKind MutatedKindNamed(const std::string& name) {
    const auto found = std::find(KIND_NAMES.begin(), KIND_NAMES.end(), name);
    if (found == KIND_NAMES.end()) {
        throw std::invalid_argument("no mutated kind " + name);
    }
    return static_cast<MutatedKind>(found - KIND_NAMES.begin());
}

// Blocks until the run ends or its time is up. The run's folder stays on disk whatever the
// outcome.
MutationRun RunMutation(const MutateSettings& settings, MutatedKind kind, std::uint64_t seed) {
    MutationChild child{settings, kind, seed};
    while (!child.Poll()) {
        std::this_thread::sleep_for(POLL_STEP);
    }
    return child.Run();
}

int RunMutateCommand(const MutateSettings& settings, const std::string& program) {
    std::vector<std::pair<MutatedKind, std::uint64_t>> queue;
    for (const MutatedKind kind : settings.kinds) {
        for (int i = 0; i < settings.seeds; ++i) {
            // With two kinds, firstSeed 1 and 100 seeds, this queues 200 runs: seeds 1 to 100 of
            // the first kind, then the same seeds of the second.
            queue.emplace_back(kind, settings.firstSeed + static_cast<std::uint64_t>(i));
        }
    }
    std::map<std::pair<std::string, std::string>, int> counts;
    int faults = 0;
    std::vector<std::unique_ptr<MutationChild>> running;
    std::size_t next = 0;
    const auto start = std::chrono::steady_clock::now();
    while (next < queue.size() || !running.empty()) {
        // Free lanes are filled before polling. At least one lane is forced, since with none the
        // loop would wait forever on a queue that does not shrink.
        while (next < queue.size() &&
               running.size() < static_cast<std::size_t>(std::max(1, settings.lanes))) {
            running.push_back(
                std::make_unique<MutationChild>(settings, queue[next].first, queue[next].second));
            ++next;
        }
        for (auto it = running.begin(); it != running.end();) {
            if (!(*it)->Poll()) {
                ++it;
                continue;
            }
            // A reference into the child object, valid until the erase at the end of this pass.
            const MutationRun& run = (*it)->Run();
            const std::string kindName = KIND_NAMES.at(static_cast<std::size_t>(run.kind));
            ++counts[{kindName, OutcomeName(run.outcome)}];
            const bool safe =
                run.outcome == MutationOutcome::Played || run.outcome == MutationOutcome::Located;
            // A located error is no fault but is printed too, so that its message can be judged;
            // runs that simply played appear only in the counts.
            if (!safe || run.outcome == MutationOutcome::Located) {
                std::string detail = run.detail;
                std::replace(detail.begin(), detail.end(), '\n', ' ');
                std::replace(detail.begin(), detail.end(), '"', '\'');
                fmt::print("{{\"kind\": \"{}\", \"seed\": {}, \"outcome\": \"{}\", \"file\": \"{}\", "
                           "\"what\": \"{}\", "
                           "\"detail\": \"{}\"}}\n",
                           kindName, run.seed, OutcomeName(run.outcome), run.file, run.what,
                           detail.substr(0, 400));
            }
            if (safe) {
                // Sound runs give their space back at once, while the folder of a fault is kept
                // for a closer look.
                std::filesystem::remove_all((*it)->Root());
            } else {
                ++faults;
                // The command names the same scratch folder, kind and seed, so repeating it clears
                // and refills the folder kept from this run.
                fmt::print(stderr,
                           "playtest: repeat with: {} --content {} --data-dir {} mutate --kind {} --seed {} "
                           "--seeds 1 --level {}\n",
                           program, settings.content.string(), settings.folder.string(), kindName, run.seed,
                           settings.level);
            }
            it = running.erase(it);
        }
        std::this_thread::sleep_for(POLL_STEP);
    }
    std::string summary;
    for (const auto& [key, count] : counts) {
        // Each key joins kind and outcome, for example "level.played": 97.
        summary += fmt::format("{}\"{}.{}\": {}", summary.empty() ? "" : ", ", key.first, key.second, count);
    }
    fmt::print(
        "{{{}, \"faults\": {}, \"seconds\": {}}}\n", summary, faults,
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start).count());
    return faults == 0 ? 0 : 1;
}

} // namespace quillmoor::playtest
