#include "players/Monkey.h"

#include "engine/content/Record.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "ingame/level/state/IInGameStateProvider.h"
#include "ingame/shooting/IUserShooterManager.h"
#include "master/shell/popups/IPopupsService.h"
#include "players/Aims.h"
#include "session/EffectWatch.h"
#include "session/GameRest.h"
#include "session/GameSession.h"

#include <algorithm>
#include <array>

namespace quillmoor::playtest {

namespace {

/// Without input for this long, with nothing opening, loading or moving, no lock should be held: it
/// outlasts either half of the cloud transition and a move's chain reaction coming to rest.
constexpr quill::Microseconds REST_SPAN = quill::Seconds(5);
/// Game time left at the end for the game to come to rest before its locks are checked.
constexpr quill::Microseconds SETTLE_LIMIT = quill::Seconds(20);
/// Rush taps come this soon after a popup opens or a scene changes.
constexpr int RUSH_DELAY_MAX_MS = 300;
/// One popup open or scene change in this many is followed by a rush tap.
constexpr int RUSH_ONE_IN = 3;
/// Levels of the first episode a prepared save may stand at.
constexpr int EPISODE_LEVELS = 9;
/// One seed in this many starts as a new player on an empty data folder.
constexpr int NEW_PLAYER_ONE_IN = 4;

/// The monkey's moves and how often it makes each, out of their sum; shots only while a shot is open.
enum class Action { TapLive, TapAnywhere, DoubleTap, Drag, Hold, Wait, Shot };
constexpr std::array<std::pair<Action, int>, 7> ACTION_WEIGHTS{{{Action::TapLive, 50},
                                                                {Action::TapAnywhere, 10},
                                                                {Action::DoubleTap, 6},
                                                                {Action::Drag, 6},
                                                                {Action::Hold, 4},
                                                                {Action::Wait, 8},
                                                                {Action::Shot, 45}}};

} // namespace

std::optional<PreparedSave> MonkeyStartingSave(std::uint64_t seed,
                                               std::chrono::system_clock::time_point now) {
    std::mt19937_64 random{seed};
    const auto oneIn = [&random](int n) { return std::uniform_int_distribution<int>{0, n - 1}(random) == 0; };
    if (oneIn(NEW_PLAYER_ONE_IN)) {
        return std::nullopt;
    }
    PreparedSave save;
    save.now = now;
    save.levelNumber = std::uniform_int_distribution<int>{1, EPISODE_LEVELS}(random);
    save.allTutorialsFinished = !oneIn(2);
    constexpr std::array<float, 4> COIN_AMOUNTS{0.0f, 40.0f, 900.0f, 25000.0f};
    save.inventory[SkuType::COIN] = COIN_AMOUNTS[std::uniform_int_distribution<std::size_t>{0, 3}(random)];
    if (!oneIn(2)) {
        for (const SkuType boost : {SkuType::FILL_POWER_UP_BOOST, SkuType::LINE_BOOST, SkuType::COLUMN_BOOST,
                                    SkuType::REMOVE_ONE_CELL_BOOST}) {
            save.inventory[boost] = static_cast<float>(std::uniform_int_distribution<int>{0, 3}(random));
        }
    }
    if (!oneIn(2)) {
        // Down to no lives at all, or part of one on its way.
        save.lives = std::uniform_real_distribution<float>{0.0f, 5.0f}(random);
    }
    return save;
}

/// Counts a button's clicks as effects for as long as both live.
struct Monkey::ClickWatch {
    quill::ComponentRef<quill::Button> button;
    quill::Subscription subscription;
};

Monkey::Monkey(GameSession& session, std::uint64_t seed)
    : _session(session), _random(seed ^ 0x6D6F6E6B6579ULL),
      _effects(std::make_unique<EffectWatch>(session, [this] { _restFrames = 0; })) {
    IPopupsService& popups = _session.Master().GetContainer().Resolve<IPopupsService>();
    _popupOpened = popups.OnPopupOpen().connect([this](PopupType type) {
        _popupsSeen.insert(quill::EnumName(type));
        MaybeRush();
    });
    for (const PopupType type : popups.GetAllActivePopups()) {
        _popupsSeen.insert(quill::EnumName(type));
    }
}

Monkey::~Monkey() = default;

void Monkey::MaybeRush() {
    if (!_rushAt && std::uniform_int_distribution<int>{0, RUSH_ONE_IN - 1}(_random) == 0) {
        const int delay = std::uniform_int_distribution<int>{0, RUSH_DELAY_MAX_MS}(_random);
        _rushAt = _session.FrameCount() + _session.FramesFor(quill::Milliseconds{delay});
    }
}

bool Monkey::Stopped() const {
    return !_report.hang.empty() || !_session.Errors().empty() || !_report.heldLocks.empty();
}

void Monkey::WatchFrame() {
    if (_effects->Look()) {
        MaybeRush();
    }

    _restFrames = IsAtRest(_session) ? _restFrames + 1 : 0;
    const int restNeeded = _session.FramesFor(REST_SPAN);
    if (_restFrames == restNeeded && _session.FrameCount() - _lastInputFrame >= restNeeded) {
        CheckLocks();
    }
    if (!_settling && _report.hang.empty() && _effects->Hung()) {
        _report.hang = _effects->DescribeHang();
        // A hang at rest is often a lock left behind; say so.
        if (_restFrames > 0) {
            CheckLocks();
        }
    }
}

void Monkey::Advance() {
    _session.Frame();
    WatchFrame();
}

void Monkey::AdvanceFor(quill::Microseconds span) {
    const int frames = _session.FramesFor(span);
    for (int frame = 0; frame < frames && !Stopped(); ++frame) {
        Advance();
    }
}

void Monkey::CheckLocks() {
    ++_report.lockChecks;
    _report.heldLocks = LockedTags(_session);
    if (!_report.heldLocks.empty()) {
        _report.heldLocksWhere = DescribeGame(_session);
    }
}

std::vector<Control> Monkey::Controls() {
    std::erase_if(_clickWatches, [](const std::unique_ptr<ClickWatch>& watch) { return !watch->button; });
    std::vector<Control> controls = FindControls(_session.Engine());
    for (const Control& control : controls) {
        quill::Button* button = control.button.Get();
        const bool watched =
            std::any_of(_clickWatches.begin(), _clickWatches.end(),
                        [button](const auto& watch) { return watch->button.Get() == button; });
        if (!watched) {
            auto watch = std::make_unique<ClickWatch>();
            watch->button = control.button;
            watch->subscription = button->OnClick.connect([this] { _effects->Note(); });
            _clickWatches.push_back(std::move(watch));
        }
    }
    return controls;
}

quill::Microseconds Monkey::Between(int minMs, int maxMs) {
    return quill::Milliseconds{std::uniform_int_distribution<int>{minMs, maxMs}(_random)};
}

glm::vec2 Monkey::AnyPoint() {
    const glm::ivec4 viewport = _session.Engine().GetScreen().Viewport();
    return {std::uniform_real_distribution<float>{0.0f, static_cast<float>(viewport.z)}(_random),
            std::uniform_real_distribution<float>{0.0f, static_cast<float>(viewport.w)}(_random)};
}

std::optional<glm::vec2> Monkey::ButtonPoint(bool liveOnly) {
    // Where a lesson's hand points is the one live control while it is shown, though it is no button.
    if (const std::optional<glm::vec2> hand = TutorialHandPoint(_session.Engine())) {
        return hand;
    }
    std::vector<Control> controls = Controls();
    if (liveOnly) {
        std::erase_if(controls, [](const Control& control) { return !control.live; });
    }
    if (controls.empty()) {
        return std::nullopt;
    }
    return controls[std::uniform_int_distribution<std::size_t>{0, controls.size() - 1}(_random)].screen;
}

void Monkey::Press(quill::InputEventType type, glm::vec2 screen) {
    switch (type) {
    case quill::InputEventType::PointerDown:
        _session.PointerDown(screen);
        break;
    case quill::InputEventType::PointerMove:
        _session.PointerMove(screen);
        break;
    default:
        _session.PointerUp(screen);
        break;
    }
    _lastInputFrame = _session.FrameCount();
}

void Monkey::TapAt(glm::vec2 screen) {
    Press(quill::InputEventType::PointerDown, screen);
    Advance();
    Press(quill::InputEventType::PointerUp, screen);
    Advance();
}

void Monkey::Drag(glm::vec2 from, glm::vec2 to, int steps) {
    Press(quill::InputEventType::PointerDown, from);
    Advance();
    for (int step = 1; step <= steps; ++step) {
        Press(quill::InputEventType::PointerMove, from + (to - from) * (static_cast<float>(step) / steps));
        Advance();
    }
    Press(quill::InputEventType::PointerUp, to);
    Advance();
}

bool Monkey::ShotOpen() {
    quill::Scene* inGame = _session.InGame();
    if (inGame == nullptr || inGame->IsUnloading()) {
        return false;
    }
    quill::Container& container = inGame->GetContainer();
    const auto& shooter = container.Resolve<IUserShooterManager>();
    return container.Resolve<IInGameStateProvider>().CurrentStateType() == InGameStateType::PLAYING &&
           shooter.IsReadyToShot() && shooter.PreShotBubble() != nullptr;
}

void Monkey::Shoot() {
    const AimSampler sampler{_session.InGame()->GetContainer(), _session.Master().GetContainer()};
    std::vector<Aim> aims = sampler.ValidAims();
    if (aims.empty()) {
        aims = sampler.LosingAims();
    }
    if (aims.empty()) {
        TapAt(AnyPoint());
        ++_report.taps;
        return;
    }
    const Aim& aim = aims[std::uniform_int_distribution<std::size_t>{0, aims.size() - 1}(_random)];
    // The finger lands somewhere on the way and slides to the aim, as a player corrects a shot.
    const glm::vec2 from = glm::mix(AnyPoint(), aim.screen, 0.7f);
    Drag(from, aim.screen, std::uniform_int_distribution<int>{1, 12}(_random));
    ++_report.shots;
}

void Monkey::Act() {
    if (_rushAt && _session.FrameCount() >= *_rushAt) {
        _rushAt.reset();
        if (const std::optional<glm::vec2> point = ButtonPoint(false)) {
            TapAt(*point);
            ++_report.rushTaps;
            return;
        }
    }
    const bool shotOpen = ShotOpen();
    std::vector<int> weights;
    for (const auto& [action, weight] : ACTION_WEIGHTS) {
        weights.push_back(action == Action::Shot && !shotOpen ? 0 : weight);
    }
    const auto action =
        ACTION_WEIGHTS[std::discrete_distribution<std::size_t>{weights.begin(), weights.end()}(_random)]
            .first;
    switch (action) {
    case Action::TapLive:
        TapAt(ButtonPoint(true).value_or(AnyPoint()));
        ++_report.taps;
        break;
    case Action::TapAnywhere:
        TapAt(AnyPoint());
        ++_report.taps;
        break;
    case Action::DoubleTap: {
        const glm::vec2 point = ButtonPoint(true).value_or(AnyPoint());
        TapAt(point);
        AdvanceFor(Between(0, 80));
        TapAt(point);
        ++_report.doubleTaps;
        break;
    }
    case Action::Drag:
        Drag(AnyPoint(), AnyPoint(), std::uniform_int_distribution<int>{1, 30}(_random));
        ++_report.drags;
        break;
    case Action::Hold: {
        const glm::vec2 point = ButtonPoint(true).value_or(AnyPoint());
        Press(quill::InputEventType::PointerDown, point);
        AdvanceFor(Between(300, 2500));
        Press(quill::InputEventType::PointerUp, point);
        Advance();
        ++_report.holds;
        break;
    }
    case Action::Wait: {
        // A rush that falls due cuts the wait short.
        const int frames = _session.FramesFor(Between(500, 6000));
        for (int frame = 0; frame < frames && !Stopped() && !(_rushAt && _session.FrameCount() >= *_rushAt);
             ++frame) {
            Advance();
        }
        ++_report.waits;
        break;
    }
    case Action::Shot:
        Shoot();
        break;
    }
    AdvanceFor(Between(20, 400));
}

MonkeyReport Monkey::Run(quill::Microseconds span) {
    const std::int64_t start = _session.FrameCount();
    const std::int64_t end = start + _session.FramesFor(span);
    _effects->Note();
    WatchFrame();
    while (_session.FrameCount() < end && !Stopped()) {
        Act();
    }
    // Hands off: whatever the last moves started finishes, and a rest, if the game reaches one, shows
    // whether a lock was left behind.
    _settling = true;
    const int settleFrames = _session.FramesFor(SETTLE_LIMIT);
    const int checksBefore = _report.lockChecks;
    for (int frame = 0; frame < settleFrames && !Stopped() && _report.lockChecks == checksBefore; ++frame) {
        Advance();
    }
    _report.frames = _session.FrameCount() - start;
    _report.popupsSeen.assign(_popupsSeen.begin(), _popupsSeen.end());
    return _report;
}

} // namespace quillmoor::playtest
