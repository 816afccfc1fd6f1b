#include "bench/Bench.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Scene.h"
#include "ingame/level/state/IInGameStateProvider.h"
#include "master/shell/scenes/ISceneSetupData.h"
#include "master/shell/scenes/IScenesLoadManager.h"
#include "players/LevelAttempt.h"
#include "players/Players.h"
#include "session/CampaignHands.h"
#include "session/GameSession.h"
#include "session/JsonLines.h"
#include "session/SaveWriter.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <thread>

#include <fmt/format.h>
#include <sched.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quillmoor::playtest {

namespace {

using Clock = std::chrono::steady_clock;

constexpr double KIB_PER_MIB = 1024.0;
constexpr double PERCENTILE_99 = 0.99;
constexpr double PERCENTILE_50 = 0.5;
constexpr double PERCENT = 100.0;
constexpr double MS_PER_SECOND = 1000.0;
/// Frames spent reaching the level's first scene, or its play, before the bench gives up.
constexpr quill::Microseconds STAGE_LIMIT = quill::Seconds(60);
/// How long the desktop program may take to show its window.
constexpr std::chrono::seconds WINDOW_WAIT{20};
constexpr std::chrono::milliseconds WINDOW_POLL{250};
/// After asking to minimise: the window manager, if any, has acted and the game has seen the event.
constexpr std::chrono::seconds SETTLE{1};

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) {
        return std::nan("");
    }
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(values.size())));
    return values[std::clamp<std::size_t>(index, 1, values.size()) - 1];
}

/// The kernel's high-water mark of a process's resident memory.
double PeakRssMb(const std::string& pid) {
    std::ifstream status{"/proc/" + pid + "/status"};
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with("VmHWM:")) {
            return std::stod(line.substr(line.find(':') + 1)) / KIB_PER_MIB;
        }
    }
    return std::nan("");
}

std::string ShellQuoted(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text) {
        quoted += c == '\'' ? std::string{"'\\''"} : std::string(1, c);
    }
    return quoted + "'";
}

/// Runs a shell command and gives back what it printed.
std::string Output(const std::string& command) {
    struct PipeCloser {
        void operator()(FILE* pipe) const { pclose(pipe); }
    };
    const std::unique_ptr<FILE, PipeCloser> pipe{popen(command.c_str(), "r")};
    if (pipe == nullptr) {
        throw std::runtime_error("cannot run " + command);
    }
    std::string text;
    std::array<char, 256> chunk{};
    while (std::fgets(chunk.data(), static_cast<int>(chunk.size()), pipe.get()) != nullptr) {
        text += chunk.data();
    }
    return text;
}

/// A fresh data folder that is removed with it.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "quill-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make a temporary data folder");
        }
        _path = pattern;
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

/// Keeps the process on the processor it runs on, and lets it go again.
class OneCore {
public:
    OneCore() {
        sched_getaffinity(0, sizeof(_before), &_before);
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(std::max(0, sched_getcpu()), &one);
        _pinned = sched_setaffinity(0, sizeof(one), &one) == 0;
    }
    ~OneCore() { sched_setaffinity(0, sizeof(_before), &_before); }
    OneCore(const OneCore&) = delete;
    OneCore& operator=(const OneCore&) = delete;
    bool Pinned() const { return _pinned; }

private:
    cpu_set_t _before{};
    bool _pinned = false;
};

/// The draw calls the GL display makes for a frame: one per batch with quads, in a pass that covers
/// pixels.
int DrawCalls(const quill::DrawList& frame) {
    int calls = 0;
    for (const quill::DrawPass& pass : frame.passes) {
        if (pass.viewport.z <= 0 || pass.viewport.w <= 0) {
            continue;
        }
        calls += static_cast<int>(
            std::count_if(pass.batches.begin(), pass.batches.end(),
                          [](const quill::DrawBatch& batch) { return batch.quadCount > 0; }));
    }
    return calls;
}

/// Times the frames a level attempt waits through: called before each of them, it gives the wall time
/// of the one frame run since the last call, and nothing when none or several ran (a shot's own frames).
class FrameLaps {
public:
    explicit FrameLaps(GameSession& session) : _session(session) {}
    std::optional<double> Lap() {
        const std::int64_t frames = _session.FrameCount();
        std::optional<double> lap;
        if (_lastFrame >= 0 && frames == _lastFrame + 1) {
            lap = MillisecondsSince(_lastEnd);
        }
        _lastFrame = frames;
        return lap;
    }
    /// What happens after this, up to the next frame, is not the frame's.
    void Restart() { _lastEnd = Clock::now(); }

private:
    GameSession& _session;
    std::int64_t _lastFrame = -1;
    Clock::time_point _lastEnd = Clock::now();
};

