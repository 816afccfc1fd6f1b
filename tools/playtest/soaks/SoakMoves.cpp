/*
 * Plays levels with random shots through a GameSession and checks the board, the move counters and
 * the error lines after each move. SoakPlay plays one level; PlaySoakLevel gives it a session of
 * its own, while PlayMovesLane plays a chain of chunks, each with several levels in one session.
 * RunMovesSoak runs one thread per lane, and each thread starts child processes and reads their
 * logs. The log is the link between the two sides: a "start" line before each level and an "end"
 * line after it show the parent how far a child came, so it can start the next one behind a level
 * that stopped it. A chunk follows from the settings, the lane and its number alone, which is what
 * makes a failure repeatable.
 */
#include "soaks/SoakMoves.h"

#include "engine/content/DataValue.h"
#include "engine/scene/Scene.h"
#include "ingame/board/cells/ICellsDataProvider.h"
#include "ingame/level/ILevelDataProvider.h"
#include "ingame/level/moves/IMovesCounter.h"
#include "ingame/level/moves/IUserMovesDataProvider.h"
#include "ingame/level/state/IInGameStateProvider.h"
#include "ingame/shooting/IUserShooterManager.h"
#include "master/shell/popups/IPopupsService.h"
#include "master/shell/scenes/ISceneSetupData.h"
#include "master/shell/scenes/IScenesLoadManager.h"
#include "players/Aims.h"
#include "players/BoardInspector.h"
#include "session/CampaignHands.h"
#include "session/ChildProcess.h"
#include "session/GameSession.h"
#include "session/JsonLines.h"
#include "session/SaveWriter.h"
#include "soaks/SoakLevels.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <random>
#include <sstream>
#include <thread>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quillmoor::playtest {

namespace {

/// The shooter reloads in a few tenths of a second once a move has ended.
constexpr quill::Microseconds READY_LIMIT = quill::Seconds(60);
/// A chain reaction, however long, ends well within this.
constexpr quill::Microseconds MOVE_LIMIT = quill::Seconds(120);
// A release that has not raised the moves counter within this time counts as refused.
constexpr quill::Microseconds SHOT_START_LIMIT = quill::Milliseconds{500};
constexpr quill::Microseconds SWAP_LIMIT = quill::Seconds(2);
/// The end-level party and the popup that follows the last move.
constexpr quill::Microseconds END_LIMIT = quill::Seconds(180);
// Counted in a row; a shot that starts a move sets the count back to 0.
constexpr int MAX_REFUSED_SHOTS = 5;
/// A level with infinite moves that a random player cannot finish is left after this many.
constexpr int MAX_MOVES = 300;
/// Random cells tried before the player falls back on the full fan of aims.
constexpr int RANDOM_AIM_TRIES = 16;
/// How far from a cell's centre a random aim may point, in cells.
constexpr float AIM_JITTER_CELLS = 0.4f;
constexpr double SWAP_CHANCE = 0.1;
/// Failure lines kept per level; the first ones tell the story.
constexpr std::size_t MAX_FAILURE_LINES = 20;
// Random levels are numbered within this range too, and the saves of the lanes stand at this
// number.
constexpr int SHIPPED_LEVELS = 45;
/// A random level takes the place of one of these shipped numbers; level 1 keeps its drag lesson.
constexpr int FIRST_RANDOM_SLOT = 2;
/// Going back to the main screen between levels plays both halves of the cloud transition.
constexpr quill::Microseconds LEVEL_SWITCH_LIMIT = quill::Seconds(30);

/// A child that writes nothing for this long has hung.
constexpr auto CHILD_SILENCE_LIMIT = std::chrono::seconds{300};
// How often a lane's thread looks whether its child has ended or its log has grown.
constexpr auto POLL_STEP = std::chrono::milliseconds{200};
/// A lane whose children keep crashing stops after this many.
constexpr int MAX_CRASHES_PER_LANE = 20;

// Spreads a number's bits so that neighbouring inputs, such as chunk 4 and chunk 5, give unrelated
// seeds. The same input gives the same result, and the unsigned arithmetic wraps on overflow by
// definition.
std::uint64_t SplitMix(std::uint64_t value) {
    value += 0x9E3779B97F4A7C15ULL;
    value = (value ^ (value >> 30U)) * 0xBF58476D1CE4E5B9ULL;
    value = (value ^ (value >> 27U)) * 0x94D049BB133111EBULL;
    // Kept within 53 bits, so that any reader of the JSON lines gets it back exactly.
    return (value ^ (value >> 31U)) & ((std::uint64_t{1} << 53U) - 1U);
}

/// Plays one level that a session has in play, and checks it after every move.
class SoakPlay {
public:
    // Errors the session already holds are counted as seen, so a level is not blamed for those of
    // the levels played before it in the same session.
    SoakPlay(GameSession& session, std::uint64_t seed)
        : _session(session), _hands(session), _random(seed), _errorsSeen(session.Errors().size()) {}

