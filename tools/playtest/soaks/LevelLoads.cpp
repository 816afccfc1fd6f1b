/*
 * Takes one game session in and out of a range of levels, reads the process's resident memory
 * while each level is in play, and judges whether the readings grow. RunLevelLoads prepares a
 * temporary save, lets a Visitor make the taps frame by frame, and hands the collected readings to
 * JudgeMemory once the loop is over. A level that cannot be entered or left ends the loop, but the
 * readings so far are still judged and the session's errors still gathered. RunLevelLoadsCommand
 * turns the report into JSON lines, messages on stderr and an exit code.
 */
#include "soaks/LevelLoads.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "ingame/level/end/InGameSettingsButton.h"
#include "master/shell/popups/IPopupsService.h"
#include "session/CampaignHands.h"
#include "session/GameSession.h"
#include "session/JsonLines.h"
#include "session/LiveControls.h"
#include "session/SaveWriter.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <numeric>

#include <fmt/format.h>
#include <unistd.h>

namespace quillmoor::playtest {

namespace {

/// Each step of a load, from a tap to the screen it opens, ends well within this.
constexpr quill::Microseconds STEP_LIMIT = quill::Seconds(30);
/// Below this the allocator's own steps, not the game, move the reading.
constexpr double MIN_ALLOWED_GROWTH_MB = 1.0;
constexpr double NOISE_FACTOR = 3.0;
constexpr std::size_t MIN_JUDGED_READINGS = 4;
constexpr double KB_PER_MB = 1024.0;

/// A temporary data folder, removed at the end of its scope.
class TemporaryData {
public:
    TemporaryData() {
        std::string pattern = (std::filesystem::temp_directory_path() / "quill-loads-XXXXXX").string();
        // mkdtemp replaces the X's in the buffer it is given, so the string must be writable and
        // holds the real folder's path only after this call.
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make a temporary data folder");
        }
        _path = pattern;
    }
    ~TemporaryData() {
        // The error_code overload keeps a failed removal from throwing, since an exception that
        // leaves a destructor ends the program.
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    // A copy's destructor would remove the folder while the other object still used it.
    TemporaryData(const TemporaryData&) = delete;
    TemporaryData& operator=(const TemporaryData&) = delete;
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

/// A player going in and out of levels.
class Visitor {
public:
    explicit Visitor(GameSession& session) : _session(session), _hands(session) {}

    /// From the main screen into the level; whether it came into play.
    bool Enter(int level) {
        if (!AtMainScreen()) {
            return false;
        }
        return _session.EnterLevel(level);
    }

    /// Out of the level in play through its pause and quit popups; whether the main screen came back.
    bool Leave() {
        const IPopupsService& popups = Popups();
        // Each pass makes at most one move, chosen by what is open now, and the next frame looks
        // again. The quit confirmation is tested before the pause popup, so with both open the tap
        // goes to the confirmation. Pause is tapped only when there was no tutorial to answer.
        return Until([&] {
            if (popups.IsPopupOpened(PopupType::QuiteLevelConfirmationPopup)) {
                _hands.TapPopupButton(PopupType::QuiteLevelConfirmationPopup, "EndLevelButton");
            } else if (popups.IsPopupOpened(PopupType::PauseLevelPopup)) {
                _hands.TapPopupButton(PopupType::PauseLevelPopup, "ExitLevelButton");
            } else if (!_hands.AnswerTutorial()) {
                TapPause();
            }
            return _session.InGame() == nullptr && _session.FindScene("MainScreenScene") != nullptr;
        });
    }

    /// Waits for the main screen with no popup over it, closing what opens there.
    bool AtMainScreen() {
        const IPopupsService& popups = Popups();
        // A level still in play counts as not there yet, even if the main screen's scene already
        // exists. Popups that stay open after the tap, or open later, are met again on the next
        // pass.
        return Until([&] {
            if (_session.FindScene("MainScreenScene") == nullptr || _session.InGame() != nullptr) {
                return false;
            }
            for (const PopupType type : popups.GetAllActivePopups()) {
                _hands.TapPopupButton(type, "CloseButton");
            }
            return !popups.IsAnyPopupOpen();
        });
    }

private:
    IPopupsService& Popups() { return _session.Master().GetContainer().Resolve<IPopupsService>(); }

    // Calls `step` before each frame, so a condition that already holds costs no frame. The limit
    // is a number of frames, not wall time, so a slow machine gets as many tries as a fast one.
    template <class Step>
    bool Until(Step step) {
        for (int left = _session.FramesFor(STEP_LIMIT); left > 0; --left) {
            if (step()) {
                return true;
            }
            _session.Frame();
        }
        return false;
    }

    // Does nothing when the level, the pause button or a live control is missing; Leave comes back
    // to it on a later frame.
    void TapPause() {
        quill::Scene* inGame = _session.InGame();
        const InGameSettingsButton* pause =
            inGame != nullptr ? inGame->FindComponent<InGameSettingsButton>() : nullptr;
        quill::Button* button = pause != nullptr ? pause->GetNode().GetComponent<quill::Button>() : nullptr;
        const std::optional<Control> control =
            button != nullptr ? ControlOf(_session.Engine(), *button) : std::nullopt;
        if (control && control->live) {
            _session.PointerDown(control->screen);
            // The press and the release fall on different frames. This frame comes on top of those
            // Until counts.
            _session.Frame();
            _session.PointerUp(control->screen);
        }
    }

    GameSession& _session;
    CampaignHands _hands;
};

} // namespace

// Reads the VmRSS line, which Linux gives in kB: "VmRSS: 204800 kB" becomes 200.0.
double ResidentMb() {
    std::ifstream status{"/proc/self/status"};
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) {
            return std::stod(line.substr(line.find_first_of("0123456789"))) / KB_PER_MB;
        }
    }
    // Without that file or line each reading is 0, and a series of zeros is judged flat.
    return 0.0;
}