struct Stage {
    std::vector<double> frameMs;
    std::vector<double> drawCalls;
    double wallMs = 0.0;
    std::int64_t frames = 0;
    std::string result;
};

void WriteLevelSave(const std::filesystem::path& folder, int level) {
    PreparedSave save;
    save.levelNumber = level;
    save.now = quill::HeadlessSettings{}.calendarStart;
    WriteSave(folder, save);
}

/// Asks for the level as the main screen's play would and runs until it is in play; the wall time of
/// each frame on the way.
std::vector<double> LoadLevel(GameSession& session, int level) {
    const int limit = session.FramesFor(STAGE_LIMIT);
    if (session.InGame() != nullptr) {
        throw std::runtime_error(fmt::format(
            "level {} opens by itself at start-up, before it can be asked for; bench another", level));
    }
    if (!session.RunUntil([&] { return session.FindScene("MainScreenScene") != nullptr; }, limit)) {
        throw std::runtime_error("the main screen did not come up");
    }
    const auto playing = [&session] {
        quill::Scene* inGame = session.InGame();
        return inGame != nullptr &&
               inGame->GetContainer().Resolve<IInGameStateProvider>().CurrentStateType() ==
                   InGameStateType::PLAYING;
    };
    IScenesLoadManager& scenes = session.Master().GetContainer().Resolve<IScenesLoadManager>();
    std::vector<double> frames;
    Clock::time_point start = Clock::now();
    (void)scenes.LoadScene(SceneType::IN_GAME, std::make_shared<InGameSetupData>(level));
    const bool inPlay = session.RunUntil(
        [&] {
            frames.push_back(MillisecondsSince(start));
            start = Clock::now();
            return playing();
        },
        limit);
    if (!inPlay) {
        throw std::runtime_error(fmt::format("level {} did not come into play", level));
    }
    // The first entry is the request itself, before any frame ran.
    return frames;
}

/// Plays the level in play to its end with a greedy player, timing each frame it waits through and,
/// when `draw` holds, drawing each of the first `maxDrawn` with GL and reading it back.
Stage PlayLevel(GameSession& session, int level, std::uint64_t seed, bool draw, int maxDrawn) {
    Stage stage;
    const std::unique_ptr<Player> player = MakePlayer("greedy", seed);
    CampaignHands hands{session};
    FrameLaps laps{session};
    int drawn = 0;
    const auto interlude = [&] {
        if (const std::optional<double> lap = laps.Lap()) {
            if (!draw) {
                stage.frameMs.push_back(*lap);
            } else if (drawn < maxDrawn) {
                const Clock::time_point drawStart = Clock::now();
                (void)session.Picture();
                stage.frameMs.push_back(*lap + MillisecondsSince(drawStart));
                stage.drawCalls.push_back(DrawCalls(session.Engine().LastFrame()));
                ++drawn;
            }
        }
        const bool asked = hands.AnswerTutorial();
        laps.Restart();
        return asked;
    };
    LevelAttempt attempt{session, *player, level, {}, interlude};
    const Clock::time_point start = Clock::now();
    const AttemptOutcome outcome = attempt.Play();
    stage.wallMs = MillisecondsSince(start);
    stage.frames = outcome.frames;
    stage.result = outcome.result;
    return stage;
}

void RunFloor(const BenchSettings& settings, BenchReport& report) {
    const std::string command =
        fmt::format("{} --size {}x{} --frames {}", ShellQuoted(settings.floorProgram.string()),
                    settings.window.x, settings.window.y, settings.floorFrames);
    std::istringstream lines{Output(command)};
    std::string name;
    double value = 0.0;
    int found = 0;
    while (lines >> name >> value) {
        report.figures.push_back({name, value});
        ++found;
    }
    if (found == 0) {
        throw std::runtime_error("the floor printed nothing: " + command);
    }
}

/// The processor time and the write calls of a process so far.
struct ProcessUse {
    double cpuSeconds = 0.0;
    long long writes = 0;
};

ProcessUse UseOf(pid_t pid) {
    ProcessUse use;
    std::ifstream stat{fmt::format("/proc/{}/stat", pid)};
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The name may hold spaces; the fields after it are plain numbers, utime and stime the 12th and 13th.
    std::istringstream fields{text.substr(text.rfind(')') + 2)};
    std::string field;
    long long ticks = 0;
    for (int index = 0; index < 13 && fields >> field; ++index) {
        if (index >= 11) {
            ticks += std::stoll(field);
        }
    }
    use.cpuSeconds = static_cast<double>(ticks) / static_cast<double>(sysconf(_SC_CLK_TCK));
    std::ifstream io{fmt::format("/proc/{}/io", pid)};
    std::string line;
    while (std::getline(io, line)) {
        if (line.starts_with("syscw:")) {
            use.writes = std::stoll(line.substr(line.find(':') + 1));
        }
    }
    return use;
}

