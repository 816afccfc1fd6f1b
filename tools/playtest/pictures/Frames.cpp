#include "pictures/Frames.h"

#include "engine/content/Record.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "ingame/board/bubbles/BubbleStateData.h"
#include "ingame/board/cells/ICellsDataProvider.h"
#include "ingame/level/moves/IUserMovesDataProvider.h"
#include "ingame/level/state/IInGameStateProvider.h"
#include "ingame/shooting/IUserShooterManager.h"
#include "master/shell/popups/IPopupsService.h"
#include "pictures/ContactSheet.h"
#include "pictures/FilmLevels.h"
#include "platform/desktop/SdlImageCodec.h"
#include "players/Aims.h"
#include "players/Players.h"
#include "session/CampaignHands.h"
#include "session/GameRest.h"
#include "session/GameSession.h"
#include "session/SaveWriter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <iterator>
#include <optional>

#include <fmt/format.h>

namespace quillmoor::playtest {

namespace {

/// How often a sequence takes a picture, and where it ends even if the effect has not settled.
struct Pace {
    int stepMs = 0;
    int maxFrames = 30;
};
/// Pictures taken after the game has settled, so that what outlives the board's rest (particles, a
/// fading flash) is seen to end.
constexpr int TAIL_FRAMES = 2;
/// Reaching the moment before an effect (a start-up, a level load, the shooter's readiness) takes longer
/// than this only when something hangs.
constexpr quill::Microseconds REACH_LIMIT = quill::Seconds(60);
/// Shots played to bring about a bomb or a win before the game is given up for another seed.
constexpr int MAX_SHOTS = 80;
/// A swap of the loaded and the next bubble takes a tenth of a second.
constexpr quill::Microseconds SWAP_LIMIT = quill::Seconds(2);
/// Long enough for a popup's or a boost's dim to have played in, so that it takes the next tap.
constexpr quill::Microseconds SHOW_SETTLED = quill::Milliseconds{700};
/// The level is in play before its clouds have gone, and they hold the input until then.
constexpr quill::Microseconds CLOUDS_GONE = quill::Milliseconds{2500};
/// The contact sheet shrinks each frame this many times and lays them out this many to a row.
constexpr int SHEET_SHRINK = 4;
constexpr int SHEET_COLUMNS = 6;

/// The save every effect but the gift starts from: late enough that every boost is open, with a stock of
/// each, so that no lesson interrupts and any level can be played.
constexpr int OPEN_SAVE_LEVEL = 22;
constexpr float SAVE_COINS = 2500.0f;
constexpr float SAVE_BOOSTS = 3.0f;
/// The second level is the easiest to shoot at without a lesson in the way, and the twelfth is won in
/// few moves.
constexpr int EASY_LEVEL = 2;
constexpr int QUICK_WIN_LEVEL = 12;
/// The first episode's last level; winning it opens the episode's gift.
constexpr int EPISODE_END_LEVEL = 9;
constexpr int FIRE_LEVEL = 22;
constexpr int MISSILE_LEVEL = 21;
constexpr int COLOR_DESTROYER_LEVEL = 23;
constexpr int BOOSTS_LEVEL = 21;

/// The boost bar's slots hold fill, line, column and single cell, in that order.
constexpr std::string_view BOOST_BUTTON_PATH =
    "InGameCanvas/Layout/BottomBar/Wood/Buttons/BoostSlots/Boost{}/Button";
constexpr int FILL_SLOT = 0;
constexpr int LINE_SLOT = 1;
constexpr int COLUMN_SLOT = 2;
constexpr int CELL_SLOT = 3;
constexpr std::string_view BOOST_TARGET_SCREEN = "BoostSelection";

/// Whether a node of that name is active under `node`.
bool HasActiveNamed(const quill::Node& node, std::string_view name) {
    if (!node.IsActiveSelf()) {
        return false;
    }
    return node.Name() == name || std::any_of(node.Children().begin(), node.Children().end(),
                                              [name](const std::shared_ptr<quill::Node>& child) {
                                                  return HasActiveNamed(*child, name);
                                              });
}

PreparedSave FramesSave(int levelNumber, std::chrono::system_clock::time_point now) {
    PreparedSave save;
    save.levelNumber = levelNumber;
    save.now = now;
    save.inventory[SkuType::COIN] = SAVE_COINS;
    for (const SkuType boost : {SkuType::FILL_POWER_UP_BOOST, SkuType::LINE_BOOST, SkuType::COLUMN_BOOST,
                                SkuType::REMOVE_ONE_CELL_BOOST}) {
        save.inventory[boost] = SAVE_BOOSTS;
    }
    return save;
}

/// Films one effect in a game of its own: reaches the moment before it, starts it and takes pictures.
class Director {
public:
    Director(const FramesSettings& settings, std::filesystem::path content, std::string effect)
        : _settings(settings), _content(std::move(content)), _effect(std::move(effect)) {}

