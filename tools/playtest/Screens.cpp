/*
 * Drives a game session through its start-up, its main screen and one level, and saves PNG
 * pictures of the scenes and popups met on the way. The popups after the start-up are opened
 * directly through the popup service, each with a listener resolved from the scene that handles
 * it, so no taps have to be played. Every step waits by running the session's frames, and a wait
 * that runs out becomes a line in the report instead of ending the run. The order matters: main
 * screen popups need the main screen loaded, and level popups need the level in play. The prepared
 * save and the level load share one level number, so the player's progress and the level drawn
 * agree.
 */
#include "Screens.h"

#include "GameRest.h"
#include "GameSession.h"
#include "core/ILevelsDataContainer.h"
#include "engine/content/Record.h"
#include "engine/scene/Scene.h"
#include "ingame/level/ILevelDataProvider.h"
#include "ingame/level/popups/IInGamePopupListeners.h"
#include "ingame/level/popups/InGameSkuPurchasePopupListener.h"
#include "mainscreen/popups/IMainScreenPopupListeners.h"
#include "master/playerdata/gifts/GiftsSettings.h"
#include "master/shell/popups/IPopupsService.h"
#include "master/shell/startup/GateListeners.h"
#include "platform/desktop/SdlImageCodec.h"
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

#include <fmt/format.h>

namespace quillmoor::playtest {

namespace {

/// The level that the screens are drawn at: the fifth of the first episode, where the power bar is.
constexpr int SCREENS_LEVEL = 5;
constexpr float SCREENS_COINS = 2500.0f;
// Given to each of the four boosts in the save, not shared out among them.
constexpr float SCREENS_BOOSTS = 2.0f;

/// A screen waited for longer than this did not come up.
constexpr quill::Microseconds SCREEN_LIMIT = quill::Seconds(30);
/// After a popup has opened: its own entrance (a gift's box, a counter) has played and come to rest.
constexpr quill::Microseconds POPUP_SETTLED = quill::Milliseconds{2000};
/// After a scene has come up: the clouds have gone and the scene's entrance has played.
constexpr quill::Microseconds SCENE_SETTLED = quill::Milliseconds{2500};
/// Into a level load: the clouds cover the screen.
constexpr quill::Microseconds CLOUDS_CLOSED = quill::Milliseconds{450};

/// The popup listener that a scene's container holds under the interface `TInterface`.
template <class TInterface>
IPopupListener& ListenerIn(quill::Scene& scene) {
    // The cast goes sideways from the resolved interface to IPopupListener, so the object behind
    // it must implement both. Being a cast to a reference, it throws std::bad_cast when it does
    // not.
    return dynamic_cast<IPopupListener&>(scene.GetContainer().Resolve<TInterface>());
}

// Holds references to the session and to its popup service, so the session must outlive the
// painter. It is meant for a single run, because the report is moved out at the end.
class ScreenPainter {
public:
    ScreenPainter(GameSession& session, std::filesystem::path folder)
        : _session(session), _folder(std::move(folder)),
          _popups(session.Master().GetContainer().Resolve<IPopupsService>()) {}

    // A main screen that does not come up skips only its own popups; the level is still tried. A
    // failed start-up does not stop the run either, so one cause can leave several lines among the
    // failures.
    ScreensReport Paint() {
        std::filesystem::create_directories(_folder);
        StartUp();
        if (MainScreen()) {
            MainScreenPopups();
        }
        if (Level()) {
            LevelPopups();
        }
        // The report is a member, so it would be copied without the move. Afterwards the painter's
        // own report must not be relied on.
        return std::move(_report);
    }

private:
    void Wait(quill::Microseconds span) {
        // The condition is never true, so the session runs for the full number of frames that the
        // span comes to.
        _session.RunUntil([] { return false; }, _session.FramesFor(span));
    }
    // Runs the session until the condition holds or SCREEN_LIMIT has passed in frames. On a
    // timeout it records what was awaited together with a description of the game at that moment,
    // so callers need not report it again.
    template <class Predicate>
    bool WaitFor(Predicate done, const std::string& what) {
        if (_session.RunUntil(done, _session.FramesFor(SCREEN_LIMIT))) {
            return true;
        }
        _report.failures.push_back(fmt::format("{} did not come up: {}", what, DescribeGame(_session)));
        return false;
    }

    // The name is both the file's stem and the entry in the report, so it has to be unique within
    // a run: a repeated name would write to the same file. Only pictures that were really saved
    // are listed.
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
        // Read before the data is moved into OpenPopup, since the pointer is empty after that. The
        // type is then used to wait for the popup, to name the picture and to close it.
        const PopupType type = data->PopupType();
        const std::string name = std::string{quill::EnumName(type)} + suffix;
        (void)_popups.OpenPopup(std::move(data), listener);
        if (!WaitFor([this, type] { return _popups.IsPopupOpened(type); }, name)) {
            return;
        }
        Wait(POPUP_SETTLED);
        Take(name);
        (void)_popups.ClosePopup(type);
        // Waits for every popup to be gone, not just this one, so that the next picture does not
        // show a leftover. The result is ignored: a timeout is already in the report and the next
        // popup is tried anyway.
        WaitFor([this] { return !_popups.IsAnyPopupOpen(); }, name + " closed");
    }

