/*
 * Walks one running game from the consent popup through the main screen and a level to the
 * first-time lessons, saving a PNG of what shows at the stops along the way. The stages share one
 * session, so their order matters: a stage starts from whatever scene the one before left behind.
 * Waiting means running game frames until a condition holds or a frame budget is spent; a
 * condition that is missed usually becomes a line in the report's failures, and the walk goes on
 * where it can. Ordinary popups are opened straight through the popup service, while most lessons
 * are provoked by striking them off the finished list and loading a level that teaches them.
 */
#include "pictures/Screens.h"

#include "core/ILevelsDataContainer.h"
#include "engine/content/Record.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "ingame/level/ILevelDataProvider.h"
#include "ingame/level/moves/IUserMovesDataProvider.h"
#include "ingame/level/popups/IInGamePopupListeners.h"
#include "ingame/level/popups/InGameSkuPurchasePopupListener.h"
#include "ingame/level/popups/TutorialPopupListeners.h"
#include "ingame/level/state/IInGameStateProvider.h"
#include "ingame/shooting/IUserShooterManager.h"
#include "mainscreen/popups/IMainScreenPopupListeners.h"
#include "master/playerdata/gifts/GiftsSettings.h"
#include "master/playerdata/userstate/TutorialUserState.h"
#include "master/shell/popups/IPopupsService.h"
#include "master/shell/startup/GateListeners.h"
#include "platform/desktop/SdlImageCodec.h"
#include "players/Aims.h"
#include "players/Players.h"
#include "popups/economy/GiftPopupView.h"
#include "popups/economy/NoticePopupViews.h"
#include "popups/economy/OutOfContentPopupView.h"
#include "popups/economy/SkuPurchasePopupView.h"
#include "popups/gates/ForceUpdatePopupView.h"
#include "popups/level/LostLevelPopupView.h"
#include "popups/level/PauseLevelPopupView.h"
#include "popups/level/QuitLevelConfirmationPopupView.h"
#include "popups/level/StartLevelPopupView.h"
#include "popups/level/WinLevelPopupView.h"
#include "popups/settings/MainScreenSettingsPopupView.h"
#include "session/GameRest.h"
#include "session/GameSession.h"
#include "tutorials/framework/TutorialDataService.h"
#include "tutorials/ingame/FtPowerUpBubbleCommandAsync.h"

#include <fmt/format.h>

namespace quillmoor::playtest {

namespace {

/// The level that the screens are drawn at: the fifth of the first episode, where the power bar is.
constexpr int SCREENS_LEVEL = 5;
constexpr float SCREENS_COINS = 2500.0f;
constexpr float SCREENS_BOOSTS = 2.0f;

/// A screen waited for longer than this did not come up.
constexpr quill::Microseconds SCREEN_LIMIT = quill::Seconds(30);
/// After a popup has opened: its own entrance (a gift's box, a counter) has played and come to rest.
constexpr quill::Microseconds POPUP_SETTLED = quill::Milliseconds{2000};
/// After a scene has come up: the clouds have gone and the scene's entrance has played.
constexpr quill::Microseconds SCENE_SETTLED = quill::Milliseconds{2500};
/// Into a level load: the clouds cover the screen.
constexpr quill::Microseconds CLOUDS_CLOSED = quill::Milliseconds{450};
/// An overlay lesson's dark layer, holes and tooltip have played in, and its wait for a tap has passed.
constexpr quill::Microseconds LESSON_SETTLED = quill::Milliseconds{2300};
/// The levels whose starts teach: dragging, the mission and moves, bombs (and, after moves, swapping and
/// setting bombs off), and one with flowers, leafs and the fire character.
constexpr int DRAG_LEVEL = 1;
constexpr int MISSION_LEVEL = 2;
constexpr int BOMBS_LEVEL = 3;
constexpr int FLOWERS_AND_LEAFS_LEVEL = 9;
/// How long a lesson that ends by itself is waited for before looking again.
constexpr quill::Microseconds LESSON_STEP = quill::Milliseconds{100};
// Counted over the whole of `LessonsAfterMoves`, not per lesson: 600 waits of 100 ms come to 60
// seconds of game time.
constexpr int MAX_LESSON_WAITS = 600;
/// Shots on the bombs level before the lessons after a move are given up for.
constexpr int MAX_LESSON_SHOTS = 80;

/// The popup listener that a scene's container holds under the interface `TInterface`.
template <class TInterface>
IPopupListener& ListenerIn(quill::Scene& scene) {
    // The resolved interface need not derive from `IPopupListener`, so the cast goes by the
    // object's real type. Being a cast to a reference, it throws `std::bad_cast` when the
    // registered object is no popup listener, instead of giving null.
    return dynamic_cast<IPopupListener&>(scene.GetContainer().Resolve<TInterface>());
}

// Keeps the session by reference and gathers pictures and failures in one report as it goes. Good
// for a single `Paint`, which hands the report away.
class ScreenPainter {
public:
    // The popup service comes from the master scene's container, so the one reference serves the
    // main screen and all the levels loaded later.
    ScreenPainter(GameSession& session, std::filesystem::path folder)
        : _session(session), _folder(std::move(folder)),
          _popups(session.Master().GetContainer().Resolve<IPopupsService>()) {}