    /// The sequence, or nothing with `Reason` telling what was not reached.
    std::optional<std::vector<FilmFrame>> Run(int attempt) {
        _reason.clear();
        if (_effect == "shot") {
            return Shot(false);
        }
        if (_effect == "match") {
            return Shot(true);
        }
        if (_effect == "small-bomb") {
            return Bomb(BombType::SMALL, SMALL_BOMB_LEVEL, attempt);
        }
        if (_effect == "large-bomb") {
            return Bomb(BombType::LARGE, LARGE_BOMB_LEVEL, attempt);
        }
        if (_effect == "fire") {
            return PowerShot(FIRE_LEVEL, attempt);
        }
        if (_effect == "missile") {
            return PowerShot(MISSILE_LEVEL, attempt);
        }
        if (_effect == "color-destroyer") {
            return PowerShot(COLOR_DESTROYER_LEVEL, attempt);
        }
        if (_effect == "line-boost") {
            return TargetBoost(LINE_SLOT, attempt);
        }
        if (_effect == "column-boost") {
            return TargetBoost(COLUMN_SLOT, attempt);
        }
        if (_effect == "hammer-boost") {
            return TargetBoost(CELL_SLOT, attempt);
        }
        if (_effect == "fill-boost") {
            return FillBoost(attempt);
        }
        if (_effect == "party") {
            return Party(attempt);
        }
        if (_effect == "transition") {
            return Transition(attempt);
        }
        if (_effect == "gift") {
            return Gift(attempt);
        }
        return Fail("no such effect");
    }

    const std::string& Reason() const { return _reason; }
    /// Games that depend on how play goes get more seeds than those that always go the same way.
    bool DependsOnPlay() const {
        return _effect == "small-bomb" || _effect == "large-bomb" || _effect == "party" || _effect == "gift";
    }
    std::vector<std::string> Errors() const {
        return _session ? _session->Errors() : std::vector<std::string>{};
    }
    void EndGame() { _session.reset(); }

private:
    std::nullopt_t Fail(std::string reason) {
        _reason = _session ? fmt::format("{} ({})", reason, DescribeGame(*_session)) : std::move(reason);
        return std::nullopt;
    }

    bool StartGame(int saveLevel, int attempt) {
        _session.reset();
        const std::filesystem::path data =
            _settings.workDirectory / fmt::format("{}-{}", _effect, attempt + 1);
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        WriteSave(data, FramesSave(saveLevel, quill::HeadlessSettings{}.calendarStart));
        _session = std::make_unique<GameSession>(
            SessionSettings{_content, data, _settings.seed + static_cast<std::uint64_t>(attempt),
                            _settings.frameMs},
            _settings.window);
        return _session->PassStartUp();
    }

    /// A game at rest in the level, ready to shoot.
    bool StartLevel(int saveLevel, int level, int attempt) {
        if (!StartGame(saveLevel, attempt)) {
            return false;
        }
        if (!_session->EnterLevel(level) || !WaitForRest()) {
            return false;
        }
        Wait(CLOUDS_GONE);
        return WaitForRest();
    }

    void Wait(quill::Microseconds span) {
        _session->RunUntil([] { return false; }, _session->FramesFor(span));
    }
    template <class Predicate>
    bool WaitFor(Predicate done) {
        return _session->RunUntil(done, _session->FramesFor(REACH_LIMIT));
    }
    bool WaitForRest() {
        return WaitFor([this] { return IsAtRest(*_session); });
    }