    // Plays until the level ends, a check fails, something hangs or the move cap is reached, and
    // returns an outcome whose result is set: "won", "lost", "capped" or "failed".
    SoakLevelOutcome Play();

private:
    // Runs frames until `done` holds or the limit is used up. The condition is tested before the
    // first frame, so one that already holds costs no time: a limit of 3 frames means at most 3
    // frames and 4 tests. Frames in which AnswerTutorial returns true are not charged to the
    // limit.
    template <class Predicate>
    bool WaitFor(Predicate done, quill::Microseconds limit) {
        for (int left = _session.FramesFor(limit);; _session.Frame()) {
            _asked = _hands.AnswerTutorial();
            if (done()) {
                return true;
            }
            if (!_asked && left-- <= 0) {
                return false;
            }
        }
    }
    // Needs a level scene: the pointer is used without a check, so callers look at Ended() first
    // when the scene may have gone.
    quill::Container& InGame() { return _session.InGame()->GetContainer(); }
    bool Ended();
    bool ReadyToShoot();
    // Lines past MAX_FAILURE_LINES are dropped, but the list is then not empty, so the level still
    // counts as failed.
    void Fail(const std::string& line) {
        if (_outcome.failures.size() < MAX_FAILURE_LINES) {
            _outcome.failures.push_back(fmt::format("after move {}: {}", _outcome.moves, line));
        }
    }
    void CheckAtRest();
    void CheckErrors();
    std::optional<Aim> ChooseAim();
    bool Swap();
    /// False when the game did not take the release as a move.
    bool Shoot(const Aim& aim);
    void WaitForEnd();