    ScreensReport Paint() {
        std::filesystem::create_directories(_folder);
        // A failed start-up does not stop the walk here. It is in the report by then, and the wait
        // in `MainScreen` decides whether there is anything to draw.
        StartUp();
        if (MainScreen()) {
            MainScreenPopups();
        }
        // Tried even when the main screen did not come up, since the level is loaded through the
        // master scene and needs nothing from the main screen.
        if (Level()) {
            LevelPopups();
            // Follows the level's popups, the last of which leaves the level. `EnterLevel` copes
            // with both cases, a level still loaded or none.
            Lessons();
        }
        return std::move(_report);
    }

private:
    // The condition is never true, so the full span is played out. The span is game time, turned
    // into a number of frames.
    void Wait(quill::Microseconds span) {
        _session.RunUntil([] { return false; }, _session.FramesFor(span));
    }
    // A timeout is written to the report here, so callers that ignore the result still leave a
    // trace of it. `what` begins the failure line, as in "GdprPopup did not come up".
    template <class Predicate>
    bool WaitFor(Predicate done, const std::string& what) {
        if (_session.RunUntil(done, _session.FramesFor(SCREEN_LIMIT))) {
            return true;
        }
        _report.failures.push_back(fmt::format("{} did not come up: {}", what, DescribeGame(_session)));
        return false;
    }

    // The name is also the file's name, so two pictures need different names or they would share
    // one file. A picture that cannot be written is reported and the walk continues.
    void Take(const std::string& name) {
        const quill::Image picture = _session.Picture();
        const std::filesystem::path file = _folder / (name + ".png");
        if (quill::SdlImageCodec{}.SavePng(picture, file)) {
            _report.pictures.push_back(name);
        } else {
            _report.failures.push_back(fmt::format("cannot write {}", file.string()));
        }
    }

    /// Opens a popup as the game would, draws it once it has settled, and closes it again.
    void PaintPopup(std::shared_ptr<IPopupData> data, IPopupListener& listener,
                    const std::string& suffix = {}) {
        // Read before the open call, because `data` is moved into it and cannot be used
        // afterwards.
        const PopupType type = data->PopupType();
        const std::string name = std::string{quill::EnumName(type)} + suffix;
        (void)_popups.OpenPopup(std::move(data), listener);
        // A popup that did not open is not closed either; its failure line is written and the next
        // popup gets its turn.
        if (!WaitFor([this, type] { return _popups.IsPopupOpened(type); }, name)) {
            return;
        }
        Wait(POPUP_SETTLED);
        Take(name);
        (void)_popups.ClosePopup(type);
        // Waits for every popup to be gone, not just this type, so that the next one is drawn
        // without another beneath it.
        WaitFor([this] { return !_popups.IsAnyPopupOpen(); }, name + " closed");
    }