    quill::Container& InGame() { return _session->InGame()->GetContainer(); }
    InGameStateType State() {
        quill::Scene* inGame = _session->InGame();
        return inGame != nullptr && !inGame->IsUnloading()
                   ? inGame->GetContainer().Resolve<IInGameStateProvider>().CurrentStateType()
                   : InGameStateType::NONE;
    }
    IPopupsService& Popups() { return _session->Master().GetContainer().Resolve<IPopupsService>(); }
    AimSampler Sampler() { return AimSampler{InGame(), _session->Master().GetContainer()}; }

    /// Takes a picture every step of game time until `settled` has held, after first failing, for the
    /// tail's pictures; so a game that has not yet started the effect is not taken for one that is done.
    /// `watch` sees every frame in between.
    /// Times count from the frame `since`, by default the first picture's.
    std::vector<FilmFrame> Film(
        Pace pace, const std::function<bool()>& settled, const std::function<void()>& watch = [] {},
        std::optional<std::int64_t> since = std::nullopt) {
        std::vector<FilmFrame> frames;
        const int framesPerStep = _session->FramesFor(quill::Milliseconds{pace.stepMs});
        const int frameMs = _settings.frameMs;
        const std::int64_t start = since.value_or(_session->FrameCount());
        bool busy = false;
        int tail = -1;
        while (static_cast<int>(frames.size()) < pace.maxFrames && tail != 0) {
            frames.push_back(
                {static_cast<int>(_session->FrameCount() - start) * frameMs, _session->Picture()});
            _session->RunUntil(
                [&watch] {
                    watch();
                    return false;
                },
                framesPerStep);
            if (tail > 0) {
                --tail;
            } else if (!settled()) {
                busy = true;
            } else if (busy) {
                tail = TAIL_FRAMES;
            }
        }
        return frames;
    }
    std::vector<FilmFrame> FilmUntilRest(Pace pace, const std::function<void()>& watch = [] {}) {
        return Film(pace, [this] { return IsAtRest(*_session); }, watch);
    }

    /// A finger down on the aim, moved there and lifted; the shot leaves on the next frame.
    void Release(const Aim& aim) {
        _session->PointerDown(aim.screen);
        _session->Frame();
        _session->PointerMove(aim.screen);
        _session->Frame();
        _session->PointerUp(aim.screen);
    }
    /// A press and a release at a screen point; what the tap starts begins on the next frame.
    void TapAt(glm::vec2 screen) {
        _session->PointerDown(screen);
        _session->Frame();
        _session->PointerUp(screen);
    }

    /// Swaps the loaded and the next bubble with a tap on the shooter's cell nearest its middle, and
    /// waits until the shooter is ready again.
    bool SwapBubbles() {
        const std::optional<glm::vec2> nearest = Sampler().SwapPoint();
        if (!nearest) {
            return false;
        }
        const auto& queue = InGame().Resolve<IUserShooterManager>();
        if (queue.PreShotBubble() == nullptr) {
            return false;
        }
        const BubbleColor before = queue.PreShotBubble()->Color;
        TapAt(Sampler().ScreenOf(*nearest));
        _session->Frame();
        return _session->RunUntil(
            [&queue, before] {
                return queue.PreShotBubble() != nullptr && queue.PreShotBubble()->Color != before &&
                       !queue.IsDuringBubbleSwitching() && queue.IsReadyToShot();
            },
            _session->FramesFor(SWAP_LIMIT));
    }

    /// Carries out the plan up to the release: the swap it asks for, then the finger on the aim.
    bool Play(const ShotPlan& plan) {
        if (plan.swapFirst && !SwapBubbles()) {
            return false;
        }
        Release(plan.aim);
        return true;
    }

    bool ShootGreedily() {
        GreedyPlayer player;
        const std::optional<ShotPlan> plan = player.Choose(Sampler().ValidAims(), InGame());
        if (!plan || !Play(*plan)) {
            return false;
        }
        _session->Frame();
        return true;
    }