// Fits a least-squares line to the second half of the readings, with x as the position 0 to n - 1.
// For a second half of 100, 101, 102, 103 the means are 1.5 and 101.5, covariance and variance
// both sum to 5, so the slope is 1 MB per load, the noise 0 and the growth 3 MB. That is over the
// 1 MB floor, so the series is not flat.
MemoryTrend JudgeMemory(const std::vector<double>& rssMb) {
    MemoryTrend trend;
    trend.warmUp = rssMb.size() / 2;
    trend.allowedMb = MIN_ALLOWED_GROWTH_MB;
    const std::size_t count = rssMb.size() - trend.warmUp;
    // Seven readings are the fewest that get judged: 7 / 2 leaves out 3 and keeps 4. Six keep only
    // 3 and return here, as does an empty series, which also keeps the divisions below away from a
    // zero count or variance.
    if (count < MIN_JUDGED_READINGS) {
        return trend;
    }
    const auto n = static_cast<double>(count);
    const double meanX = (n - 1.0) / 2.0;
    const double meanY =
        std::accumulate(rssMb.begin() + static_cast<std::ptrdiff_t>(trend.warmUp), rssMb.end(), 0.0) / n;
    double covariance = 0.0;
    double variance = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        const double dx = static_cast<double>(i) - meanX;
        covariance += dx * (rssMb[trend.warmUp + i] - meanY);
        variance += dx * dx;
    }
    trend.slopeMbPerLoad = covariance / variance;
    double squares = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        const double fitted = meanY + trend.slopeMbPerLoad * (static_cast<double>(i) - meanX);
        squares += (rssMb[trend.warmUp + i] - fitted) * (rssMb[trend.warmUp + i] - fitted);
    }
    trend.noiseMb = std::sqrt(squares / n);
    // n readings lie n - 1 loads apart from first to last.
    trend.growthMb = trend.slopeMbPerLoad * (n - 1.0);
    trend.allowedMb = std::max(MIN_ALLOWED_GROWTH_MB, NOISE_FACTOR * trend.noiseMb);
    trend.flat = trend.growthMb <= trend.allowedMb;
    return trend;
}