    /// The consent popup over the loading screen, then the loading screen alone as the start-up goes on.
    void StartUp() {
        if (WaitFor([this] { return _popups.IsPopupOpened(PopupType::GdprPopup); }, "GdprPopup")) {
            Wait(POPUP_SETTLED);
            Take("GdprPopup");
            if (!_session.AgreeToConsent()) {
                _report.failures.push_back("the consent popup has no button to agree: " +
                                           DescribeGame(_session));
                // Without consent the start-up is not pushed any further; the caller goes on and
                // its wait for the main screen decides what follows.
                return;
            }
            // If the main screen is already there once the popup has closed, the loading screen
            // can no longer be drawn alone, and the picture is left out without counting as a
            // failure.
            if (WaitFor([this] { return !_popups.IsAnyPopupOpen(); }, "GdprPopup closed") &&
                _session.FindScene("MainScreenScene") == nullptr) {
                Take("MasterScene");
            }
        }
        // Also reached when the consent popup never showed, so a start-up without it can still get
        // to the main screen.
        if (!_session.PassStartUp()) {
            _report.failures.push_back("the start-up did not reach its first scene: " +
                                       DescribeGame(_session));
        }
    }

    bool MainScreen() {
        // Both conditions are needed: the session may be at rest before the main screen exists,
        // and the scene may exist while the game is still moving.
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
        // Relies on MainScreen() having returned true, which means that this scene was found.
        quill::Scene& mainScreen = *_session.FindScene("MainScreenScene");
        quill::Scene& popupsScene = *_session.FindScene("PopupsScene");
        quill::Container& container = mainScreen.GetContainer();
        // A level with no data leaves out the start popup without recording a failure.
        if (const LevelData* level = container.Resolve<ILevelsDataContainer>().GetLevelData(SCREENS_LEVEL)) {
            PaintPopup(std::make_shared<StartLevelPopupData>(*level),
                       ListenerIn<IMainScreenStartLevelPopupListener>(mainScreen));
        }
        PaintPopup(std::make_shared<MainScreenSettingsPopupData>(),
                   ListenerIn<IMainScreenSettingsPopupListener>(mainScreen));
        const GiftsSettings& gifts = container.Resolve<GiftsSettings>();
        // Calling front() on an empty list is undefined, so with no episode gifts the gift popup
        // is skipped.
        if (!gifts.EpisodeGifts.empty()) {
            PaintPopup(std::make_shared<GiftPopupData>(gifts.EpisodeGifts.front()),
                       ListenerIn<IGiftPopupListener>(mainScreen));
        }
        PaintPopup(std::make_shared<OutOfContentPopupData>(),
                   ListenerIn<IOutOfContentPopupListener>(mainScreen));
        // From here on the listeners live outside the main screen: two in the popups scene, and
        // the one for the forced update in the master scene.
        PaintPopup(std::make_shared<NoCoinsPopupData>(), ListenerIn<INoCoinsPopupListener>(popupsScene));
        PaintPopup(
            std::make_shared<StoreComingSoonPopupData>(StorePlaceHolderPopupTrigger::UPPER_BAR_CLICKED),
            ListenerIn<IStoreComingSoonPopupListener>(popupsScene));
        PaintPopup(std::make_shared<ForceUpdatePopupData>(),
                   ListenerIn<IForceUpdatePopupListener>(_session.Master()));
    }

    bool Level() {
        IScenesLoadManager& scenes = _session.Master().GetContainer().Resolve<IScenesLoadManager>();
        (void)scenes.LoadScene(SceneType::IN_GAME, std::make_shared<InGameSetupData>(SCREENS_LEVEL));
        // A fixed span instead of a condition, because the picture has to fall in the middle of
        // the transition. Waiting for rest would miss the clouds.
        Wait(CLOUDS_CLOSED);
        Take("CloudTransition");
        // The null check comes first, so rest counts only once the level's scene exists.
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
        // Goals as they stand when a level is lost, built once and used for both lost popups
        // below.
        std::vector<MissionElementStateData> missions;
        for (std::size_t index = 0; index < level->mission.missionElements.size(); ++index) {
            // The first goal reached, the others part of the way.
            const std::int32_t amount = level->mission.missionElements[index].amount;
            // The second value is what is left of the goal, with 0 for the one reached. The others
            // get half, rounded up: an amount of 5 gives 3, 4 gives 2, and 1 gives 1, so a goal of
            // at least one never looks finished.
            missions.push_back({static_cast<std::int32_t>(index), index == 0 ? 0 : (amount + 1) / 2});
        }
        PaintPopup(std::make_shared<LostLevelPopupData>(LostTrigger::NO_MOVES, *level, missions),
                   ListenerIn<ILostLevelPopupListener>(inGame));
        // Same popup type as the one before, so without the suffix this picture would overwrite
        // the first.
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

    GameSession& _session;
    std::filesystem::path _folder;
    IPopupsService& _popups;
    ScreensReport _report;
};

} // namespace

// Builds the save that a session should start from for these screens. The time comes from the
// caller, so the function reads no clock and equal input gives an equal save.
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

// The painter lives only for this call; the report is returned by value and outlasts it.
ScreensReport DrawScreens(GameSession& session, const std::filesystem::path& folder) {
    return ScreenPainter{session, folder}.Paint();
}

} // namespace quillmoor::playtest