    /// The consent popup over the loading screen, then the loading screen alone as the start-up goes on.
    void StartUp() {
        // If the consent popup does not show, that is one failure line, and the start-up below is
        // still attempted.
        if (WaitFor([this] { return _popups.IsPopupOpened(PopupType::GdprPopup); }, "GdprPopup")) {
            Wait(POPUP_SETTLED);
            Take("GdprPopup");
            // Without the agreement the method returns at once, and `PassStartUp` is not tried.
            if (!_session.AgreeToConsent()) {
                _report.failures.push_back("the consent popup has no button to agree: " +
                                           DescribeGame(_session));
                return;
            }
            // The loading screen is pictured only if the popup has gone and the main screen is not
            // there yet. A start-up that is already past this point gives no picture and no
            // failure for it.
            if (WaitFor([this] { return !_popups.IsAnyPopupOpen(); }, "GdprPopup closed") &&
                _session.FindScene("MainScreenScene") == nullptr) {
                Take("MasterScene");
            }
        }
        if (!_session.PassStartUp()) {
            _report.failures.push_back("the start-up did not reach its first scene: " +
                                       DescribeGame(_session));
        }
    }

    bool MainScreen() {
        // Rest alone could hold before the main screen is loaded, and the scene can be found
        // before it has come to rest, so both are asked for.
        if (!WaitFor(
                [this] { return IsAtRest(_session) && _session.FindScene("MainScreenScene") != nullptr; },
                "MainScreenScene")) {
            return false;
        }
        Wait(SCENE_SETTLED);
        Take("MainScreenScene");
        return true;
    }

    void MainScreenPopups() {
        // Both scenes must be loaded by now, as they are dereferenced directly. `Paint` comes here
        // after `MainScreen` has found the first of them.
        quill::Scene& mainScreen = *_session.FindScene("MainScreenScene");
        quill::Scene& popupsScene = *_session.FindScene("PopupsScene");
        quill::Container& container = mainScreen.GetContainer();
        if (const LevelData* level = container.Resolve<ILevelsDataContainer>().GetLevelData(SCREENS_LEVEL)) {
            PaintPopup(std::make_shared<StartLevelPopupData>(*level),
                       ListenerIn<IMainScreenStartLevelPopupListener>(mainScreen));
        }
        PaintPopup(std::make_shared<MainScreenSettingsPopupData>(),
                   ListenerIn<IMainScreenSettingsPopupListener>(mainScreen));
        const GiftsSettings& gifts = container.Resolve<GiftsSettings>();
        // `front()` needs an element, so with no episode gifts configured the gift popup is left
        // out, without a failure line.
        if (!gifts.EpisodeGifts.empty()) {
            PaintPopup(std::make_shared<GiftPopupData>(gifts.EpisodeGifts.front()),
                       ListenerIn<IGiftPopupListener>(mainScreen));
        }
        PaintPopup(std::make_shared<OutOfContentPopupData>(),
                   ListenerIn<IOutOfContentPopupListener>(mainScreen));
        // `ListenerIn` needs the scene whose container can resolve the interface. That is the
        // popups scene for this popup and the next, and the master scene for the update popup
        // after them.
        PaintPopup(std::make_shared<NoCoinsPopupData>(), ListenerIn<INoCoinsPopupListener>(popupsScene));
        PaintPopup(
            std::make_shared<StoreComingSoonPopupData>(StorePlaceHolderPopupTrigger::UPPER_BAR_CLICKED),
            ListenerIn<IStoreComingSoonPopupListener>(popupsScene));
        PaintPopup(std::make_shared<ForceUpdatePopupData>(),
                   ListenerIn<IForceUpdatePopupListener>(_session.Master()));
    }

    bool Level() {
        // Loads the level directly, without the start popup. The load's result is dropped, since
        // the wait for the scene below tells whether it worked.
        IScenesLoadManager& scenes = _session.Master().GetContainer().Resolve<IScenesLoadManager>();
        (void)scenes.LoadScene(SceneType::IN_GAME, std::make_shared<InGameSetupData>(SCREENS_LEVEL));
        // A fixed time rather than a condition: the clouds are caught in the middle of the load,
        // before the wait for the level runs past them.
        Wait(CLOUDS_CLOSED);
        Take("CloudTransition");
        // The null test comes first because the in-game scene does not exist for the early part of
        // the load.
        if (!WaitFor([this] { return _session.InGame() != nullptr && IsAtRest(_session); }, "InGameScene")) {
            return false;
        }
        Wait(SCENE_SETTLED);
        Take("InGameScene");
        return true;
    }