    /// Whether any bubble on the board is exploding now.
    bool AnyExploding() {
        const auto& cells = InGame().Resolve<ICellsDataProvider>();
        return !cells
                    .GetIndexes([&cells](BoardIndex index) {
                        const BubbleStateData* bubble = cells.GetBubbleState(index);
                        return bubble != nullptr && bubble->IsExploding;
                    })
                    .empty();
    }

    /// Plays greedy shots until `reached` holds, checked every frame; false when the level ends first or
    /// the shots run out.
    bool PlayUntil(const std::function<bool()>& reached) {
        for (int shot = 0; shot < MAX_SHOTS; ++shot) {
            if (!WaitFor([&] {
                    return reached() || IsAtRest(*_session) || State() != InGameStateType::PLAYING;
                })) {
                return false;
            }
            if (reached()) {
                return true;
            }
            if (State() != InGameStateType::PLAYING || !ShootGreedily()) {
                return false;
            }
        }
        return reached();
    }

    std::optional<std::vector<FilmFrame>> Shot(bool match) {
        constexpr Pace PACE{40};
        const int level = match ? MATCH_LEVEL : EASY_LEVEL;
        if (!StartLevel(OPEN_SAVE_LEVEL, level, 0)) {
            return Fail(fmt::format("level {} did not come to rest", level));
        }
        const std::vector<Aim> aims = Sampler().ValidAims();
        if (!match) {
            // A shot off a wall shows the flight best.
            const auto banked = std::find_if(aims.begin(), aims.end(), [](const Aim& aim) {
                return aim.result.BouncePositions.size() == 1;
            });
            if (banked == aims.end() && aims.empty()) {
                return Fail(fmt::format("no valid aim on level {}", level));
            }
            Release(banked != aims.end() ? *banked : aims.front());
            return FilmUntilRest(PACE);
        }
        // A straight shot, so that the sequence is about the match rather than the flight.
        std::vector<Aim> straight;
        std::copy_if(aims.begin(), aims.end(), std::back_inserter(straight),
                     [](const Aim& aim) { return aim.result.BouncePositions.empty(); });
        GreedyPlayer player;
        const std::optional<ShotPlan> plan = player.Choose(straight, InGame());
        if (!plan) {
            return Fail(fmt::format("no straight aim on level {}", level));
        }
        if (!Play(*plan)) {
            return Fail("the swap before the shot did not finish");
        }
        bool exploded = false;
        std::vector<FilmFrame> frames = FilmUntilRest(PACE, [&] { exploded = exploded || AnyExploding(); });
        if (!exploded) {
            const BoardIndex target = plan->aim.result.FixedTargetIndex;
            return Fail(fmt::format("the shot aimed at ({}, {}) made no match", target.x, target.y));
        }
        return frames;
    }

    std::optional<BoardIndex> StandingBomb(BombType size) {
        const auto& cells = InGame().Resolve<ICellsDataProvider>();
        const std::vector<BoardIndex> bombs = cells.GetIndexes([&cells, size](BoardIndex index) {
            const BubbleStateData* bubble = cells.GetBubbleState(index);
            return bubble != nullptr && bubble->Type == BubbleType::BOMB && bubble->BombType == size &&
                   !bubble->IsDuringBombCreating;
        });
        return bombs.empty() ? std::nullopt : std::optional<BoardIndex>{bombs.front()};
    }

    /// A landing beside a standing bomb of that size, whose touch sets it off.
    std::optional<Aim> AimBesideBomb(BombType size) {
        if (!IsAtRest(*_session)) {
            return std::nullopt;
        }
        const std::optional<BoardIndex> bomb = StandingBomb(size);
        if (!bomb) {
            return std::nullopt;
        }
        for (const Aim& aim : Sampler().ValidAims()) {
            const BoardIndex target = aim.result.FixedTargetIndex;
            if (std::abs(target.x - bomb->x) <= 1 && std::abs(target.y - bomb->y) <= 1 &&
                !(target == *bomb)) {
                return aim;
            }
        }
        return std::nullopt;
    }

