/*
 * Plays whole campaigns on a failing or full store and checks that the save never falls behind.
 * RunStorageSoak plays game after game on one data folder, rereads the save after each and sorts
 * what happened into storage errors, which are expected, and faults. RunFullDisk strings three
 * such soaks together: before the disk fills, while it is full and with room again. The two
 * commands print the reports and return 1 if there was a fault, so storage errors alone do not
 * fail them.
 */
#include "soaks/RobustStorage.h"

#include "platform/local_backend/LocalBackend.h"
#include "players/Campaign.h"
#include "session/GameSession.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fstream>

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

namespace quillmoor::playtest {

namespace {

// Handed to the backend as the failure's text and searched for in the log, which is how an
// injected failure is told from a fault of the game.
constexpr const char* INJECTED = "injected failure";
constexpr std::size_t TOLD_SAMPLES = 6;
constexpr std::size_t FILL_CHUNK_BYTES = 4096;

/// Whether an error line reports a failure of the store rather than a fault of the game.
bool IsStorageFailure(const std::string& line) {
    for (const char* mark : {INJECTED, "disk is full", "disk I/O error", "No space left"}) {
        if (line.find(mark) != std::string::npos) {
            return true;
        }
    }
    return false;
}

} // namespace

StorageSoakReport RunStorageSoak(const StorageSoakSettings& settings) {
    StorageSoakReport report;
    report.first = ReadSaveProgress(settings.dataDirectory);
    // Start and baseline are the same at first, so with no games played the report shows no
    // change.
    report.last = report.first;
    for (int index = 0; index < settings.sessions && !report.reachedLimit; ++index) {
        // Each game gets its own seed, so that a rerun over the same folder does not simply repeat
        // one game: seed 10 gives 10, 11, 12.
        const std::uint64_t seed = settings.seed + static_cast<std::uint64_t>(index);
        CampaignReport campaign;
        std::vector<std::string> errors;
        try {
            GameSession session{
                SessionSettings{settings.content, settings.dataDirectory, seed, settings.frameMs}};
            // Failures are switched on only after the session was constructed, so its construction
            // does not meet them. A value of 0 leaves the store alone.
            if (settings.failEvery > 0) {
                auto* backend = dynamic_cast<quill::LocalBackend*>(session.Engine().Backend());
                if (backend == nullptr) {
                    // The catch below turns this into a fault of the game, so a soak that could
                    // inject nothing does not pass unnoticed.
                    throw std::logic_error("the session runs no local backend");
                }
                for (const std::string_view operation : quill::BackendOperation::ALL) {
                    backend->Faults().FailEvery(operation, settings.failEvery, INJECTED);
                }
            }
            Campaign play{session, settings.levelsLimit, [](const CampaignLevelWon&) {}};
            campaign = play.Run();
            errors = session.Errors();
        } catch (const std::exception& error) {
            report.faults.push_back(fmt::format("game {} (seed {}) threw: {}", index, seed, error.what()));
        }
        ++report.sessions;
        const std::string where = fmt::format("game {} (seed {})", index, seed);
        if (!campaign.hang.empty()) {
            report.faults.push_back(where + " hung: " + campaign.hang);
        }
        // Getting stuck is excused when errors were logged: a failing store may well block the
        // way, and errors of any other sort become faults further down.
        if (!campaign.stuck.empty() && errors.empty()) {
            report.faults.push_back(where + " got stuck: " + campaign.stuck);
        }
        for (const std::string& line : campaign.broken) {
            report.faults.push_back(where + " broke the board: " + line);
        }
        for (const std::string& line : errors) {
            if (IsStorageFailure(line)) {
                // Every storage error is counted, but only the first six different lines are kept
                // as samples.
                ++report.storageErrors;
                if (report.told.size() < TOLD_SAMPLES &&
                    std::find(report.told.begin(), report.told.end(), line) == report.told.end()) {
                    report.told.push_back(line);
                }
            } else {
                report.faults.push_back(where + " logged: " + line);
            }
        }
        // The session ended with the try block, so this reads the save as the closed game left it.
        const SaveProgress now = ReadSaveProgress(settings.dataDirectory);
        for (const std::string& loss : ProgressLoss(report.last, now)) {
            report.faults.push_back(
                fmt::format("{}: {} (was {}, now {})", where, loss, Describe(report.last), Describe(now)));
        }
        // A damaged reading does not become the baseline, so the next game is still measured
        // against the last good one. A sound save that lost something does, so that loss is
        // reported once and not after every later game.
        if (now.damage.empty()) {
            report.last = now;
        }
        // With a limit of 5, a game whose last win is level 5 or higher ends the soak. Without a
        // limit only running out of content ends it early.
        report.reachedLimit = campaign.outOfContent || (settings.levelsLimit && !campaign.won.empty() &&
                                                        campaign.won.back().level >= *settings.levelsLimit);
    }
    return report;
}

// Takes all the space the file system will give, so the folder must lie on a small one set up for
// this. The caller has to remove the returned file to get the room back.
std::filesystem::path FillDisk(const std::filesystem::path& folder) {
    const std::filesystem::path filler = folder / "filler";
    const int descriptor = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (descriptor < 0) {
        throw std::runtime_error("cannot make " + filler.string());
    }
    const std::string chunk(FILL_CHUNK_BYTES, 'x');
    // Whole chunks first, then single bytes, so that not even a byte is left.
    for (std::size_t size = FILL_CHUNK_BYTES; size > 0; size /= 2) {
        // A short write ends the loop as a failed one does. The size then halves from 4096 down to
        // 1, so each remainder is filled by smaller pieces.
        while (::write(descriptor, chunk.data(), size) == static_cast<ssize_t>(size)) {
        }
    }
    ::fsync(descriptor);
    ::close(descriptor);
    return filler;
}

FullDiskReport RunFullDisk(StorageSoakSettings settings, int levelsBefore, int fullSessions) {
    FullDiskReport report;
    settings.levelsLimit = levelsBefore;
    settings.sessions = 1;
    report.before = RunStorageSoak(settings);
    // If the healthy games already fail, the later phases would say nothing about the full disk.
    // They are skipped, and their reports stay empty.
    if (!report.before.faults.empty() || !report.before.reachedLimit) {
        report.faults.emplace_back("the games before the disk filled did not reach their level");
        return report;
    }
    const std::filesystem::path filler = FillDisk(settings.dataDirectory);
    // Two more levels give the games something new to save: after 3 levels the aim is level 5. The
    // full phase need not reach it; the phase after it must.
    settings.levelsLimit = levelsBefore + 2;
    settings.sessions = fullSessions;
    report.full = RunStorageSoak(settings);
    // The room must be back before the last phase, which shows that the game recovers.
    std::filesystem::remove(filler);
    settings.sessions = 2;
    // Moves past the seeds of the full phase: with seed 10 and three full games, the last phase
    // starts at 13.
    settings.seed += static_cast<std::uint64_t>(fullSessions);
    report.after = RunStorageSoak(settings);
    if (!report.after.reachedLimit) {
        report.faults.push_back(
            fmt::format("with room again the game did not win level {}", *settings.levelsLimit));
    }
    // Compares across all phases, from the last good save before the disk filled to the one at the
    // end.
    for (const std::string& loss : ProgressLoss(report.before.last, report.after.last)) {
        report.faults.push_back("across the full disk: " + loss);
    }
    return report;
}

namespace {

void PrintSoak(const char* name, const StorageSoakReport& report) {
    fmt::print(
        "{{\"phase\": \"{}\", \"games\": {}, \"storageErrors\": {}, \"faults\": {}, \"reachedLimit\": {}, "
        "\"from\": \"{}\", \"to\": \"{}\"}}\n",
        name, report.sessions, report.storageErrors, report.faults.size(), report.reachedLimit,
        Describe(report.first), Describe(report.last));
    // Samples of expected errors go to standard output with the summary, while faults go to
    // standard error.
    for (const std::string& line : report.told) {
        fmt::print("  told: {}\n", line);
    }
    for (const std::string& fault : report.faults) {
        fmt::print(stderr, "playtest: {}: {}\n", name, fault);
    }
}

} // namespace

int RunFailingBackendCommand(const StorageSoakSettings& settings) {
    const StorageSoakReport report = RunStorageSoak(settings);
    PrintSoak("failing backend", report);
    return report.faults.empty() ? 0 : 1;
}

int RunFullDiskCommand(const StorageSoakSettings& settings, int levelsBefore, int fullSessions) {
    const FullDiskReport report = RunFullDisk(settings, levelsBefore, fullSessions);
    PrintSoak("before", report.before);
    PrintSoak("full", report.full);
    PrintSoak("after", report.after);
    for (const std::string& fault : report.faults) {
        fmt::print(stderr, "playtest: full disk: {}\n", fault);
    }
    // The phases' own faults count as much as those found across them, including faults while the
    // disk was full.
    const bool clean = report.faults.empty() && report.before.faults.empty() && report.full.faults.empty() &&
                       report.after.faults.empty();
    return clean ? 0 : 1;
}

} // namespace quillmoor::playtest
