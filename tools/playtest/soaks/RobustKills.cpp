/*
 * Runs campaign children of the tool on several saves at once, kills them at seeded moments and
 * compares each save with what the check before it read. Each Lane owns one save folder and is
 * driven by one thread, which works through its share of the kills and then lets the save be
 * resumed once. The lanes share only the settings, which they read, and the report, which they
 * change under one mutex. After a kill the write-ahead log is inspected first and the save opened
 * second, because opening the save can change the log.
 */
#include "soaks/RobustKills.h"

#include "platform/HeadlessPlatform.h"
#include "session/ChildProcess.h"
#include "session/SaveWriter.h"
#include "soaks/RobustSave.h"

#include <array>
#include <chrono>
#include <fstream>
#include <mutex>
#include <random>
#include <stdexcept>
#include <thread>

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quillmoor::playtest {

namespace {

/// How often a waiting lane looks at its child.
constexpr auto POLL_STEP = std::chrono::milliseconds{5};
/// The last run of a lane must reach and win its next level within this much wall time.
constexpr auto RESUME_LIMIT = std::chrono::seconds{120};
constexpr std::size_t WAL_HEADER_BYTES = 32;
constexpr std::size_t WAL_FRAME_HEADER_BYTES = 24;

// SQLite stores the log's header fields big-endian. Each byte is widened to an unsigned 32-bit
// value first, so that the shift by 24 cannot overflow a signed int.
std::uint32_t BigEndian32(const unsigned char* bytes) {
    return (std::uint32_t{bytes[0]} << 24U) | (std::uint32_t{bytes[1]} << 16U) |
           (std::uint32_t{bytes[2]} << 8U) | std::uint32_t{bytes[3]};
}

// Turns neighbouring inputs, such as consecutive kill numbers, into unrelated seeds, and the same
// input into the same seed each time. The mask keeps the result below 2^53, where a double still
// holds each integer exactly.
std::uint64_t SplitMix(std::uint64_t value) {
    value += 0x9E3779B97F4A7C15ULL;
    value = (value ^ (value >> 30U)) * 0xBF58476D1CE4E5B9ULL;
    value = (value ^ (value >> 27U)) * 0x94D049BB133111EBULL;
    return (value ^ (value >> 31U)) & ((std::uint64_t{1} << 53U) - 1U);
}

// Returns the last four lines, each indented on a line of its own: of ten lines it keeps those
// from index 6 on. A missing or empty file gives an empty string.
std::string Tail(const std::filesystem::path& file) {
    std::ifstream in{file};
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    constexpr std::size_t KEPT_LINES = 4;
    std::string tail;
    for (std::size_t i = lines.size() > KEPT_LINES ? lines.size() - KEPT_LINES : 0; i < lines.size(); ++i) {
        tail += "\n    " + lines[i];
    }
    return tail;
}

/// One player's save, killed over and over.
class Lane {
public:
    // Clears what an earlier run left in the lane's folder. The lane index is shifted into the
    // seed's high bits, so each lane draws its own series of delays. With 40 levels and 8 lanes
    // the start levels are 1, 6, 11 and so on up to 36.
    Lane(const KillsSettings& settings, int index, KillsReport& report, std::mutex& reportLock)
        : _settings(settings), _report(report), _reportLock(reportLock),
          _root(settings.folder / fmt::format("lane-{}", index)),
          _random(SplitMix(settings.seed ^ (std::uint64_t(index) << 40U))),
          _startLevel(1 + index * settings.contentLevels / std::max(1, settings.lanes)) {
        std::filesystem::remove_all(_root);
        NewPlayer();
    }

    /// A fresh save: the first lane's player starts from nothing, the others from levels spread over the
    /// content, so that the kills land all over the campaign and not only in its first levels.
    void NewPlayer() {
        std::filesystem::remove_all(Data());
        std::filesystem::create_directories(Data());
        // Forgets the previous player's progress, which the new save would otherwise seem to have
        // lost.
        _last = SaveProgress{};
        if (_startLevel > 1) {
            PreparedSave save;
            save.levelNumber = _startLevel;
            save.allTutorialsFinished = false;
            save.now = quill::HeadlessSettings{}.calendarStart;
            WriteSave(Data(), save);
            // The starting point is read back from the file, so the first check compares two
            // results of the same reader.
            _last = ReadSaveProgress(Data());
        }
    }

    std::filesystem::path Data() const { return _root / "data"; }

    /// One child, killed after a drawn delay unless it ends first; then the save's check.
    void KillOnce(int kill) {
        // Depends on the kill's number and not on the lane, so a kill keeps its child seed when
        // the number of lanes changes.
        const std::uint64_t seed = SplitMix(_settings.seed + static_cast<std::uint64_t>(kill));
        const int delayMs =
            std::uniform_int_distribution<int>{_settings.minDelayMs, _settings.maxDelayMs}(_random);
        // The save as this child found it, so that a failure can be played again.
        const std::filesystem::path before = _root / "before";
        // Must happen before the child starts, as the child writes into the data folder. The copy
        // takes the whole folder, so a log lying beside the database goes with it.
        std::filesystem::remove_all(before);
        std::filesystem::copy(Data(), before, std::filesystem::copy_options::recursive);

        const std::filesystem::path output = _root / "child.log";
        ChildProcess child{Arguments(seed), output};
        const auto killAt = std::chrono::steady_clock::now() + std::chrono::milliseconds{delayMs};
        std::optional<int> ended;
        // Polls before it looks at the clock. An empty `ended` after the loop means the child was
        // still running when its time was up.
        while (!(ended = child.Poll()) && std::chrono::steady_clock::now() < killAt) {
            std::this_thread::sleep_for(POLL_STEP);
        }
        if (!ended) {
            child.Kill();
        }
        // Read before the save is opened, since SQLite can take the log's frames in and reset or
        // delete the file when a database is opened and closed.
        const LogState log = ReadLogState(Data() / "backend.sqlite-wal");
        const SaveProgress now = ReadSaveProgress(Data());
        std::vector<std::string> faults = ProgressLoss(_last, now);
        // Only an end the child came to by itself can be a fault here; after Kill() `ended` stays
        // empty, so the soak's own signal is not counted.
        if (ended && (WIFSIGNALED(*ended) || WEXITSTATUS(*ended) != 0)) {
            faults.push_back(
                fmt::format("the campaign {} before its kill:{}", StatusText(*ended), Tail(output)));
        }
        // Taken after the waiting and the reading of the save, so that lanes do not hold each
        // other up during the long part.
        std::lock_guard guard{_reportLock};
        ++_report.kills;
        _report.midWrite += log.midWrite ? 1 : 0;
        _report.pendingLog += log.pending ? 1 : 0;
        _report.highestLevel = std::max(_report.highestLevel, now.levelNumber);
        if (!faults.empty()) {
            const std::filesystem::path kept = Keep(before, kill);
            // The command plays on a copy, D, so the kept save stays as it was and can be played
            // again.
            const std::string repeat =
                fmt::format("cp -a {} D && {} --data-dir D campaign  (killed after {} ms)", kept.string(),
                            CommonCommand(seed), delayMs);
            for (const std::string& fault : faults) {
                _report.failures.push_back(KillsFailure{
                    kill, fault + fmt::format(" (was {}, now {})", Describe(_last), Describe(now)), repeat});
            }
        }
        if (ended && !WIFSIGNALED(*ended) && WEXITSTATUS(*ended) == 0) {
            // The content is done: a new player takes the lane.
            ++_report.finishedContent;
            NewPlayer();
        } else if (now.damage.empty()) {
            _last = now;
        }
    }

    /// The save's next run must start and win a level beyond where it stands.
    void Resume() {
        const SaveProgress start = ReadSaveProgress(Data());
        const std::filesystem::path output = _root / "resume.log";
        std::vector<std::string> arguments = Arguments(_settings.seed);
        arguments.emplace_back("--levels-limit");
        arguments.push_back(std::to_string(start.levelNumber));
        ChildProcess child{arguments, output};
        const auto limit = std::chrono::steady_clock::now() + RESUME_LIMIT;
        std::optional<int> ended;
        while (!(ended = child.Poll()) && std::chrono::steady_clock::now() < limit) {
            std::this_thread::sleep_for(POLL_STEP * 10);
        }
        const SaveProgress end = ReadSaveProgress(Data());
        std::string fault;
        if (!ended) {
            fault = fmt::format("the resumed run did not win level {} in {} s", start.levelNumber,
                                RESUME_LIMIT.count());
        } else if (WIFSIGNALED(*ended) || WEXITSTATUS(*ended) != 0) {
            fault = fmt::format("the resumed run {}:{}", StatusText(*ended), Tail(output));
        } else if (end.levelNumber <= start.levelNumber && start.hasPlayer) {
            fault = fmt::format("the resumed run left the save at {}", Describe(end));
        }
        std::lock_guard guard{_reportLock};
        _report.highestLevel = std::max(_report.highestLevel, end.levelNumber);
        if (!fault.empty()) {
            // The number -1 marks a failure of the lane's last run, which belongs to no numbered
            // kill.
            _report.failures.push_back(
                KillsFailure{-1, fault,
                             fmt::format("{} --data-dir {} campaign --levels-limit {}",
                                         CommonCommand(_settings.seed), Data().string(), start.levelNumber)});
        }
    }

private:
    // Text for a person to paste into a shell, whereas Arguments gives the child the same options
    // as separate strings. A change to one usually needs the other.
    std::string CommonCommand(std::uint64_t seed) const {
        return fmt::format("{} --seed {} --content {}", _settings.program.string(), seed,
                           _settings.content.string());
    }
    std::vector<std::string> Arguments(std::uint64_t seed) const {
        return {_settings.program.string(), "--seed",     std::to_string(seed), "--content",
                _settings.content.string(), "--data-dir", Data().string(),      "campaign"};
    }
    /// Keeps the save a failed child started from; where it is.
    std::filesystem::path Keep(const std::filesystem::path& before, int kill) const {
        const std::filesystem::path kept = _settings.folder / fmt::format("failure-{}", kill);
        // An earlier run in the same folder may have kept a save under this number.
        std::filesystem::remove_all(kept);
        std::filesystem::copy(before, kept, std::filesystem::copy_options::recursive);
        return kept;
    }

    // The settings, report and mutex are borrowed and must outlive the lane; RunKills holds all
    // three until its threads are joined.
    const KillsSettings& _settings;
    KillsReport& _report;
    std::mutex& _reportLock;
    std::filesystem::path _root;
    std::mt19937_64 _random;
    int _startLevel;
    SaveProgress _last;
};

} // namespace

// Walks the frames of a SQLite write-ahead log: a 32-byte header, then frames of a 24-byte header
// plus one page. With 4096-byte pages a frame takes 4120 bytes, so a file of 8272 bytes holds two.
// A missing file, or one shorter than the header, reports neither pending nor midWrite.
LogState ReadLogState(const std::filesystem::path& walFile) {
    LogState state;
    std::ifstream in{walFile, std::ios::binary};
    if (!in) {
        return state;
    }
    const std::string bytes{std::istreambuf_iterator<char>{in}, std::istreambuf_iterator<char>{}};
    if (bytes.size() < WAL_HEADER_BYTES) {
        return state;
    }
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::uint32_t pageSize = BigEndian32(data + 8);
    const std::uint32_t salt1 = BigEndian32(data + 16);
    const std::uint32_t salt2 = BigEndian32(data + 20);
    const std::size_t frameBytes = WAL_FRAME_HEADER_BYTES + pageSize;
    bool lastWasCommit = true;
    std::size_t offset = WAL_HEADER_BYTES;
    for (; offset + frameBytes <= bytes.size(); offset += frameBytes) {
        const unsigned char* frame = data + offset;
        // A frame of an older generation, left behind when the log started over, ends this one.
        if (BigEndian32(frame + 8) != salt1 || BigEndian32(frame + 12) != salt2) {
            break;
        }
        state.pending = true;
        // This field holds the database's size in pages on a commit frame and 0 on the others.
        // Only the last frame's answer survives the loop.
        lastWasCommit = BigEndian32(frame + 4) != 0;
    }
    // Catches a file that ends inside a frame after a commit. With 4096-byte pages, a file of 5152
    // bytes has one whole frame and 1000 bytes left over. The rest counts only if it holds a full
    // frame header whose first salt is the current one, so older remains are not taken for a new
    // write.
    const bool cutShort = offset < bytes.size() && offset + frameBytes > bytes.size() && lastWasCommit &&
                          bytes.size() - offset >= WAL_FRAME_HEADER_BYTES &&
                          BigEndian32(data + offset + 8) == salt1;
    state.midWrite = !lastWasCommit || cutShort;
    return state;
}

// Takes the settings by value because the level count found in the content replaces the caller's;
// without a levels folder the caller's count stays.
KillsReport RunKills(KillsSettings settings) {
    KillsReport report;
    if (const std::filesystem::path levels = settings.content / "levels";
        std::filesystem::is_directory(levels)) {
        const auto count =
            std::count_if(std::filesystem::directory_iterator{levels}, {},
                          [](const auto& entry) { return entry.path().extension() == ".json"; });
        settings.contentLevels = std::max(1, static_cast<int>(count));
    }
    std::filesystem::create_directories(settings.folder);
    std::mutex reportLock;
    std::vector<std::unique_ptr<Lane>> lanes;
    // No more lanes than kills, so each has at least one: 3 kills with 8 lanes make 3. With 0
    // kills one lane remains and only resumes its save.
    const int laneCount = std::max(1, std::min(settings.lanes, settings.kills));
    for (int index = 0; index < laneCount; ++index) {
        lanes.push_back(std::make_unique<Lane>(settings, index, report, reportLock));
    }
    std::vector<std::thread> threads;
    for (int index = 0; index < laneCount; ++index) {
        // Lane i takes kills i, i + laneCount and so on: of 8 lanes, lane 2 takes 2, 10, 18. The
        // references stay valid because the threads are joined before this function returns.
        threads.emplace_back([&settings, &lanes, &report, &reportLock, index, laneCount] {
            // Declared outside the try so that the handler can name the kill. If Resume throws, it
            // is already past the last kill's number.
            int kill = index;
            // An exception that left the thread's function would end the whole program, and with
            // it the other lanes. A lock taken inside is released before the handler locks the
            // same mutex.
            try {
                for (; kill < settings.kills; kill += laneCount) {
                    lanes[static_cast<std::size_t>(index)]->KillOnce(kill);
                }
                lanes[static_cast<std::size_t>(index)]->Resume();
            } catch (const std::exception& error) {
                // The lane cannot go on (no program to start, no room to copy a save): say so and stop it.
                const std::lock_guard guard{reportLock};
                report.failures.push_back(
                    KillsFailure{kill, std::string{"the lane stopped: "} + error.what(), {}});
            }
        });
    }
    // The report may be read without the lock only once each thread has ended.
    for (std::thread& thread : threads) {
        thread.join();
    }
    return report;
}

} // namespace quillmoor::playtest

namespace quillmoor::playtest {

int RunKillsCommand(const KillsSettings& settings) {
    const auto start = std::chrono::steady_clock::now();
    const KillsReport report = RunKills(settings);
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start).count();
    // Doubled braces print as single ones. The counts go to stdout and the failures to stderr, so
    // the JSON line can be read by itself.
    fmt::print("{{\"kills\": {}, \"midWrite\": {}, \"pendingLog\": {}, \"finishedContent\": {}, "
               "\"highestLevel\": {}, \"failures\": {}, \"seconds\": {}}}\n",
               report.kills, report.midWrite, report.pendingLog, report.finishedContent, report.highestLevel,
               report.failures.size(), seconds);
    for (const KillsFailure& failure : report.failures) {
        fmt::print(stderr, "playtest: kill {}: {}\nplaytest: repeat with: {}\n", failure.kill, failure.what,
                   failure.repeat);
    }
    return report.failures.empty() ? 0 : 1;
}

} // namespace quillmoor::playtest