    void LevelPopups() {
        quill::Scene& inGame = *_session.InGame();
        const LevelData* level = inGame.GetContainer().Resolve<ILevelDataProvider>().CurrentLevelData();
        if (level == nullptr) {
            _report.failures.emplace_back("the level in play has no data");
            return;
        }
        PaintPopup(std::make_shared<PauseLevelPopupData>(*level),
                   ListenerIn<IPauseLevelPopupListener>(inGame));
        PaintPopup(std::make_shared<QuitLevelConfirmationPopupData>(*level),
                   ListenerIn<IQuitLevelConfirmationPopupListener>(inGame));
        std::vector<MissionElementStateData> missions;
        // Builds the goals shown on both lost popups. The second value is what is still missing,
        // so 0 marks a goal as reached.
        for (std::size_t index = 0; index < level->mission.missionElements.size(); ++index) {
            // The first goal reached, the others part of the way.
            const std::int32_t amount = level->mission.missionElements[index].amount;
            // Adding one before halving rounds up, so a goal with a positive amount keeps at least
            // one missing: 7 leaves 4, 8 leaves 4, and 1 leaves 1 rather than 0, which would look
            // reached.
            missions.push_back({static_cast<std::int32_t>(index), index == 0 ? 0 : (amount + 1) / 2});
        }
        PaintPopup(std::make_shared<LostLevelPopupData>(LostTrigger::NO_MOVES, *level, missions),
                   ListenerIn<ILostLevelPopupListener>(inGame));
        // Both variants come from one data class, so the suffix keeps this picture from landing in
        // the file of the one above.
        PaintPopup(std::make_shared<LostLevelPopupData>(LostTrigger::STUCK_BUBBLE, *level, missions),
                   ListenerIn<ILostLevelPopupListener>(inGame), "-StuckBubble");
        PaintPopup(
            std::make_shared<SkuPurchasePopupData>(AmountedSku{SkuType::REMOVE_ONE_CELL_BOOST, 3.0f}, 300),
            ListenerIn<IInGameSkuPurchasePopupListener>(inGame));
        // Last, since its listener credits the win and leaves the level.
        PaintPopup(std::make_shared<WinLevelPopupData>(
                       std::vector<AmountedSku>{AmountedSku{SkuType::COIN, 16.0f}}, level->levelNumber),
                   ListenerIn<IWinLevelPopupListener>(inGame));
    }

    /// Every first-time lesson as a player meets it, on the levels that teach them; the popups of the
    /// variants no level shows here are opened directly.
    void Lessons() {
        if (EnterLevel(DRAG_LEVEL)) {
            PaintLessonPopup(PopupType::DragTutorialPopup, "");
        }
        // Comes before the level is entered, so that the lesson is already off the finished list
        // when the level starts.
        Unlearn({TutorialType::MISSION_AND_MOVES});
        if (EnterLevel(MISSION_LEVEL) && WaitForLesson(TutorialType::MISSION_AND_MOVES)) {
            Wait(LESSON_SETTLED);
            Take("Tutorial-MISSION_AND_MOVES-1");
            // This lesson has two parts: the first tap brings up the second part, and the tap
            // after the second picture dismisses it.
            TapSky();
            Wait(LESSON_SETTLED);
            Take("Tutorial-MISSION_AND_MOVES-2");
            TapSky();
        }
        // All three go at once because they are met during one stay on the level: the first as a
        // popup at its start, the other two while shots are played.
        Unlearn({TutorialType::BOMBS_CREATION, TutorialType::SWITCH_BUBBLE, TutorialType::BOMBS_EXPLOSION});
        if (EnterLevel(BOMBS_LEVEL)) {
            PaintLessonPopup(PopupType::BombsCreationTutorialPopup, "");
            LessonsAfterMoves();
        }
        Unlearn({TutorialType::FIRE_PC_FT, TutorialType::FT_TARGET_MISSION, TutorialType::LEAFS_MISSION_FT,
                 TutorialType::FT_FIRE_POWER_UP});
        if (EnterLevel(FLOWERS_AND_LEAFS_LEVEL)) {
            PaintLessonPopup(PopupType::PcFtTutorialPopup, "-FIRE");
            if (WaitForLesson(TutorialType::FT_TARGET_MISSION)) {
                Wait(LESSON_SETTLED);
                Take("Tutorial-FT_TARGET_MISSION");
                TapSky();
            }
            PaintLessonPopup(PopupType::LeafsMissionFtTutorialPopup, "");
            // This and the popups after it use the in-game scene, so they belong inside the branch
            // where the level was entered.
            PowerUpLesson();
            OtherLessonPopups();
        }
    }