/// Processor use in percent of one core and write calls a second over a span of wall time.
std::pair<double, double> Watch(pid_t pid, std::chrono::seconds span) {
    const ProcessUse before = UseOf(pid);
    const Clock::time_point start = Clock::now();
    std::this_thread::sleep_for(span);
    const ProcessUse after = UseOf(pid);
    const double seconds = MillisecondsSince(start) / MS_PER_SECOND;
    return {(after.cpuSeconds - before.cpuSeconds) / seconds * PERCENT,
            static_cast<double>(after.writes - before.writes) / seconds};
}

/// The desktop program under an X display: its use while shown, then minimised (or, where nothing
/// minimises it, unmapped). The swaps of a software GL context are writes to the X server, so write
/// calls a second tell whether it still draws.
void RunHidden(const BenchSettings& settings, BenchReport& report) {
    const TemporaryFolder data;
    const std::string program = settings.desktopProgram->string();
    const std::string window = fmt::format("{}x{}", settings.window.x, settings.window.y);
    const pid_t pid = fork();
    if (pid < 0) {
        throw std::runtime_error("cannot start the desktop program");
    }
    if (pid == 0) {
        setenv("DISPLAY", settings.xDisplay.c_str(), 1);
        const std::string dataArgument = data.Path().string();
        const std::string content = settings.contentDirectory.string();
        execl(program.c_str(), program.c_str(), "--data-dir", dataArgument.c_str(), "--content",
              content.c_str(), "--window", window.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    const std::string display = "DISPLAY=" + ShellQuoted(settings.xDisplay) + " ";
    std::string windowId;
    for (const Clock::time_point start = Clock::now(); Clock::now() - start < WINDOW_WAIT;) {
        std::istringstream ids{
            Output(display + fmt::format("xdotool search --onlyvisible --pid {} 2>/dev/null", pid))};
        if (ids >> windowId) {
            break;
        }
        std::this_thread::sleep_for(WINDOW_POLL);
    }
    if (windowId.empty()) {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        report.notes.push_back("the desktop program showed no window; the hidden case is not measured");
        return;
    }
    // The start-up's own loading is over by now; what is measured is the steady frame.
    std::this_thread::sleep_for(std::chrono::seconds{settings.visibleSeconds});
    const auto [visibleCpu, visibleWrites] = Watch(pid, std::chrono::seconds{settings.visibleSeconds});
    report.figures.push_back({"visible_cpu_percent", visibleCpu});
    report.figures.push_back({"visible_x_writes_per_s", visibleWrites});

    (void)Output(display + "xdotool windowminimize " + windowId + " 2>&1");
    std::this_thread::sleep_for(SETTLE);
    const bool minimised =
        Output(display + "xwininfo -id " + windowId + " 2>/dev/null").find("IsViewable") == std::string::npos;
    if (!minimised) {
        report.notes.push_back("nothing minimised the window (no window manager); it was unmapped instead");
        (void)Output(display + "xdotool windowunmap " + windowId + " 2>&1");
        std::this_thread::sleep_for(SETTLE);
    }
    report.figures.push_back({"hidden_by_minimise", minimised ? 1.0 : 0.0});
    const auto [hiddenCpu, hiddenWrites] = Watch(pid, std::chrono::seconds{settings.hiddenSeconds});
    report.figures.push_back({"hidden_cpu_percent", hiddenCpu});
    report.figures.push_back({"hidden_x_writes_per_s", hiddenWrites});
    report.figures.push_back({"desktop_peak_rss_mb", PeakRssMb(std::to_string(pid))});
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}

} // namespace

std::optional<double> BenchReport::Find(const std::string& name) const {
    const auto found = std::find_if(figures.begin(), figures.end(),
                                    [&name](const BenchFigure& figure) { return figure.name == name; });
    return found != figures.end() ? std::optional<double>{found->value} : std::nullopt;
}

BenchReport RunBench(const BenchSettings& settings) {
    BenchReport report;
    RunFloor(settings, report);
    {
        const TemporaryFolder data;
        WriteLevelSave(data.Path(), settings.level);
        const Clock::time_point start = Clock::now();
        GameSession session{
            SessionSettings{settings.contentDirectory, data.Path(), settings.seed, settings.frameMs},
            settings.window};
        (void)session.Picture();
        report.figures.push_back({"first_frame_ms", MillisecondsSince(start)});
        if (!session.PassStartUp()) {
            throw std::runtime_error("the start-up did not reach its first scene");
        }
        const std::vector<double> load = LoadLevel(session, settings.level);
        double loadMs = 0.0;
        for (const double frame : load) {
            loadMs += frame;
        }
        report.figures.push_back({"level_load_ms", loadMs});
        report.figures.push_back({"level_load_frames", static_cast<double>(load.size())});
        report.figures.push_back(
            {"level_load_longest_frame_ms", *std::max_element(load.begin(), load.end())});
        const Stage drawn = PlayLevel(session, settings.level, settings.seed, true, settings.maxDrawnFrames);
        report.figures.push_back({"frame_p50_ms", Percentile(drawn.frameMs, PERCENTILE_50)});
        report.figures.push_back({"frame_p99_ms", Percentile(drawn.frameMs, PERCENTILE_99)});
        report.figures.push_back({"frames_drawn", static_cast<double>(drawn.frameMs.size())});
        report.figures.push_back(
            {"draw_calls", drawn.drawCalls.empty()
                               ? std::nan("")
                               : *std::max_element(drawn.drawCalls.begin(), drawn.drawCalls.end())});
        report.figures.push_back({"draw_calls_p50", Percentile(drawn.drawCalls, PERCENTILE_50)});
        report.notes.push_back(
            fmt::format("level {} drawn: {} after {} frames", settings.level, drawn.result, drawn.frames));
    }
    {
        const OneCore core;
        if (!core.Pinned()) {
            report.notes.push_back("could not pin to one core; the headless figures used all of them");
        }
        const TemporaryFolder data;
        WriteLevelSave(data.Path(), settings.level);
        GameSession session{
            SessionSettings{settings.contentDirectory, data.Path(), settings.seed, settings.frameMs}};
        if (!session.PassStartUp()) {
            throw std::runtime_error("the start-up did not reach its first scene");
        }
        (void)LoadLevel(session, settings.level);
        const Stage headless = PlayLevel(session, settings.level, settings.seed, false, 0);
        report.figures.push_back({"logic_p50_ms", Percentile(headless.frameMs, PERCENTILE_50)});
        report.figures.push_back({"logic_p99_ms", Percentile(headless.frameMs, PERCENTILE_99)});
        const double gameSeconds = static_cast<double>(headless.frames) * settings.frameMs / MS_PER_SECOND;
        report.figures.push_back(
            {"headless_times_real_time", gameSeconds / (headless.wallMs / MS_PER_SECOND)});
        // The same without the scripted player's own thinking: the engine's frames alone.
        double lapsMs = 0.0;
        for (const double lap : headless.frameMs) {
            lapsMs += lap;
        }
        if (!headless.frameMs.empty() && lapsMs > 0.0) {
            report.figures.push_back(
                {"engine_times_real_time",
                 settings.frameMs * static_cast<double>(headless.frameMs.size()) / lapsMs});
        }
        report.notes.push_back(fmt::format("level {} headless: {} after {} frames", settings.level,
                                           headless.result, headless.frames));
    }
    report.figures.push_back({"peak_rss_mb", PeakRssMb("self")});
    if (settings.desktopProgram) {
        RunHidden(settings, report);
    }
    return report;
}

std::string FormatBench(const BenchReport& report) {
    std::string text;
    JsonLine json;
    for (const BenchFigure& figure : report.figures) {
        text += fmt::format("{} {:.3f}\n", figure.name, figure.value);
        json.Add(figure.name, static_cast<float>(figure.value));
    }
    const auto ratio = [&](const std::string& name, const std::string& game, const std::string& floor) {
        const std::optional<double> mine = report.Find(game);
        const std::optional<double> base = report.Find(floor);
        if (mine && base && *base > 0.0) {
            text += fmt::format("{} {:.2f}\n", name, *mine / *base);
            json.Add(name, static_cast<float>(*mine / *base));
        }
    };
    ratio("frame_p99_vs_floor", "frame_p99_ms", "floor_frame_ms");
    ratio("peak_rss_vs_floor", "peak_rss_mb", "floor_rss_mb");
    ratio("first_frame_vs_floor", "first_frame_ms", "floor_first_frame_ms");
    for (const std::string& note : report.notes) {
        text += "# " + note + "\n";
    }
    return text + json.Text() + "\n";
}

} // namespace quillmoor::playtest