    std::optional<std::vector<FilmFrame>> Bomb(BombType size, int level, int attempt) {
        // Long enough for the refill and the cascades that follow a bomb.
        constexpr Pace PACE{100, 45};
        if (!StartLevel(OPEN_SAVE_LEVEL, level, attempt)) {
            return Fail(fmt::format("level {} did not come to rest", level));
        }
        std::optional<Aim> aim;
        // What stood on the board meanwhile tells whether the size never came or could not be reached.
        std::array<bool, 3> seen{};
        const auto reached = [&] {
            for (const BombType standing : {BombType::SMALL, BombType::MEDUME, BombType::LARGE}) {
                seen[static_cast<std::size_t>(standing)] =
                    seen[static_cast<std::size_t>(standing)] || StandingBomb(standing).has_value();
            }
            return (aim = AimBesideBomb(size)).has_value();
        };
        if (!PlayUntil(reached)) {
            return Fail(fmt::format("no {} bomb with a landing beside it in level {} played greedily; bombs "
                                    "seen standing: small {}, medium {}, large {}",
                                    quill::EnumName(size), level, seen[0], seen[1], seen[2]));
        }
        const BoardIndex bomb = *StandingBomb(size);
        const auto& cells = InGame().Resolve<ICellsDataProvider>();
        bool setOff = false;
        Release(*aim);
        std::vector<FilmFrame> frames = FilmUntilRest(PACE, [&] {
            const BubbleStateData* bubble = cells.GetBubbleState(bomb);
            setOff = setOff || (bubble != nullptr && bubble->Type == BubbleType::BOMB && bubble->IsExploding);
        });
        if (!setOff) {
            return Fail(fmt::format("the shot beside the {} bomb at ({}, {}) did not set it off",
                                    quill::EnumName(size), bomb.x, bomb.y));
        }
        return frames;
    }

    bool TapBoost(int slot) {
        quill::Scene* inGame = _session->InGame();
        quill::Node* button = inGame->Find(fmt::format(fmt::runtime(BOOST_BUTTON_PATH), slot));
        quill::Node* camera = inGame->Find("InGameUiCamera");
        if (button == nullptr || camera == nullptr || camera->GetComponent<quill::Camera>() == nullptr) {
            return false;
        }
        _session->Tap(*button, *camera->GetComponent<quill::Camera>());
        return true;
    }
    bool PowerUpLoaded() {
        const BubbleStateData* loaded = InGame().Resolve<IUserShooterManager>().PreShotBubble();
        return loaded != nullptr && loaded->ActivePowerUp != PcType::NONE;
    }

    std::optional<std::vector<FilmFrame>> FillBoost(int attempt) {
        constexpr Pace PACE{60};
        if (!StartLevel(OPEN_SAVE_LEVEL, FIRE_LEVEL, attempt)) {
            return Fail("level 22 did not come to rest");
        }
        if (!TapBoost(FILL_SLOT)) {
            return Fail("no fill boost button");
        }
        return Film(PACE, [this] { return IsAtRest(*_session) && PowerUpLoaded(); });
    }

    std::optional<std::vector<FilmFrame>> PowerShot(int level, int attempt) {
        // The missile's flight, its freeze and the cascades after it outlast the others' by seconds.
        const Pace pace = level == MISSILE_LEVEL ? Pace{100, 60} : Pace{80};
        if (!StartLevel(OPEN_SAVE_LEVEL, level, attempt)) {
            return Fail(fmt::format("level {} did not come to rest", level));
        }
        if (!TapBoost(FILL_SLOT) || !WaitFor([this] { return IsAtRest(*_session) && PowerUpLoaded(); })) {
            return Fail("the fill boost did not load the power-up");
        }
        GreedyPlayer player;
        const std::optional<ShotPlan> plan = player.Choose(Sampler().ValidAims(), InGame());
        if (!plan) {
            return Fail("no valid aim for the power-up");
        }
        Release(plan->aim);
        return FilmUntilRest(pace);
    }