    /// A popup that a lesson opens: drawn once it has settled, then closed with its own close button.
    void PaintLessonPopup(PopupType type, const std::string& suffix) {
        const std::string name = std::string{quill::EnumName(type)} + suffix;
        if (!WaitFor([this, type] { return _popups.IsPopupOpened(type); }, name)) {
            return;
        }
        Wait(POPUP_SETTLED);
        Take(name);
        quill::Scene* popupsScene = _session.FindScene("PopupsScene");
        // The path is built from the type alone, not from `name`, whose suffix serves the file:
        // "-FIRE" would match no node. For the drag lesson it is
        // "PopupsCanvas/DragTutorialPopup/CloseButton".
        quill::Node* close =
            popupsScene->Find(fmt::format("PopupsCanvas/{}/CloseButton", quill::EnumName(type)));
        quill::Node* camera = popupsScene->Find("PopupsCamera");
        if (close == nullptr || camera == nullptr) {
            // With nothing to tap, the popup is closed through the service, so that it does not
            // stay in the way of the lessons that follow.
            _report.failures.push_back(name + " has no close button");
            (void)_popups.ClosePopup(type);
        } else {
            _session.Tap(*close, *camera->GetComponent<quill::Camera>());
        }
        // Unlike `PaintPopup`, this waits for this type only, so another popup opening straight
        // afterwards does not hold it up.
        WaitFor([this, type] { return !_popups.IsPopupOpened(type); }, name + " closed");
    }

    /// The swap lesson after the second move and the bombs lesson after the first bomb, played for with
    /// the greedy player's shots.
    void LessonsAfterMoves() {
        GreedyPlayer player;
        bool switchSeen = false;
        bool bombSeen = false;
        int waits = 0;
        // A turn either answers the lesson that is showing or plays a shot, and the loop ends
        // early once both lessons are pictured. Turns spent on the two wanted lessons count
        // towards the limit as well.
        for (int shot = 0; shot < MAX_LESSON_SHOTS && !(switchSeen && bombSeen); ++shot) {
            const TutorialType lesson = ActiveLesson();
            if (lesson == TutorialType::SWITCH_BUBBLE) {
                Wait(LESSON_SETTLED);
                Take("Tutorial-SWITCH_BUBBLE");
                // Taps the next bubble's place, carrying out the very swap that the lesson asks
                // for, where other lessons are dismissed with a tap on the sky.
                TapWorld(
                    _session.InGame()->GetContainer().Resolve<IUserShooterManager>().NextBubblePosition());
                switchSeen = true;
            } else if (lesson == TutorialType::BOMBS_EXPLOSION) {
                Wait(LESSON_SETTLED);
                Take("Tutorial-BOMBS_EXPLOSION");
                TapSky();
                bombSeen = true;
            } else if (lesson != TutorialType::NONE) {
                // Another lesson ends on its own; the shot waits for it, for a while.
                if (++waits > MAX_LESSON_WAITS) {
                    break;
                }
                Wait(LESSON_STEP);
                // Cancels the loop's increment, so waiting uses up no shots: at shot 5 this gives
                // 4 and the loop makes it 5 again. `waits` is what keeps this from going on
                // forever.
                --shot;
            } else if (!ShootGreedily(player) && !EnterLevel(BOMBS_LEVEL)) {
                // Reached when no shot could be played and loading the level afresh failed too. If
                // the reload works, play goes on with a new board and the same counts.
                break;
            }
        }
        if (!switchSeen || !bombSeen) {
            _report.failures.push_back(
                fmt::format("the lessons after a move did not all come up in {} shots: {}", MAX_LESSON_SHOTS,
                            DescribeGame(_session)));
        }
    }

    void PowerUpLesson() {
        // Runs the power-up command itself for the fire character, instead of playing until one is
        // earned. Its result is dropped; the lesson becoming active is the sign that it worked.
        quill::Container& inGame = _session.InGame()->GetContainer();
        (void)inGame.Resolve<FtPowerUpBubbleCommandAsync::Factory>().Create()->SetPc(PcType::FIRE).Execute();
        if (WaitForLesson(TutorialType::FT_FIRE_POWER_UP)) {
            Wait(LESSON_SETTLED);
            Take("Tutorial-FT_FIRE_POWER_UP");
            TapSky();
            // The popups drawn next are opened directly, so the lesson has to be over first or it
            // would still be on the screen with them.
            WaitFor([this] { return ActiveLesson() == TutorialType::NONE; }, "the power-up lesson's end");
        }
    }