LevelLoadsReport RunLevelLoads(const LevelLoadsSettings& settings,
                               const std::function<void(int load, int level, double rssMb)>& onLoad) {
    // Declared before the session, so it is destroyed after it, and the folder outlives the game
    // that uses it.
    const TemporaryData data;
    PreparedSave save;
    // The save stands at the last level of the range, so the earlier ones are already behind the
    // player and can be entered in turn.
    save.levelNumber = settings.lastLevel;
    save.now = quill::HeadlessSettings{}.calendarStart;
    WriteSave(data.Path(), save);
    LevelLoadsReport report;
    GameSession session{SessionSettings{settings.content, data.Path(), settings.seed, settings.frameMs},
                        settings.drawSize};
    if (!session.PassStartUp()) {
        report.failures.emplace_back("the start-up did not reach its first scene");
        return report;
    }
    Visitor visitor{session};
    const int span = settings.lastLevel - settings.firstLevel + 1;
    for (int load = 1; load <= settings.loads; ++load) {
        // Wraps around the range: with levels 1 to 45, load 45 plays level 45 and load 46 plays
        // level 1 again. The range must hold at least one level, since the span is a divisor.
        const int level = settings.firstLevel + (load - 1) % span;
        if (!visitor.Enter(level)) {
            report.failures.push_back(fmt::format("load {}: level {} did not come into play", load, level));
            break;
        }
        // Drawn before the reading, so that the memory drawing takes is part of it.
        if (settings.drawSize) {
            (void)session.Picture();
        }
        report.rssMb.push_back(ResidentMb());
        if (onLoad) {
            onLoad(load, level, report.rssMb.back());
        }
        if (!visitor.Leave()) {
            report.failures.push_back(
                fmt::format("load {}: level {} did not go back to the main screen", load, level));
            break;
        }
    }
    // Gathered after the loop, so errors from a load that broke it off are reported too.
    for (const std::string& error : session.Errors()) {
        report.failures.push_back("error: " + error);
    }
    report.trend = JudgeMemory(report.rssMb);
    if (!report.trend.flat) {
        report.failures.push_back(fmt::format(
            "memory grew {:.2f} MB over the last {} loads, more than the {:.2f} MB allowed",
            report.trend.growthMb, report.rssMb.size() - report.trend.warmUp, report.trend.allowedMb));
    }
    return report;
}

int RunLevelLoadsCommand(const LevelLoadsSettings& settings) {
    const LevelLoadsReport report = RunLevelLoads(settings, [](int load, int level, double rssMb) {
        fmt::print(
            "{}\n",
            JsonLine{}.Add("load", load).Add("level", level).Add("rssMb", static_cast<float>(rssMb)).Text());
        // Flushed per load, so a reader on a pipe sees progress as it happens and keeps the lines
        // if the run dies.
        std::fflush(stdout);
    });
    const MemoryTrend& trend = report.trend;
    fmt::print("{}\n",
               JsonLine{}
                   .Add("loads", static_cast<int>(report.rssMb.size()))
                   .Add("drawn", settings.drawSize ? 1 : 0)
                   .Add("firstRssMb", static_cast<float>(report.rssMb.empty() ? 0.0 : report.rssMb.front()))
                   .Add("lastRssMb", static_cast<float>(report.rssMb.empty() ? 0.0 : report.rssMb.back()))
                   .Add("warmUpLoads", static_cast<int>(trend.warmUp))
                   .Add("slopeKbPerLoad", static_cast<float>(trend.slopeMbPerLoad * KB_PER_MB))
                   .Add("growthMb", static_cast<float>(trend.growthMb))
                   .Add("noiseMb", static_cast<float>(trend.noiseMb))
                   .Add("allowedMb", static_cast<float>(trend.allowedMb))
                   .Add("flat", trend.flat ? 1 : 0)
                   .Text());
    std::fflush(stdout);
    for (const std::string& failure : report.failures) {
        fmt::print(stderr, "playtest: {}\n", failure);
    }
    return report.failures.empty() ? 0 : 1;
}

} // namespace quillmoor::playtest