    /// The bubble nearest the middle of the bubbles, where a line, a column and a hammer all hit the most.
    std::optional<BoardIndex> MiddleBubble() {
        const auto& cells = InGame().Resolve<ICellsDataProvider>();
        const glm::vec3 middle = cells.GetGeometricCenterOfBubbles();
        std::optional<BoardIndex> best;
        float bestDistance = 0.0f;
        for (const BoardIndex index : cells.GetIndexes([&cells](BoardIndex index) {
                 const BubbleStateData* bubble = cells.GetBubbleState(index);
                 return bubble != nullptr && bubble->Type == BubbleType::NORMAL;
             })) {
            const glm::vec2 position = cells.BoardIndexToPosition(index);
            const float distance = std::hypot(position.x - middle.x, position.y - middle.y);
            if (!best || distance < bestDistance) {
                best = index;
                bestDistance = distance;
            }
        }
        return best;
    }

    std::optional<std::vector<FilmFrame>> TargetBoost(int slot, int attempt) {
        constexpr Pace PACE{80};
        if (!StartLevel(OPEN_SAVE_LEVEL, BOOSTS_LEVEL, attempt)) {
            return Fail("level 21 did not come to rest");
        }
        quill::Scene& inGame = *_session->InGame();
        const auto selecting = [&inGame] {
            return std::any_of(inGame.Roots().begin(), inGame.Roots().end(),
                               [](const std::shared_ptr<quill::Node>& root) {
                                   return HasActiveNamed(*root, BOOST_TARGET_SCREEN);
                               });
        };
        if (!TapBoost(slot) || !WaitFor(selecting)) {
            return Fail("the boost did not ask for its target");
        }
        Wait(SHOW_SETTLED);
        const std::optional<BoardIndex> target = MiddleBubble();
        if (!target) {
            return Fail("no bubble to aim the boost at");
        }
        TapAt(Sampler().ScreenOf(InGame().Resolve<ICellsDataProvider>().BoardIndexToPosition(*target)));
        return FilmUntilRest(PACE);
    }

    std::optional<std::vector<FilmFrame>> Party(int attempt) {
        constexpr Pace PACE{150};
        if (!StartLevel(OPEN_SAVE_LEVEL, QUICK_WIN_LEVEL, attempt)) {
            return Fail("level 12 did not come to rest");
        }
        if (!PlayUntil([this] { return State() == InGameStateType::WIN_PARTY; })) {
            return Fail("level 12 was not won");
        }
        return Film(PACE,
                    [this] { return State() != InGameStateType::WIN_PARTY || Popups().IsAnyPopupOpen(); });
    }

    std::optional<std::vector<FilmFrame>> Transition(int attempt) {
        constexpr Pace PACE{80};
        if (!StartGame(OPEN_SAVE_LEVEL, attempt) || !WaitFor([this] {
                return IsAtRest(*_session) && _session->FindScene("MainScreenScene") != nullptr;
            })) {
            return Fail("the main screen did not come to rest");
        }
        CampaignHands hands{*_session};
        if (!WaitFor([&hands] { return hands.TapStartLevel(); }) ||
            !WaitFor([this] { return Popups().IsPopupOpened(PopupType::StartLevelPopup); })) {
            return Fail("the start button did not open the level's popup");
        }
        if (!WaitFor([&hands] { return hands.AnswerPopup(PopupType::StartLevelPopup); })) {
            return Fail("the start popup took no tap on play");
        }
        return Film(PACE, [this] { return _session->InGame() != nullptr && IsAtRest(*_session); });
    }

