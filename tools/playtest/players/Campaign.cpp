#include "players/Campaign.h"

#include "core/InputLockService.h"
#include "engine/content/Record.h"
#include "engine/scene/Scene.h"
#include "ingame/level/ILevelDataProvider.h"
#include "ingame/level/moves/IMovesCounter.h"
#include "ingame/level/moves/IUserMovesDataProvider.h"
#include "ingame/level/state/IInGameStateProvider.h"
#include "master/playerdata/userstate/InventoryUserState.h"
#include "master/playerdata/userstate/LifeUserState.h"
#include "master/playerdata/userstate/TutorialUserState.h"
#include "master/shell/popups/IPopupsService.h"
#include "players/LevelAttempt.h"
#include "players/Players.h"
#include "session/CampaignHands.h"
#include "session/EffectWatch.h"
#include "session/GameRest.h"
#include "session/GameSession.h"

#include <array>
#include <cmath>

#include <fmt/format.h>

namespace quillmoor::playtest {

namespace {

/// A level lost this often in a row counts as one the player cannot get past.
constexpr int MAX_LOSSES_IN_ROW = 30;
/// Beyond the time the game gives for the next life, a life that has not come back is a hang.
constexpr quill::Microseconds LIFE_WAIT_MARGIN = quill::Seconds(60);

/// The popups the campaign answers outside a level's play, first those whose answer comes first.
constexpr std::array<PopupType, 5> FLOW_POPUPS{PopupType::GdprPopup, PopupType::WinLevelPopup,
                                               PopupType::LostLevelPopup, PopupType::GiftPopup,
                                               PopupType::StartLevelPopup};

template <class T>
T* InGameService(GameSession& session) {
    quill::Scene* inGame = session.InGame();
    return inGame != nullptr && !inGame->IsUnloading() ? &inGame->GetContainer().Resolve<T>() : nullptr;
}

} // namespace

Campaign::Campaign(GameSession& session, std::optional<int> lastLevel, WonSink onWon)
    : _session(session), _lastLevel(lastLevel), _onWon(std::move(onWon)),
      _hands(std::make_unique<CampaignHands>(session)), _effects(std::make_unique<EffectWatch>(session)) {}

Campaign::~Campaign() = default;

bool Campaign::Idle() {
    if (!_effects->Hung()) {
        return false;
    }
    if (_report.hang.empty()) {
        _report.hang = _effects->DescribeHang();
    }
    return true;
}

void Campaign::Advance() {
    _session.Frame();
    _effects->Look();
    Idle();
}

bool Campaign::Stopped() const {
    return _finished || _report.outOfContent || !_report.hang.empty() || !_report.stuck.empty() ||
           !_report.broken.empty() || !_session.Errors().empty();
}

bool Campaign::AnswerBetweenShots() {
    _effects->Look();
    bool asking = _hands->AnswerTutorial();
    if (!asking) {
        // In play and between moves, a lock on the shooter (a popup opening or closing) turns a shot away.
        const IInGameStateProvider* state = InGameService<IInGameStateProvider>(_session);
        const IUserMovesDataProvider* moves = InGameService<IUserMovesDataProvider>(_session);
        asking =
            state != nullptr && state->CurrentStateType() == InGameStateType::PLAYING &&
            !moves->IsDuringMove() && !moves->IsDuringChainReaction() &&
            _session.Master().GetContainer().Resolve<IInputLockService>().IsTagLocked(InputLockTag::SHOOTER);
    }
    // Once nothing has come of the answers for a minute, the attempt is left to run into its own limits.
    return asking && !Idle();
}

void Campaign::PlayLevel() {
    const LevelData* level = InGameService<ILevelDataProvider>(_session)->CurrentLevelData();
    const int number = level != nullptr ? level->levelNumber : 0;
    if (number != _level) {
        _level = number;
        _attempts = 0;
        _lossesInRow = 0;
    }
    ++_attempts;
    GreedyPlayer player;
    LevelAttempt attempt{_session, player, number, {}, [this] { return AnswerBetweenShots(); }};
    const AttemptOutcome outcome = attempt.Play();
    _report.broken = outcome.broken;
    if (!_report.hang.empty()) {
        return;
    }
    if (outcome.result == "hung") {
        _report.hang = fmt::format("level {}, attempt {}: {}; {}", number, _attempts, outcome.hang,
                                   DescribeGame(_session));
        return;
    }
    _effects->Note();
    if (outcome.result == "won") {
        const CampaignLevelWon won{number, _attempts};
        _report.won.push_back(won);
        if (_onWon) {
            _onWon(won);
        }
        _attempts = 0;
        _lossesInRow = 0;
        _limitReached = _lastLevel && number >= *_lastLevel;
    } else if (++_lossesInRow >= MAX_LOSSES_IN_ROW) {
        _report.stuck = fmt::format("level {} was lost {} times in a row", number, _lossesInRow);
    }
}

void Campaign::WaitForLife() {
    const LifeUserState& life = _session.Master().GetContainer().Resolve<LifeUserState>();
    const int limit = _session.FramesFor(
        std::chrono::duration_cast<quill::Microseconds>(life.GetTimeUntilNextLife()) + LIFE_WAIT_MARGIN);
    // Nothing is owed to a player who only waits, so the hang clock stands still; the main screen at rest
    // costs little a frame.
    if (!_session.RunUntil([&life] { return life.GetCurrentUserLifeGamesCount() > 0; }, limit)) {
        _report.hang = fmt::format(
            "no life came back within {} s; {}",
            std::chrono::duration_cast<std::chrono::seconds>(life.GetTimeUntilNextLife() + LIFE_WAIT_MARGIN)
                .count(),
            DescribeGame(_session));
    }
    _effects->Note();
}

bool Campaign::AnswerStartPopup() {
    if (_hands->AnswerPopup(PopupType::StartLevelPopup)) {
        return true;
    }
    if (_session.Master().GetContainer().Resolve<LifeUserState>().GetCurrentUserLifeGamesCount() > 0) {
        return false;
    }
    // Without a life the popup offers a refill in place of its play button. A level's own start popup is
    // left for the main screen, where a wait costs less; there the popup waits for the life itself.
    if (_session.InGame() != nullptr) {
        return _hands->TapPopupButton(PopupType::StartLevelPopup, "CloseButton");
    }
    WaitForLife();
    return true;
}

void Campaign::Step() {
    quill::Container& master = _session.Master().GetContainer();
    const IPopupsService& popups = master.Resolve<IPopupsService>();
    const bool mainScreen = _session.FindScene("MainScreenScene") != nullptr;
    if (popups.IsPopupOpened(PopupType::OutOfContentPopup)) {
        _report.outOfContent = true;
        return;
    }
    if (_limitReached && mainScreen && popups.IsPopupOpened(PopupType::StartLevelPopup)) {
        // The map has moved on to the next level: the save stands where the next run would go on.
        _finished = true;
        return;
    }
    if (_hands->AnswerTutorial()) {
        Advance();
        return;
    }
    for (const PopupType type : FLOW_POPUPS) {
        if (!popups.IsPopupOpened(type)) {
            continue;
        }
        if (type == PopupType::StartLevelPopup ? AnswerStartPopup() : _hands->AnswerPopup(type)) {
            return;
        }
    }
    if (popups.IsAnyPopupOpen()) {
        // One the campaign never opens on purpose; its close button answers it.
        for (const PopupType type : popups.GetAllActivePopups()) {
            if (_hands->AnswerPopup(type)) {
                return;
            }
        }
        Advance();
        return;
    }
    const IInGameStateProvider* state = InGameService<IInGameStateProvider>(_session);
    const IMovesCounter* moves = InGameService<IMovesCounter>(_session);
    if (state != nullptr && state->CurrentStateType() == InGameStateType::PLAYING &&
        moves->MovesCount() == 0) {
        PlayLevel();
        return;
    }
    if (mainScreen && _session.InGame() == nullptr && _hands->TapStartLevel()) {
        return;
    }
    Advance();
}

CampaignReport Campaign::Run() {
    const std::int64_t start = _session.FrameCount();
    _effects->Note();
    _effects->Look();
    while (!Stopped()) {
        Step();
    }
    quill::Container& master = _session.Master().GetContainer();
    for (const TutorialType tutorial : master.Resolve<TutorialUserState>().FinishedTutorials) {
        _report.finishedTutorials.emplace_back(quill::EnumName(tutorial));
    }
    _report.coins = std::llround(master.Resolve<InventoryUserState>().GetAmount(SkuType::COIN));
    _report.tutorialsMet = _hands->TutorialsMet();
    _report.popupsAnswered = _hands->PopupsAnswered();
    _report.frames = _session.FrameCount() - start;
    return _report;
}

} // namespace quillmoor::playtest