    GameSession& _session;
    CampaignHands _hands;
    std::mt19937_64 _random;
    SoakLevelOutcome _outcome;
    // The answer of AnswerTutorial for the current frame, set by WaitFor. ReadyToShoot reads it,
    // so it means something only inside or right after a wait.
    bool _asked = false;
    // Once true it stays true, so a win is still known after the state or the popup that showed it
    // has changed.
    bool _wonSeen = false;
    // Index of the first error line of the session that has not been reported yet.
    std::size_t _errorsSeen;
};

// Besides answering, this records a win in _wonSeen, so it must be called while the winning state
// or popup can be seen. A level scene that is gone counts as ended, and _wonSeen then keeps its
// value.
bool SoakPlay::Ended() {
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

// All of it must hold at once: the level in its playing state, a loaded bubble, and neither a move
// nor a chain reaction under way. A frame in which the tutorial was being answered is never ready,
// so a shot does not mix with that input.
bool SoakPlay::ReadyToShoot() {
    if (_asked) {
        return false;
    }
    quill::Container& inGame = InGame();
    const auto& shooter = inGame.Resolve<IUserShooterManager>();
    const auto& moves = inGame.Resolve<IUserMovesDataProvider>();
    return inGame.Resolve<IInGameStateProvider>().CurrentStateType() == InGameStateType::PLAYING &&
           shooter.IsReadyToShot() && shooter.PreShotBubble() != nullptr && !moves.IsDuringMove() &&
           !moves.IsDuringChainReaction();
}

// Compares the game's own counters with the moves this player made. With a budget of 20 and 7
// moves made, 13 must remain. At 20 moves expected is 0, and that is a fault: Play calls this only
// when the level has not ended, so the shooter would be open for a 21st shot.
void SoakPlay::CheckAtRest() {
    for (const std::string& line : BrokenInvariants(InGame())) {
        Fail(line);
    }
    const auto& counter = InGame().Resolve<IMovesCounter>();
    if (counter.MovesCount() != _outcome.moves) {
        Fail(fmt::format("the moves counter says {} moves", counter.MovesCount()));
    }
    // Levels with infinite moves have no budget to compare with.
    const LevelData* level = InGame().Resolve<ILevelDataProvider>().CurrentLevelData();
    if (!counter.HasInfinityMoves() && level != nullptr) {
        const int expected = level->mission.movesCount - _outcome.moves;
        if (counter.RemainingMovesCount() != expected) {
            Fail(fmt::format("{} moves remain, not {}", counter.RemainingMovesCount(), expected));
        }
        if (expected <= 0) {
            Fail("the shooter is loaded for a move beyond the level's budget");
        }
    }
}

// Reports each new error line once. _errorsSeen moves on even when Fail drops the line, so a later
// call does not go over it again.
void SoakPlay::CheckErrors() {
    const std::vector<std::string>& errors = _session.Errors();
    for (; _errorsSeen < errors.size(); ++_errorsSeen) {
        Fail("error: " + errors[_errorsSeen]);
    }
}

// Tries aims in three stages: random points near random cells, then one of all the valid aims,
// then one that loses the level. An empty result means that none of them exists, which Play
// reports as a hang.
std::optional<Aim> SoakPlay::ChooseAim() {
    quill::Container& inGame = InGame();
    const AimSampler sampler{inGame, _session.Master().GetContainer()};
    const auto& cells = inGame.Resolve<ICellsDataProvider>();
    // Empty cells are targets too; only cells out of the board or assigned to the power character
    // are left out.
    const std::vector<InGameCellStateBase*> targets = cells.GetCells(
        [](const InGameCellStateBase& cell) { return !cell.IsOutOfBoard && !cell.IsAssignedToPc; });
    if (!targets.empty()) {
        std::uniform_int_distribution<std::size_t> pick{0, targets.size() - 1};
        std::uniform_real_distribution<float> jitter{-AIM_JITTER_CELLS, AIM_JITTER_CELLS};
        for (int attempt = 0; attempt < RANDOM_AIM_TRIES; ++attempt) {
            const glm::vec2 centre = cells.BoardIndexToPosition(targets[pick(_random)]->Index);
            // The shift is drawn for each axis on its own, up to 0.4 of the cell size either way,
            // so that shots at one cell still differ in angle.
            const glm::vec2 point = centre + glm::vec2{jitter(_random), jitter(_random)} * cells.CellSize();
            std::optional<Aim> aim = sampler.AimAt(point);
            if (aim && aim->result.ValidationResults == ShotValidationResults::VALID) {
                return aim;
            }
        }
    }
    std::vector<Aim> aims = sampler.ValidAims();
    if (aims.empty()) {
        // Bubbles stuck around the shooter can close off every landing: the shot that stops in its
        // area loses the level.
        aims = sampler.LosingAims();
    }
    if (aims.empty()) {
        return std::nullopt;
    }
    return aims[std::uniform_int_distribution<std::size_t>{0, aims.size() - 1}(_random)];
}

// True also when there is no point to swap at, in which case the turn goes on with the bubble
// already loaded. False only when the swap did not settle within SWAP_LIMIT.
bool SoakPlay::Swap() {
    quill::Container& inGame = InGame();
    const std::optional<glm::vec2> point = AimSampler{inGame, _session.Master().GetContainer()}.SwapPoint();
    if (!point) {
        return true;
    }
    const glm::vec2 screen = AimSampler{inGame, _session.Master().GetContainer()}.ScreenOf(*point);
    // A frame runs after the press and after the release, so the two reach the game in separate
    // frames.
    _session.PointerDown(screen);
    _session.Frame();
    _session.PointerUp(screen);
    _session.Frame();
    const auto& shooter = inGame.Resolve<IUserShooterManager>();
    // The end of the level also stops the wait, as the shooter would then not become ready again;
    // the caller looks at Ended() afterwards.
    return WaitFor([&] { return Ended() || (!shooter.IsDuringBubbleSwitching() && ReadyToShoot()); },
                   SWAP_LIMIT);
}

// Whether the shot was taken is read from the moves counter, so its value must be noted before the
// release. The aim is already the final point, yet the press, the move and the release each get a
// frame, as in a real drag.
bool SoakPlay::Shoot(const Aim& aim) {
    quill::Container& inGame = InGame();
    const auto& counter = inGame.Resolve<IMovesCounter>();
    const int movesBefore = counter.MovesCount();
    _session.PointerDown(aim.screen);
    _session.Frame();
    _session.PointerMove(aim.screen);
    _session.Frame();
    _session.PointerUp(aim.screen);
    _session.Frame();
    return WaitFor([&] { return counter.MovesCount() > movesBefore; }, SHOT_START_LIMIT);
}

// Call this once the level has ended. Waiting for a popup lets the end-level party play out, so a
// game stuck in it is reported as hung.
void SoakPlay::WaitForEnd() {
    IPopupsService& popups = _session.Master().GetContainer().Resolve<IPopupsService>();
    const auto ended = [&] {
        // Called for its side effect: a win that shows up only during this wait still sets
        // _wonSeen, which decides the result below.
        Ended();
        return popups.IsPopupOpened(PopupType::WinLevelPopup) ||
               popups.IsPopupOpened(PopupType::LostLevelPopup);
    };
    if (!WaitFor(ended, END_LIMIT)) {
        Fail(fmt::format("hung: the level ended ({}) but neither the win nor the lost popup opened",
                         _wonSeen ? "won" : "lost"));
        return;
    }
    _outcome.result = _wonSeen ? "won" : "lost";
}

SoakLevelOutcome SoakPlay::Play() {
    const std::int64_t start = _session.FrameCount();
    // Releases in a row that started no move.
    int refused = 0;
    // The move count at the last board check, so that a refused shot does not lead to a second
    // check of the same board.
    int checkedMoves = 0;
    bool hung = false;
    for (;;) {
        if (!WaitFor([this] { return Ended() || ReadyToShoot(); }, READY_LIMIT)) {
            Fail(fmt::format("hung: the shooter was not ready within {} s",
                             std::chrono::duration_cast<std::chrono::seconds>(READY_LIMIT).count()));
            hung = true;
            break;
        }
        // Comes before the look at Ended(), so that an error raised by the last move or by a swap
        // counts even if the level is over.
        CheckErrors();
        if (Ended() || !_outcome.failures.empty()) {
            break;
        }
        // A level may start with holes that its first chain reaction fills; every move must end at rest.
        if (_outcome.moves > checkedMoves) {
            CheckAtRest();
            checkedMoves = _outcome.moves;
        }
        // Play on a broken board only repeats the first fault.
        if (!_outcome.failures.empty()) {
            break;
        }
        if (_outcome.moves >= MAX_MOVES) {
            // Not a failure: the level is left unfinished, and the set result keeps the code after
            // the loop from waiting for a popup.
            _outcome.result = "capped";
            break;
        }
        const auto& shooter = InGame().Resolve<IUserShooterManager>();
        const BubbleStateData* loaded = shooter.PreShotBubble();
        const BubbleStateData* next = shooter.NextShotBubble();
        // A swap is tried only with two different bubbles, neither of them a power-up. The random
        // number is drawn last, so turns without a possible swap use none.
        if (next != nullptr && next != loaded && loaded->ActivePowerUp == PcType::NONE &&
            next->ActivePowerUp == PcType::NONE && std::bernoulli_distribution{SWAP_CHANCE}(_random)) {
            if (!Swap()) {
                Fail("hung: the swap did not finish");
                hung = true;
                break;
            }
            if (Ended()) {
                break;
            }
        }
        const std::optional<Aim> aim = ChooseAim();
        if (!aim) {
            Fail("hung: no shot can be fired");
            hung = true;
            break;
        }
        // A refused release goes back to the wait for a ready shooter and picks a new aim. The
        // fifth in a row fails the level.
        if (!Shoot(*aim)) {
            if (++refused >= MAX_REFUSED_SHOTS) {
                Fail(fmt::format("hung: {} releases in a row started no move", MAX_REFUSED_SHOTS));
                hung = true;
                break;
            }
            continue;
        }
        refused = 0;
        // Raised only after Shoot has seen the game's counter rise, which keeps the two equal for
        // CheckAtRest.
        ++_outcome.moves;
        const auto& moves = InGame().Resolve<IUserMovesDataProvider>();
        if (!WaitFor([&] { return !moves.IsDuringMove(); }, MOVE_LIMIT)) {
            Fail(fmt::format("hung: the move did not end within {} s",
                             std::chrono::duration_cast<std::chrono::seconds>(MOVE_LIMIT).count()));
            hung = true;
            break;
        }
    }
    // Reached with nothing set only when the level ended by itself; a hang, a fault or the cap
    // leaves no end to wait for.
    if (!hung && _outcome.result.empty() && _outcome.failures.empty()) {
        WaitForEnd();
    }
    // Picks up errors raised while the level was ending. They turn even a won level into a failed
    // one below.
    CheckErrors();
    if (!_outcome.failures.empty()) {
        _outcome.result = "failed";
    }
    _outcome.frames = _session.FrameCount() - start;
    return _outcome;
}

/// A temporary folder, removed with everything in it at the end of its scope.
class ScratchFolder {
public:
    // mkdtemp replaces the X characters in place, so the path is taken from the pattern after the
    // call.
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "quill-soak-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make a temporary folder");
        }
        _path = pattern;
    }
    ~ScratchFolder() {
        // The error code overload keeps a failed removal from throwing, which in a destructor
        // would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    // A copy would remove the same folder a second time, while the other owner may still be using
    // it.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

/// One game of a lane: the 45 shipped levels, or 44 random ones in the places of levels 2 to 45, in
/// turn, at one frame step that goes round with the chunks.
struct Chunk {
    std::int64_t number = 0;
    std::uint64_t seed = 0;
    int frameMs = 10;
    bool random = false;
    /// The level played at each position.
    std::vector<int> levels;
};

// Even numbers are shipped levels and odd ones random, and both chunks of a round share a frame
// step. In round 1 on lane 1 the offset is 7 + 11 = 18, so chunk 2 starts at level 19 and chunk 3,
// whose first slot is 2, at level 20. Levels wrap round past 45, and levelsPerGame cuts the list
// short.
Chunk ChunkOfLane(const MovesSoakSettings& settings, int lane, std::int64_t number) {
    Chunk chunk;
    chunk.number = number;
    // The lane sits above bit 40 and the chunk number below it, so two lanes do not share a seed
    // input until a number reaches 2 to the power of 40.
    chunk.seed = SplitMix(SplitMix(settings.seed) ^ (static_cast<std::uint64_t>(lane) << 40U) ^
                          static_cast<std::uint64_t>(number));
    const std::int64_t round = number / 2;
    const auto steps = static_cast<std::int64_t>(settings.frameMs.size());
    chunk.frameMs = settings.frameMs[static_cast<std::size_t>((round + lane) % steps)];
    chunk.random = number % 2 == 1;
    const int first = chunk.random ? FIRST_RANDOM_SLOT : 1;
    const int count = SHIPPED_LEVELS - first + 1;
    // Lanes and rounds start at different levels, so that a short soak still meets all of them.
    const auto offset = static_cast<int>((round * 7 + static_cast<std::int64_t>(lane) * 11) % count);
    for (int i = 0; i < std::min(count, settings.levelsPerGame); ++i) {
        chunk.levels.push_back(first + (offset + i) % count);
    }
    return chunk;
}

// Gives no first position, so the repeat plays the chunk from its start and the session meets the
// failing level after the same levels as before. The large move budget leaves the last position to
// end the run, and the whole list of frame steps is passed because the chunk picks its step by
// index. A folder of its own keeps the lane's files from being overwritten.
std::string RepeatCommand(const MovesSoakSettings& settings, int lane, const Chunk& chunk, int position) {
    return fmt::format("{} --seed {} --content {} moves --lane {} --first-chunk {} --last-position {} "
                       "--moves 1000000 --out {} --levels-per-game {} --frame-ms {}",
                       settings.program.string(), settings.seed, settings.content.string(), lane,
                       chunk.number, position, (settings.folder / "repeat").string(), settings.levelsPerGame,
                       fmt::join(settings.frameMs, ","));
}

// Flushed at once: a line still in the buffer would be lost in a crash, and the parent takes a log
// that does not grow for a hung child.
void PrintLine(const JsonLine& line) {
    fmt::print("{}\n", line.Text());
    std::fflush(stdout);
}

/// Leaves an ended level for the main screen, as its lost popup's quit does; whether it came.
bool BackToMainScreen(GameSession& session) {
    // Before the first level of a session there is no level scene, so nothing is loaded and only
    // the wait remains.
    if (session.InGame() != nullptr) {
        (void)session.Master().GetContainer().Resolve<IScenesLoadManager>().LoadScene(
            SceneType::MAIN_SCREEN, std::make_shared<MainScreenSetupData>());
    }
    return session.RunUntil(
        [&session] { return session.InGame() == nullptr && session.FindScene("MainScreenScene") != nullptr; },
        session.FramesFor(LEVEL_SWITCH_LIMIT));
}

} // namespace