    /// The first-time popups of the characters and boosts that the levels above do not present.
    void OtherLessonPopups() {
        quill::Scene& inGame = *_session.InGame();
        // The fire variant was drawn from the level's own lesson. The variants share one data
        // class, so each gets its character's name as a suffix to keep the files apart.
        for (const PcType pc : {PcType::MISSILE, PcType::COLOR_DESTROYER}) {
            PaintPopup(std::make_shared<PcFtTutorialPopupData>(pc),
                       ListenerIn<IPcFtTutorialPopupListener>(inGame),
                       std::string{"-"} + quill::EnumName(pc));
        }
        constexpr std::int32_t FIRST_TIME_AMOUNT = 3;
        for (const InGameBoostType boost :
             {InGameBoostType::FILL_POWER_UP_BOOST, InGameBoostType::LINE_BOOST,
              InGameBoostType::COLUMN_BOOST, InGameBoostType::REMOVE_ONE_CELL_BOOST}) {
            PaintPopup(std::make_shared<InGameBoostFtTutorialPopupData>(boost, FIRST_TIME_AMOUNT),
                       ListenerIn<IInGameBoostFtTutorialPopupListener>(inGame),
                       std::string{"-"} + quill::EnumName(boost));
        }
    }

    /// Loads a level afresh through the scene loader and waits until it is in play.
    bool EnterLevel(int levelNumber) {
        IScenesLoadManager& scenes = _session.Master().GetContainer().Resolve<IScenesLoadManager>();
        const auto data = std::make_shared<InGameSetupData>(levelNumber);
        // An in-game scene that is still loaded has to be replaced, even by the same level; after
        // the win popup has left the level there may be none, and a plain load is used.
        const auto loaded = _session.InGame() != nullptr ? scenes.ReloadScene(SceneType::IN_GAME, data)
                                                         : scenes.LoadScene(SceneType::IN_GAME, data);
        const std::string what = fmt::format("level {}", levelNumber);
        // Waiting for the load itself comes first: during a reload the old level may still be in
        // play, and the check below would take it for the new one.
        if (!WaitFor([&loaded] { return loaded.IsDone(); }, what)) {
            return false;
        }
        return WaitFor(
            [this] {
                quill::Scene* inGame = _session.InGame();
                // The container is asked only when the scene exists and is not being torn down.
                // Being in play is enough here, without rest, because callers go on to wait for a
                // lesson.
                return inGame != nullptr && !inGame->IsUnloading() &&
                       inGame->GetContainer().Resolve<IInGameStateProvider>().CurrentStateType() ==
                           InGameStateType::PLAYING;
            },
            what + " in play");
    }

    /// Takes lessons off the player's finished list, so that the game teaches them again.
    void Unlearn(std::initializer_list<TutorialType> lessons) {
        // A reference to the live player state, so the change counts for the running game at once.
        std::vector<TutorialType>& finished =
            _session.Master().GetContainer().Resolve<TutorialUserState>().FinishedTutorials;
        for (const TutorialType lesson : lessons) {
            // Removes every occurrence, and does nothing for a lesson that is not in the list.
            std::erase(finished, lesson);
        }
    }
    TutorialType ActiveLesson() {
        return _session.Master().GetContainer().Resolve<ITutorialServiceDataProvider>().ActiveTutorial();
    }
    bool WaitForLesson(TutorialType lesson) {
        return WaitFor([this, lesson] { return ActiveLesson() == lesson; },
                       std::string{quill::EnumName(lesson)});
    }

