/*
 * Builds a complete run of the game on the headless platform and drives it frame by frame. The
 * constructor puts together the platform, the backend and the engine in that order, loads the
 * first scene and runs one frame; the destructor takes them down from the engine back. Game time
 * moves only in `Frame`, so every wait is a number of frames and not a stretch of real time.
 * Pointer events are queued on the headless window, and the frames that follow let the game react
 * to them. Start-up and level entry are built from these parts: wait for a condition, act, wait
 * again.
 */
#include "session/GameSession.h"

#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "ingame/level/state/IInGameStateProvider.h"
#include "master/shell/Game.h"
#include "master/shell/popups/IPopupsService.h"
#include "master/shell/scenes/ISceneSetupData.h"
#include "master/shell/scenes/IScenesLoadManager.h"
#include "platform/headless/HeadlessWindow.h"
#include "platform/headless/VirtualClocks.h"
#include "session/PictureDisplay.h"
#include "soaks/RobustSave.h"

#include <array>

namespace quillmoor::playtest {

namespace {

/// The consent popup waits for the constant scenes and the loading screen; a slow start-up is a hang.
constexpr quill::Microseconds START_UP_LIMIT = quill::Seconds(30);
/// Long enough for a popup's open clip to end, so that its buttons take input.
constexpr quill::Microseconds POPUP_OPENING = quill::Milliseconds{600};
/// A level load plays both halves of the cloud transition.
constexpr quill::Microseconds LEVEL_LOAD_LIMIT = quill::Seconds(30);

} // namespace

GameSession::GameSession(const SessionSettings& settings, std::optional<glm::ivec2> pictureSize)
    : _frameStep(quill::Microseconds{settings.frameMs * 1000}) {
    _log.SetEcho(false);
    _log.OnLogReceived.connect([this](quill::LogLevel level, const std::string& text) {
        if (level == quill::LogLevel::Error) {
            _errors.push_back(text);
        }
    });
    // The settings must be complete before the platform is made from them below, the calendar's
    // start and the drawable size included.
    quill::HeadlessSettings headless;
    headless.contentDirectory = settings.contentDirectory;
    headless.frameStep = _frameStep;
    // A save left by an earlier run carries that run's clock. The calendar starts no earlier, since the
    // game counts a clock set back against the player's lives, as it would for a person.
    if (const auto stamp = ReadSaveProgress(settings.dataDirectory).lifeStamp;
        stamp && *stamp > headless.calendarStart) {
        headless.calendarStart = *stamp;
    }
    if (pictureSize) {
        _pictures = std::make_unique<PictureDisplay>(*pictureSize);
        headless.drawableSize = _pictures->DrawableSize();
    }
    _platform = std::make_unique<quill::HeadlessPlatform>(headless, _log);

    quill::LocalBackendOptions backend;
    backend.dataDirectory = settings.dataDirectory;
    backend.remoteConfigFile = settings.contentDirectory / "settings" / "remote_config.json";
    backend.runInline = true;
    // Ids and time stamps come from the engine and the virtual calendar, so that a run repeats.
    backend.newId = [this] { return _engine->EngineContainer().Resolve<quill::IdSource>().NewId(); };
    // The backend's clock keeps a reference to the calendar, which belongs to the platform, so the
    // platform has to outlive the backend.
    quill::VirtualCalendar& calendar = _platform->Calendar();
    backend.now = [&calendar] { return calendar.UtcNow(); };
    _backend = std::make_unique<quill::LocalBackend>(backend, _log);
    _platform->UsePreferences(_backend->Preferences());

    quill::EngineOptions options;
    options.contentDirectory = settings.contentDirectory;
    options.dataDirectory = settings.dataDirectory;
    options.seed = settings.seed;
    const quill::PlatformPorts headlessPorts = _platform->Ports();
    // These are the headless ports with only the display replaced when pictures are wanted. The
    // members are filled by position, so their order here must follow that of `PlatformPorts`.
    const quill::PlatformPorts ports{
        headlessPorts.window,
        _pictures ? static_cast<quill::IDisplay&>(*_pictures) : headlessPorts.display,
        headlessPorts.frameClock,
        headlessPorts.clock,
        headlessPorts.audio,
        headlessPorts.fonts,
        headlessPorts.images,
        headlessPorts.preferences,
        headlessPorts.browser};
    // The `newId` function above reads `_engine` when it is called, not when it is set, so the
    // backend can be given it before the engine exists. It must not be called before this line has
    // run.
    _engine = std::make_unique<quill::Engine>(ports, options, _log);
    _engine->AttachBackend(*_backend, _backend->Social(), _backend->Notifications());
    RegisterGame(*_engine);
    _use.emplace(_engine->GetScheduler());
    _master = &_engine->GetWorld().LoadScene(FIRST_SCENE);
    // The first frame only starts the clock.
    _engine->RunFrame();
}

GameSession::~GameSession() {
    // The engine flushes the backend as it goes, so it goes first.
    _use.reset();
    _engine.reset();
    // The rest goes in the reverse of the order it was made in: the backend reads the platform's
    // calendar, and the picture display was handed to the engine as a port, so it stays until
    // last.
    _backend.reset();
    _platform.reset();
    _pictures.reset();
}

// Draws the engine's latest frame on request and runs no frame itself, so two calls with no
// `Frame` between them draw the same moment.
const quill::Image& GameSession::Picture() {
    if (!_pictures) {
        throw std::logic_error("this session draws no pictures");
    }
    return _pictures->Picture(_engine->LastFrame());
}

void GameSession::Frame() {
    // The clock steps first, so that the engine's frame sees the new time. The constructor's own
    // frame neither steps the clock nor counts, so after n calls the count is n and the clock has
    // made n steps.
    _platform->FrameClock().Step();
    _engine->RunFrame();
    ++_frames;
}

int GameSession::FramesFor(quill::Microseconds span) const {
    // Rounds up, so that a wait is not cut short. With 16 ms frames, 600 ms gives (600000 + 15999)
    // / 16000 = 38 frames, which span 608 ms. The frame step is the divisor, so it must be above
    // zero.
    return static_cast<int>((span.count() + _frameStep.count() - 1) / _frameStep.count());
}

void GameSession::Push(quill::InputEventType type, glm::vec2 screen) {
    const glm::ivec4 viewport = _engine->GetScreen().Viewport();
    const glm::ivec2 drawable = _engine->GetScreen().DrawableSize();
    // Callers count from the viewport's bottom-left, the window from the drawable's top-left, so
    // the viewport's offset is added and y is flipped. With a viewport at (0, 100) in a drawable
    // 2000 high, the point (50, 300) becomes (50, 2000 - 400) = (50, 1600).
    const glm::vec2 drawablePixel{screen.x + static_cast<float>(viewport.x),
                                  static_cast<float>(drawable.y) -
                                      (screen.y + static_cast<float>(viewport.y))};
    _platform->Window().Push(quill::InputEvent{type, 0, drawablePixel});
}

void GameSession::PointerDown(glm::vec2 screen) {
    Push(quill::InputEventType::PointerDown, screen);
}
void GameSession::PointerMove(glm::vec2 screen) {
    Push(quill::InputEventType::PointerMove, screen);
}
void GameSession::PointerUp(glm::vec2 screen) {
    Push(quill::InputEventType::PointerUp, screen);
}

void GameSession::Tap(const quill::Node& node, const quill::Camera& camera) {
    std::array<glm::vec3, 4> corners{};
    // The node must have a `RectTransform`. Corners 0 and 2 lie opposite each other, so half their
    // sum is the middle of the rectangle, even when it is rotated.
    node.GetComponent<quill::RectTransform>()->GetWorldCorners(corners);
    const glm::vec3 screen = camera.WorldToScreenPoint((corners[0] + corners[2]) * 0.5f);
    // Press and release fall in separate frames, so a tap moves the game on by two frames.
    PointerDown({screen.x, screen.y});
    Frame();
    PointerUp({screen.x, screen.y});
    Frame();
}

quill::Scene* GameSession::FindScene(const std::string& name) {
    return _engine->GetWorld().FindScene(name);
}

quill::Scene* GameSession::InGame() {
    return FindScene("InGameScene");
}

bool GameSession::PassStartUp() {
    IPopupsService& popups = _master->GetContainer().Resolve<IPopupsService>();
    const int limit = FramesFor(START_UP_LIMIT);
    const auto firstScene = [this] { return InGame() != nullptr || FindScene("MainScreenScene") != nullptr; };
    // A run may reach its first scene without the consent popup, so either one ends this wait. The
    // last wait below gets the full limit again, not what is left of this one.
    if (!RunUntil([&] { return popups.IsPopupOpened(PopupType::GdprPopup) || firstScene(); }, limit)) {
        return false;
    }
    if (popups.IsPopupOpened(PopupType::GdprPopup) && !AgreeToConsent()) {
        return false;
    }
    return RunUntil(firstScene, limit);
}

bool GameSession::AgreeToConsent() {
    // A condition that is never true makes `RunUntil` a plain delay: 60 frames at 10 ms each.
    RunUntil([] { return false; }, FramesFor(POPUP_OPENING));
    quill::Scene* popupsScene = FindScene("PopupsScene");
    quill::Node* agree =
        popupsScene != nullptr ? popupsScene->Find("PopupsCanvas/GdprPopup/AgreeButton") : nullptr;
    quill::Node* camera = popupsScene != nullptr ? popupsScene->Find("PopupsCamera") : nullptr;
    if (agree == nullptr || camera == nullptr || camera->GetComponent<quill::Camera>() == nullptr) {
        return false;
    }
    // True says only that the tap was made; `PassStartUp` sees its effect by waiting for the first
    // scene.
    Tap(*agree, *camera->GetComponent<quill::Camera>());
    return true;
}

bool GameSession::EnterLevel(int levelNumber) {
    // The scene is looked up anew on each check, since it may not exist yet when the wait begins.
    const auto playing = [this] {
        quill::Scene* inGame = InGame();
        return inGame != nullptr &&
               inGame->GetContainer().Resolve<IInGameStateProvider>().CurrentStateType() ==
                   InGameStateType::PLAYING;
    };
    const int limit = FramesFor(LEVEL_LOAD_LIMIT);
    // The level number is used only when no in-game scene is loaded; otherwise this just waits for
    // the loaded one to be in play.
    if (InGame() == nullptr) {
        // The main screen has no play button of its own yet; the tool asks the scene loader for the level,
        // as that button will.
        if (!RunUntil([this] { return FindScene("MainScreenScene") != nullptr; }, limit)) {
            return false;
        }
        IScenesLoadManager& scenes = _master->GetContainer().Resolve<IScenesLoadManager>();
        (void)scenes.LoadScene(SceneType::IN_GAME, std::make_shared<InGameSetupData>(levelNumber));
    }
    return RunUntil(playing, limit);
}

} // namespace quillmoor::playtest