SoakLevelOutcome PlaySoakLevel(const SoakLevelRun& run) {
    // Declared before the session, and so destroyed after it: the save's folder is still there
    // while the session closes.
    const ScratchFolder data;
    PreparedSave save;
    save.levelNumber = run.level;
    save.now = quill::HeadlessSettings{}.calendarStart;
    WriteSave(data.Path(), save);
    SoakLevelOutcome outcome;
    GameSession session{SessionSettings{run.content, data.Path(), run.seed, run.frameMs}};
    if (!session.PassStartUp()) {
        outcome.failures.push_back("hung: the start-up did not reach its first scene");
    } else if (!session.EnterLevel(run.level)) {
        outcome.failures.push_back(fmt::format("hung: level {} did not come into play", run.level));
    } else {
        outcome = SoakPlay{session, run.seed}.Play();
    }
    // Play always sets a result, so this is a level that never came into play. The session's error
    // lines are added here because no SoakPlay was there to collect them.
    if (outcome.result.empty()) {
        for (const std::string& error : session.Errors()) {
            if (outcome.failures.size() < MAX_FAILURE_LINES) {
                outcome.failures.push_back("error: " + error);
            }
        }
        outcome.result = "failed";
    }
    return outcome;
}

// Plays chunk after chunk from the given place until the moves are used up, or just one chunk when
// a last position is given. The budget is checked between levels, so the last level is finished
// and the total may go past it. Each chunk gets a new save and a new session, but its levels share
// them.
void PlayMovesLane(const MovesSoakSettings& settings, int lane, const LanePlace& from) {
    const std::filesystem::path laneFolder = settings.folder / fmt::format("lane-{}", lane);
    const std::filesystem::path failures = settings.folder / "failures";
    std::filesystem::create_directories(laneFolder);
    std::int64_t played = 0;
    for (std::int64_t number = from.chunk; played < settings.moves; ++number) {
        const Chunk chunk = ChunkOfLane(settings, lane, number);
        std::filesystem::path content = settings.content;
        const std::filesystem::path texts = laneFolder / "levels";
        if (chunk.random) {
            // The chunk's levels are drawn in order whatever position it starts from, so that a repeat
            // from a later position plays the same ones.
            content = laneFolder / "content";
            // The drawings are written out before play, so a level's text is still on disk if the
            // process dies in it; RunMovesSoak copies it from here.
            std::filesystem::remove_all(texts);
            std::filesystem::create_directories(texts);
            RandomLevelMaker maker{chunk.seed};
            std::vector<LevelData> drawn;
            // The levels that the starting position skips are drawn as well, since each drawing
            // depends on the random numbers used before it.
            for (const int level : chunk.levels) {
                RandomLevel random = maker.Next(level);
                std::ofstream{texts / fmt::format("{:03}.level", level)} << random.text;
                drawn.push_back(std::move(random.data));
            }
            MakeContentWithLevels(settings.content, content, drawn);
        }
        const ScratchFolder data;
        PreparedSave save;
        save.levelNumber = SHIPPED_LEVELS;
        save.now = quill::HeadlessSettings{}.calendarStart;
        WriteSave(data.Path(), save);
        GameSession session{SessionSettings{content, data.Path(), chunk.seed, chunk.frameMs}};
        const bool started = session.PassStartUp();
        // The starting position belongs to the first chunk only; later chunks start at 0. One past
        // the chunk's last level is allowed: no level is played and the next chunk follows.
        const int firstPosition = number == from.chunk ? from.position : 0;
        const int lastPosition = from.lastPosition.value_or(static_cast<int>(chunk.levels.size()) - 1);
        for (int position = firstPosition;
             position <= lastPosition && position < static_cast<int>(chunk.levels.size()) &&
             played < settings.moves;
             ++position) {
            const int level = chunk.levels[static_cast<std::size_t>(position)];
            const std::string repeat = RepeatCommand(settings, lane, chunk, position);
            // Must be printed before the level is entered. A "start" without its "end" is how the
            // parent knows which level a child died in.
            PrintLine(JsonLine{}
                          .Add("chunk", static_cast<long long>(chunk.number))
                          .Add("start", position)
                          .Add("level", level)
                          .Add("random", chunk.random ? 1 : 0)
                          .Add("frameMs", chunk.frameMs)
                          .Add("repeat", repeat));
            SoakLevelOutcome outcome;
            // An exception becomes a failure of this level, so its "end" line is still printed and
            // the lane can go on.
            try {
                if (!started) {
                    outcome.failures.push_back("hung: the start-up did not reach its first scene");
                } else if (!BackToMainScreen(session)) {
                    outcome.failures.push_back(
                        "hung: the main screen did not come back after the last level");
                } else if (!session.EnterLevel(level)) {
                    outcome.failures.push_back(fmt::format("hung: level {} did not come into play", level));
                } else {
                    outcome =
                        SoakPlay{session, SplitMix(chunk.seed ^ static_cast<std::uint64_t>(position))}.Play();
                }
            } catch (const std::exception& error) {
                outcome.failures.push_back(fmt::format("threw: {}", error.what()));
            }
            if (!outcome.failures.empty()) {
                outcome.result = "failed";
            }
            played += outcome.moves;
            const std::filesystem::path kept =
                failures / fmt::format("lane-{}-chunk-{}-{:03}.level", lane, chunk.number, level);
            // Copied at once, because the next random chunk empties the folder of drawings.
            if (!outcome.failures.empty() && chunk.random) {
                std::filesystem::create_directories(failures);
                std::filesystem::copy_file(texts / fmt::format("{:03}.level", level), kept,
                                           std::filesystem::copy_options::overwrite_existing);
            }
            for (const std::string& failure : outcome.failures) {
                PrintLine(JsonLine{}
                              .Add("failure",
                                   fmt::format(
                                       "lane {} chunk {} level {}{} at {} ms: {}", lane, chunk.number, level,
                                       chunk.random ? fmt::format(" (random, {})", kept.string()) : "",
                                       chunk.frameMs, failure))
                              .Add("repeat", repeat));
            }
            // Printed after the failure lines and for failed levels too, as only this line adds
            // the level and its moves to the report.
            PrintLine(JsonLine{}
                          .Add("chunk", static_cast<long long>(chunk.number))
                          .Add("end", position)
                          .Add("frameMs", chunk.frameMs)
                          .Add("random", chunk.random ? 1 : 0)
                          .Add("result", outcome.result)
                          .Add("moves", outcome.moves)
                          .Add("frames", static_cast<long long>(outcome.frames)));
            if (!started) {
                break;
            }
        }
        // A repeat ends here, after its one chunk, whatever is left of the move budget.
        if (from.lastPosition) {
            return;
        }
    }
}