    void TapWorld(glm::vec2 world) {
        const glm::vec2 screen =
            AimSampler{_session.InGame()->GetContainer(), _session.Master().GetContainer()}.ScreenOf(world);
        _session.PointerDown(screen);
        // The press and the release fall on different frames, so the game sees the finger down
        // before it lifts; the last frame lets it handle the release.
        _session.Frame();
        _session.PointerUp(screen);
        _session.Frame();
    }
    /// A tap high on the screen, above the board, where only a lesson listens.
    void TapSky() {
        const glm::ivec2 size = _session.Engine().GetScreen().DrawableSize();
        // Screen y grows upwards, so 0.92 of the height is near the top: on a 540 by 960 screen
        // the tap lands at about (270, 883).
        const glm::vec2 screen{static_cast<float>(size.x) * 0.5f, static_cast<float>(size.y) * 0.92f};
        _session.PointerDown(screen);
        _session.Frame();
        _session.PointerUp(screen);
        _session.Frame();
    }

    /// One greedy shot once the shooter is ready; false when the level is no longer in play.
    bool ShootGreedily(GreedyPlayer& player) {
        // Also holds when a lesson comes up or the level leaves play. The shooter may not become
        // ready in either case, and the wait would run to its limit.
        const auto ready = [this] {
            quill::Scene* inGame = _session.InGame();
            if (inGame == nullptr) {
                return false;
            }
            quill::Container& container = inGame->GetContainer();
            const auto& moves = container.Resolve<IUserMovesDataProvider>();
            return ActiveLesson() != TutorialType::NONE ||
                   container.Resolve<IInGameStateProvider>().CurrentStateType() != InGameStateType::PLAYING ||
                   (container.Resolve<IUserShooterManager>().IsReadyToShot() && !moves.IsDuringMove() &&
                    !moves.IsDuringChainReaction());
        };
        // Uses `RunUntil` directly, so a timeout adds no failure line.
        if (!_session.RunUntil(ready, _session.FramesFor(SCREEN_LIMIT)) ||
            ActiveLesson() != TutorialType::NONE) {
            // Nothing was shot, but the level is not given up: the caller looks at the active
            // lesson again on its next turn. This covers a timeout as well as a lesson that
            // interrupts.
            return true;
        }
        quill::Container& inGame = _session.InGame()->GetContainer();
        if (inGame.Resolve<IInGameStateProvider>().CurrentStateType() != InGameStateType::PLAYING) {
            // Tells the caller to load the level afresh, as does having no aim to choose from
            // further down.
            return false;
        }
        // Sampled anew for each shot, since the board has changed since the last one.
        const std::vector<Aim> aims = AimSampler{inGame, _session.Master().GetContainer()}.ValidAims();
        const std::optional<ShotPlan> plan = player.Choose(aims, inGame);
        if (!plan) {
            return false;
        }
        _session.PointerDown(plan->aim.screen);
        _session.Frame();
        _session.PointerMove(plan->aim.screen);
        _session.Frame();
        _session.PointerUp(plan->aim.screen);
        // The shot leaves on the frame after the release. Without this frame the wait below would
        // find no move under way and end at once.
        _session.Frame();
        const auto& moves = inGame.Resolve<IUserMovesDataProvider>();
        // Lets the move finish, so that a lesson that follows it can show on the caller's next
        // turn. Chain reactions are left to the readiness check of the next shot.
        _session.RunUntil([&moves] { return !moves.IsDuringMove(); }, _session.FramesFor(SCREEN_LIMIT));
        return true;
    }

    GameSession& _session;
    std::filesystem::path _folder;
    IPopupsService& _popups;
    ScreensReport _report;
};

} // namespace

// The save stands at the level that `Level` loads later. The time comes from the caller, so the
// save can agree with the clock that the game is run on.
PreparedSave ScreensSave(std::chrono::system_clock::time_point now) {
    PreparedSave save;
    save.levelNumber = SCREENS_LEVEL;
    save.now = now;
    save.inventory[SkuType::COIN] = SCREENS_COINS;
    for (const SkuType boost : {SkuType::FILL_POWER_UP_BOOST, SkuType::LINE_BOOST, SkuType::COLUMN_BOOST,
                                SkuType::REMOVE_ONE_CELL_BOOST}) {
        save.inventory[boost] = SCREENS_BOOSTS;
    }
    return save;
}

// Hand over a session that is still at its start-up, since the consent popup is the first thing
// looked for. Afterwards it is no longer fresh: levels have been loaded, shots may have been
// played and the list of finished lessons has been edited.
ScreensReport DrawScreens(GameSession& session, const std::filesystem::path& folder) {
    return ScreenPainter{session, folder}.Paint();
}

} // namespace quillmoor::playtest
