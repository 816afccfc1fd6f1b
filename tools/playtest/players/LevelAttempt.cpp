#include "players/LevelAttempt.h"

#include "engine/content/Record.h"
#include "engine/scene/Scene.h"
#include "ingame/board/cells/ICellsDataProvider.h"
#include "ingame/level/moves/IMovesCounter.h"
#include "ingame/level/moves/IUserMovesDataProvider.h"
#include "ingame/level/state/IInGameStateProvider.h"
#include "ingame/shooting/IUserShooterManager.h"
#include "master/shell/popups/IPopupsService.h"
#include "players/Aims.h"
#include "players/BoardInspector.h"
#include "players/Players.h"
#include "session/GameSession.h"

#include <fmt/format.h>

namespace quillmoor::playtest {

namespace {

/// The shooter reloads in a few tenths of a second once a move has ended; far longer is a hang.
constexpr quill::Microseconds READY_LIMIT = quill::Seconds(60);
/// A chain reaction, however long, ends well within this.
constexpr quill::Microseconds MOVE_LIMIT = quill::Seconds(120);
/// A released shot starts its move on the next frame or two.
constexpr quill::Microseconds SHOT_START_LIMIT = quill::Milliseconds{500};
/// A swap takes a tenth of a second.
constexpr quill::Microseconds SWAP_LIMIT = quill::Seconds(2);
/// The end-level party and the popups that follow the last move.
constexpr quill::Microseconds END_LIMIT = quill::Seconds(180);
/// Releases in a row that start no move before the attempt counts as hung.
constexpr int MAX_REFUSED_SHOTS = 5;
/// Moves before a level with moves to spare counts as hung.
constexpr int MAX_MOVES = 500;
/// Broken rules kept per attempt; the first ones tell the story.
constexpr std::size_t MAX_BROKEN_LINES = 20;

} // namespace

bool LevelAttempt::Ended() {
    quill::Scene* inGame = _session.InGame();
    if (inGame == nullptr) {
        return true;
    }
    const InGameStateType state = inGame->GetContainer().Resolve<IInGameStateProvider>().CurrentStateType();
    if (state == InGameStateType::WIN_PARTY ||
        _session.Master().GetContainer().Resolve<IPopupsService>().IsPopupOpened(PopupType::WinLevelPopup)) {
        _wonSeen = true;
    }
    return _wonSeen || state == InGameStateType::FINISHED;
}

template <class Predicate>
bool LevelAttempt::WaitFor(Predicate done, quill::Microseconds limit) {
    // Frames in which the game asks the interlude something are not the attempt's to wait through.
    for (int left = _session.FramesFor(limit);; _session.Frame()) {
        _asked = _interlude && _interlude();
        if (done()) {
            return true;
        }
        if (!_asked && left-- <= 0) {
            return false;
        }
    }
}

bool LevelAttempt::ReadyToShoot() {
    if (_asked) {
        return false;
    }
    quill::Container& inGame = _session.InGame()->GetContainer();
    const auto& shooter = inGame.Resolve<IUserShooterManager>();
    const auto& moves = inGame.Resolve<IUserMovesDataProvider>();
    return inGame.Resolve<IInGameStateProvider>().CurrentStateType() == InGameStateType::PLAYING &&
           shooter.IsReadyToShot() && shooter.PreShotBubble() != nullptr && !moves.IsDuringMove() &&
           !moves.IsDuringChainReaction();
}

void LevelAttempt::CheckBoard(int afterMove) {
    for (const std::string& line : BrokenInvariants(_session.InGame()->GetContainer())) {
        if (_outcome.broken.size() < MAX_BROKEN_LINES) {
            _outcome.broken.push_back(fmt::format("after move {}: {}", afterMove, line));
        }
    }
}

bool LevelAttempt::SwapBubbles() {
    quill::Container& inGame = _session.InGame()->GetContainer();
    const AimSampler sampler{inGame, _session.Master().GetContainer()};
    // The release must land on one of the shooter's own cells.
    const std::optional<glm::vec2> point = sampler.SwapPoint();
    if (!point) {
        return false;
    }
    const glm::vec2 screen = sampler.ScreenOf(*point);
    _session.PointerDown(screen);
    _session.Frame();
    _session.PointerUp(screen);
    _session.Frame();
    const auto& queue = inGame.Resolve<IUserShooterManager>();
    return WaitFor([&] { return !queue.IsDuringBubbleSwitching() && ReadyToShoot(); }, SWAP_LIMIT);
}

bool LevelAttempt::Shoot(const ShotPlan& plan) {
    quill::Container& inGame = _session.InGame()->GetContainer();
    const auto& shooter = inGame.Resolve<IUserShooterManager>();
    const auto& cells = inGame.Resolve<ICellsDataProvider>();
    const auto& counter = inGame.Resolve<IMovesCounter>();
    _session.PointerDown(plan.aim.screen);
    _session.Frame();
    _session.PointerMove(plan.aim.screen);
    _session.Frame();

    // The shot as the shooter will fire it: its own barrel direction from its loaded bubble's anchor.
    MoveTrace move;
    move.level = _level;
    const BubbleStateData* loaded = shooter.PreShotBubble();
    const PcType power = loaded != nullptr ? loaded->ActivePowerUp : PcType::NONE;
    move.power = quill::EnumName(power);
    move.cellSize = cells.CellSize();
    move.corner = inGame.Resolve<ICellsDataSetter>().GridLeftBottomCornerPosition();
    move.origin = shooter.PreShotBubblePosition();
    const glm::vec3 direction = shooter.ShootingDirection();
    move.direction = {direction.x, direction.y};
    const CalculateShotTargetResults result = inGame.Resolve<IShotCalculationService>().CalculateShotTargets(
        direction, glm::vec3{move.origin, 0.0f}, power);
    move.target = result.FixedTargetIndex;
    move.bounces = static_cast<int>(result.BouncePositions.size());
    move.validation = quill::EnumName(result.ValidationResults);
    move.before = BoardRows(cells);

    const int movesBefore = counter.MovesCount();
    _session.PointerUp(plan.aim.screen);
    _session.Frame();
    if (!WaitFor([&] { return counter.MovesCount() > movesBefore; }, SHOT_START_LIMIT)) {
        return false;
    }
    const auto& moves = inGame.Resolve<IUserMovesDataProvider>();
    if (!WaitFor([&] { return !moves.IsDuringMove(); }, MOVE_LIMIT)) {
        _outcome.hang = fmt::format("move {} did not end within {} s", _outcome.moves + 1,
                                    std::chrono::duration_cast<std::chrono::seconds>(MOVE_LIMIT).count());
        return true;
    }
    move.after = BoardRows(cells);
    if (_trace) {
        _trace(move);
    }
    return true;
}

std::string LevelAttempt::EndResult() {
    IPopupsService& popups = _session.Master().GetContainer().Resolve<IPopupsService>();
    const auto ended = [&] {
        Ended();
        return popups.IsPopupOpened(PopupType::WinLevelPopup) ||
               popups.IsPopupOpened(PopupType::LostLevelPopup);
    };
    if (!WaitFor(ended, END_LIMIT)) {
        _outcome.hang = fmt::format("the level ended ({}) but neither the win nor the lost popup opened",
                                    _wonSeen ? "won" : "lost");
        return "hung";
    }
    return _wonSeen ? "won" : "lost";
}

AttemptOutcome LevelAttempt::Play() {
    const std::int64_t start = _session.FrameCount();
    int refused = 0;
    CheckBoard(0);
    for (;;) {
        if (!WaitFor([this] { return Ended() || ReadyToShoot(); }, READY_LIMIT)) {
            _outcome.hang = fmt::format("the shooter was not ready within {} s after move {}",
                                        std::chrono::duration_cast<std::chrono::seconds>(READY_LIMIT).count(),
                                        _outcome.moves);
            break;
        }
        if (Ended()) {
            break;
        }
        if (_outcome.moves >= MAX_MOVES) {
            _outcome.hang = fmt::format("no end after {} moves", MAX_MOVES);
            break;
        }
        quill::Container& inGame = _session.InGame()->GetContainer();
        const AimSampler sampler{inGame, _session.Master().GetContainer()};
        std::vector<Aim> aims = sampler.ValidAims();
        if (aims.empty()) {
            // Bubbles stuck around the shooter can close off every landing: the shooter still fires, and
            // the shot that stops in its area loses the level.
            aims = sampler.LosingAims();
        }
        const std::optional<ShotPlan> plan = _player.Choose(aims, inGame);
        if (!plan) {
            _outcome.hang = fmt::format("no valid shot after move {}", _outcome.moves);
            break;
        }
        if (plan->swapFirst && !SwapBubbles()) {
            _outcome.hang = fmt::format("the swap before move {} did not finish", _outcome.moves + 1);
            break;
        }
        if (!Shoot(*plan)) {
            if (++refused >= MAX_REFUSED_SHOTS) {
                _outcome.hang = fmt::format("{} releases in a row started no move", MAX_REFUSED_SHOTS);
                break;
            }
            continue;
        }
        refused = 0;
        ++_outcome.moves;
        if (!_outcome.hang.empty()) {
            break;
        }
        if (!Ended() && !inGame.Resolve<IUserMovesDataProvider>().IsDuringChainReaction()) {
            CheckBoard(_outcome.moves);
        }
    }
    _outcome.result = _outcome.hang.empty() ? EndResult() : "hung";
    _outcome.frames = _session.FrameCount() - start;
    return _outcome;
}

} // namespace quillmoor::playtest