namespace {

// Null when the key is absent or holds no string. The pointer leads into `line`, so it must not
// outlive it.
const std::string* TextField(const quill::DataValue& line, std::string_view key) {
    const quill::DataValue* value = line.Find(key);
    return value != nullptr && value->IsString() ? &value->AsString() : nullptr;
}

std::optional<std::int64_t> IntegerField(const quill::DataValue& line, std::string_view key) {
    const quill::DataValue* value = line.Find(key);
    return value != nullptr && value->IsInteger() ? std::optional{value->AsInteger()} : std::nullopt;
}

/// What one child's output says.
struct ChildLog {
    std::int64_t moves = 0;
    /// The level started last, and whether it ended.
    LanePlace last;
    int lastLevel = 0;
    bool lastRandom = false;
    int lastFrameMs = 0;
    // True from a "start" line until the "end" line that follows it.
    bool unfinished = false;
    std::string unfinishedRepeat;
    // The last lines that were not records, which often tell why the child stopped.
    std::string tail;
};

/// Adds what a child played to the report and reads where it stopped.
ChildLog ReadChildLog(const std::filesystem::path& file, MovesSoakReport& report) {
    ChildLog log;
    std::ifstream in{file};
    std::vector<std::string> others;
    for (std::string text; std::getline(in, text);) {
        quill::DataValue line;
        // The log also holds whatever else the child wrote, and a killed child may leave a line
        // cut in half, so text that does not parse is kept rather than treated as an error.
        try {
            line = quill::ParseData(text, file.string());
        } catch (const quill::ContentError&) {
            others.push_back(text);
            continue;
        }
        if (!line.IsObject()) {
            others.push_back(text);
            continue;
        }
        // The key tells the kind of line: "start", "end" or "failure". Other fields fall back to a
        // default when they are missing, so an odd line does not stop the reading.
        if (const auto position = IntegerField(line, "start")) {
            log.unfinished = true;
            log.unfinishedRepeat = TextField(line, "repeat") != nullptr ? *TextField(line, "repeat") : "";
            log.last =
                LanePlace{IntegerField(line, "chunk").value_or(0), static_cast<int>(*position), std::nullopt};
            log.lastLevel = static_cast<int>(IntegerField(line, "level").value_or(0));
            log.lastRandom = IntegerField(line, "random").value_or(0) != 0;
            log.lastFrameMs = static_cast<int>(IntegerField(line, "frameMs").value_or(0));
        } else if (const auto end = IntegerField(line, "end")) {
            log.unfinished = false;
            const std::int64_t moves = IntegerField(line, "moves").value_or(0);
            log.moves += moves;
            report.moves += moves;
            ++report.levels;
            report.randomLevels += IntegerField(line, "random").value_or(0);
            report.movesByFrameMs[static_cast<int>(IntegerField(line, "frameMs").value_or(0))] += moves;
            const std::string* result = TextField(line, "result");
            ++report.results[result != nullptr ? *result : "?"];
        } else if (const std::string* failure = TextField(line, "failure")) {
            const std::string* repeat = TextField(line, "repeat");
            report.failures.push_back({*failure, repeat != nullptr ? *repeat : ""});
        } else {
            others.push_back(text);
        }
    }
    constexpr std::size_t KEPT_LINES = 6;
    // With 10 such lines the loop starts at index 4 and keeps the last 6; with 6 or fewer it keeps
    // them all.
    for (std::size_t i = others.size() > KEPT_LINES ? others.size() - KEPT_LINES : 0; i < others.size();
         ++i) {
        log.tail += "\n    " + others[i];
    }
    return log;
}

} // namespace