    std::optional<std::vector<FilmFrame>> Gift(int attempt) {
        constexpr Pace PACE{80};
        if (!StartLevel(EPISODE_END_LEVEL, EPISODE_END_LEVEL, attempt)) {
            return Fail("level 9 did not come to rest");
        }
        if (!PlayUntil([this] { return State() == InGameStateType::WIN_PARTY; })) {
            return Fail("level 9, the episode's last, was not won");
        }
        CampaignHands hands{*_session};
        if (!WaitFor([this] { return Popups().IsPopupOpened(PopupType::WinLevelPopup); }) ||
            !WaitFor([&hands] { return hands.AnswerPopup(PopupType::WinLevelPopup); })) {
            return Fail("the win popup did not take its collect tap");
        }
        const auto giftShown = [this] {
            const auto active = Popups().GetAllActivePopups();
            return std::find(active.begin(), active.end(), PopupType::GiftPopup) != active.end();
        };
        if (!WaitFor(giftShown)) {
            return Fail("the episode's gift did not open after its last level was won");
        }
        // The box plays on after the popup has opened; nothing tells when it is done, so its part ends
        // only at its length. Then "Collect", and the rewards fly to the bars above every popup.
        const std::int64_t start = _session->FrameCount();
        std::vector<FilmFrame> frames = Film(PACE, [] { return false; }, [] {}, start);
        if (!WaitFor([&hands] { return hands.AnswerPopup(PopupType::GiftPopup); })) {
            return Fail("the gift popup took no tap on collect");
        }
        constexpr Pace FLIGHT_PACE{80, 28};
        std::vector<FilmFrame> flight = Film(FLIGHT_PACE, [] { return false; }, [] {}, start);
        frames.insert(frames.end(), flight.begin(), flight.end());
        return frames;
    }

    const FramesSettings& _settings;
    std::filesystem::path _content;
    std::string _effect;
    std::unique_ptr<GameSession> _session;
    std::string _reason;
};

/// Games tried, each with its own seed, for an effect that depends on how play goes.
constexpr int PLAY_ATTEMPTS = 8;

std::optional<std::string> WriteSequence(const std::filesystem::path& out, const std::string& effect,
                                         const std::vector<FilmFrame>& frames) {
    const std::filesystem::path folder = out / effect;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    quill::SdlImageCodec codec;
    for (std::size_t index = 0; index < frames.size(); ++index) {
        const std::filesystem::path file = folder / fmt::format("{:02}.png", index);
        if (!codec.SavePng(frames[index].picture, file)) {
            return fmt::format("cannot write {}", file.string());
        }
    }
    const std::filesystem::path sheet = out / (effect + ".png");
    if (!codec.SavePng(ContactSheet(frames, SHEET_SHRINK, SHEET_COLUMNS), sheet)) {
        return fmt::format("cannot write {}", sheet.string());
    }
    return std::nullopt;
}

} // namespace

const std::vector<std::string>& FrameEffectNames() {
    static const std::vector<std::string> names{
        "shot",       "match",        "small-bomb",   "large-bomb", "fire",  "missile",    "color-destroyer",
        "line-boost", "column-boost", "hammer-boost", "fill-boost", "party", "transition", "gift"};
    return names;
}

FramesReport DrawFrames(const FramesSettings& settings) {
    FramesReport report;
    std::filesystem::create_directories(settings.outFolder);
    const std::vector<std::string>& effects =
        settings.effects.empty() ? FrameEffectNames() : settings.effects;
    const bool filmLevels = std::any_of(effects.begin(), effects.end(), UsesFilmLevels);
    const std::filesystem::path filmContent = settings.workDirectory / "film-content";
    if (filmLevels) {
        LayOutFilmContent(settings.contentDirectory, filmContent);
    }
    for (const std::string& effect : effects) {
        Director director{settings, UsesFilmLevels(effect) ? filmContent : settings.contentDirectory, effect};
        std::optional<std::vector<FilmFrame>> frames;
        const int attempts = director.DependsOnPlay() ? PLAY_ATTEMPTS : 1;
        for (int attempt = 0; attempt < attempts && !frames; ++attempt) {
            frames = director.Run(attempt);
            for (const std::string& error : director.Errors()) {
                report.failures.push_back(fmt::format("{}: error: {}", effect, error));
            }
            director.EndGame();
        }
        if (!frames) {
            report.failures.push_back(fmt::format("{} not reached: {}", effect, director.Reason()));
            continue;
        }
        if (const std::optional<std::string> failure = WriteSequence(settings.outFolder, effect, *frames)) {
            report.failures.push_back(fmt::format("{}: {}", effect, *failure));
            continue;
        }
        report.sheets.push_back(settings.outFolder / (effect + ".png"));
    }
    return report;
}

} // namespace quillmoor::playtest