MovesSoakReport RunMovesSoak(const MovesSoakSettings& settings) {
    const auto started = std::chrono::steady_clock::now();
    std::filesystem::create_directories(settings.folder);
    MovesSoakReport report;
    std::mutex reportLock;
    const auto runLane = [&](int lane) {
        // The rest of the division goes to the first lanes: 10 moves on 4 lanes give 3, 3, 2 and
        // 2.
        std::int64_t left =
            settings.moves / settings.lanes + (lane < settings.moves % settings.lanes ? 1 : 0);
        LanePlace from;
        const std::filesystem::path laneFolder = settings.folder / fmt::format("lane-{}", lane);
        std::filesystem::create_directories(laneFolder);
        // A child is started for as long as moves are left. Each gets its own number and so its
        // own log, which keeps the moves of earlier children from being counted twice.
        for (int crashes = 0, child = 0; left > 0; ++child) {
            const std::filesystem::path output = laneFolder / fmt::format("child-{}.log", child);
            std::vector<std::string> arguments{settings.program.string(),
                                               "--seed",
                                               std::to_string(settings.seed),
                                               "--content",
                                               settings.content.string(),
                                               "moves",
                                               "--lane",
                                               std::to_string(lane),
                                               "--first-chunk",
                                               std::to_string(from.chunk),
                                               "--first-position",
                                               std::to_string(from.position),
                                               "--moves",
                                               std::to_string(left),
                                               "--out",
                                               settings.folder.string(),
                                               "--levels-per-game",
                                               std::to_string(settings.levelsPerGame),
                                               "--frame-ms",
                                               fmt::format("{}", fmt::join(settings.frameMs, ","))};
            // Set once the child has ended or was killed.
            std::optional<int> status;
            std::string silence;
            bool outOfTime = false;
            try {
                ChildProcess process{arguments, output};
                auto lastGrowth = std::chrono::steady_clock::now();
                std::uintmax_t lastSize = 0;
                // Watches the child from outside, since a hung one cannot report itself. It is
                // killed when the whole soak is out of time, or when its log has kept the same
                // size for longer than CHILD_SILENCE_LIMIT.
                while (!(status = process.Poll())) {
                    std::this_thread::sleep_for(POLL_STEP);
                    std::error_code ignored;
                    const std::uintmax_t size = std::filesystem::file_size(output, ignored);
                    if (settings.wallLimit &&
                        std::chrono::steady_clock::now() - started > *settings.wallLimit) {
                        process.Kill();
                        status = process.Poll();
                        outOfTime = true;
                        break;
                    }
                    if (size != lastSize) {
                        lastSize = size;
                        lastGrowth = std::chrono::steady_clock::now();
                    } else if (std::chrono::steady_clock::now() - lastGrowth > CHILD_SILENCE_LIMIT) {
                        process.Kill();
                        status = process.Poll();
                        silence = fmt::format(
                            "wrote nothing for {} s of wall time",
                            std::chrono::duration_cast<std::chrono::seconds>(CHILD_SILENCE_LIMIT).count());
                        break;
                    }
                }
            } catch (const std::exception& error) {
                // The report is shared by all the lanes. A lane whose child could not be started
                // or watched ends here with one failure.
                const std::lock_guard guard{reportLock};
                report.failures.push_back({fmt::format("lane {}: {}", lane, error.what()), ""});
                return;
            }
            // Held to the end of this round, while the log is added to the report and the failure
            // is written. Other lanes wait only for this, as their children run without the lock.
            const std::lock_guard guard{reportLock};
            const ChildLog log = ReadChildLog(output, report);
            left -= log.moves;
            // Comes after the log was read, so the moves played before the time limit still count.
            // Being stopped by the limit is not a failure.
            if (outOfTime) {
                report.outOfTime = true;
                return;
            }
            // Silence is tested first because such a child was killed by this thread. Without it
            // the loop ended on a status from Poll, so the status can be read.
            const bool clean = silence.empty() && WIFEXITED(*status) && WEXITSTATUS(*status) == 0;
            if (clean) {
                continue;
            }
            // A child that died in a level could not copy the drawing itself. This must happen
            // before the next child starts, as that one may clear the lane's folder of drawings.
            if (log.unfinished && log.lastRandom) {
                const std::filesystem::path kept =
                    settings.folder / "failures" /
                    fmt::format("lane-{}-chunk-{}-{:03}.level", lane, log.last.chunk, log.lastLevel);
                std::error_code ignored;
                std::filesystem::create_directories(kept.parent_path(), ignored);
                std::filesystem::copy_file(laneFolder / "levels" / fmt::format("{:03}.level", log.lastLevel),
                                           kept, std::filesystem::copy_options::overwrite_existing, ignored);
            }
            report.failures.push_back(
                {fmt::format("lane {} chunk {} level {}{} at {} ms: the child {}{}", lane, log.last.chunk,
                             log.lastLevel, log.lastRandom ? " (random)" : "", log.lastFrameMs,
                             silence.empty() ? StatusText(*status) : silence, log.tail),
                 log.unfinished ? log.unfinishedRepeat : std::string{}});
            // The lane goes on after the level that stopped the child.
            from = LanePlace{log.last.chunk, log.last.position + 1, std::nullopt};
            if (++crashes >= MAX_CRASHES_PER_LANE) {
                report.failures.push_back(
                    {fmt::format("lane {} stopped after {} crashes", lane, crashes), ""});
                return;
            }
        }
    };
    std::vector<std::thread> lanes;
    for (int lane = 0; lane < settings.lanes; ++lane) {
        lanes.emplace_back(runLane, lane);
    }
    // The threads refer to the report, the lock and the settings, so all of them must end before
    // this function returns.
    for (std::thread& lane : lanes) {
        lane.join();
    }
    report.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return report;
}

// A level file wins over a level number: its text is checked, and it is played in the slot its own
// number names. With neither, level 1 is played. The result is 0 when nothing failed and 1
// otherwise.
int ReplaySoakLevel(const std::filesystem::path& content, std::optional<int> level,
                    const std::filesystem::path& levelFile, std::uint64_t seed, int frameMs) {
    SoakLevelRun run{content, level.value_or(1), seed, frameMs};
    // Lives to the end of the function, because run.content points into it while the level is
    // played.
    std::optional<ScratchFolder> made;
    if (!levelFile.empty()) {
        std::ifstream in{levelFile};
        std::ostringstream text;
        text << in.rdbuf();
        const LevelData data = ReadCheckedLevel(text.str(), levelFile.string());
        made.emplace();
        run.content = made->Path() / "content";
        run.level = data.levelNumber;
        MakeContentWithLevels(content, run.content, {data});
    }
    const SoakLevelOutcome outcome = PlaySoakLevel(run);
    PrintLine(JsonLine{}
                  .Add("level", run.level)
                  .Add("seed", static_cast<long long>(seed))
                  .Add("frameMs", frameMs)
                  .Add("result", outcome.result)
                  .Add("moves", outcome.moves)
                  .Add("frames", static_cast<long long>(outcome.frames)));
    for (const std::string& failure : outcome.failures) {
        fmt::print(stderr, "playtest: {}\n", failure);
    }
    return outcome.failures.empty() ? 0 : 1;
}

// The counts go to stdout as one JSON line, and the failures to stderr, each with its repeat
// command if it has one. Returns 1 if there was a failure; running out of time alone still gives
// 0.
int PrintMovesSoak(const MovesSoakReport& report) {
    JsonLine line;
    line.Add("moves", static_cast<long long>(report.moves))
        .Add("levels", static_cast<long long>(report.levels))
        .Add("randomLevels", static_cast<long long>(report.randomLevels));
    // One field for each frame step, so 16 ms gives "movesAt16ms".
    for (const auto& [frameMs, moves] : report.movesByFrameMs) {
        line.Add(fmt::format("movesAt{}ms", frameMs), static_cast<long long>(moves));
    }
    for (const auto& [result, count] : report.results) {
        line.Add(result, static_cast<long long>(count));
    }
    line.Add("stoppedByTimeLimit", report.outOfTime ? 1 : 0)
        .Add("failures", static_cast<int>(report.failures.size()))
        .Add("wallSeconds", static_cast<float>(report.wallSeconds));
    fmt::print("{}\n", line.Text());
    for (const MovesSoakFailure& failure : report.failures) {
        fmt::print(stderr, "playtest: {}\n", failure.what);
        if (!failure.repeat.empty()) {
            fmt::print(stderr, "playtest: repeat with: {}\n", failure.repeat);
        }
    }
    std::fflush(stdout);
    return report.failures.empty() ? 0 : 1;
}

} // namespace quillmoor::playtest
