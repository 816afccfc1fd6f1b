#pragma once

#include "engine/animation/TweenRunner.h"
#include "engine/content/ContentStore.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/injection/Container.h"
#include "engine/input/Input.h"
#include "engine/ports/IAudio.h"
#include "engine/ports/IBrowser.h"
#include "engine/ports/IClock.h"
#include "engine/ports/ICloudBackend.h"
#include "engine/ports/IDisplay.h"
#include "engine/ports/IFontRasterizer.h"
#include "engine/ports/IImageCodec.h"
#include "engine/ports/IPreferences.h"
#include "engine/ports/IWindow.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteStore.h"
#include "engine/scene/World.h"
#include "engine/tasks/Scheduler.h"

#include <filesystem>
#include <memory>
#include <string>

namespace quill {

class TextEngine;
class AudioClips;
class EventSystem;

/// The platform's side of the engine; the platform owns them and outlives the engine.
struct PlatformPorts {
    IWindow& window;
    IDisplay& display;
    IFrameClock& frameClock;
    IClock& clock;
    IAudio& audio;
    IFontRasterizer& fonts;
    IImageCodec& images;
    IPreferences& preferences;
    IBrowser& browser;
};

struct EngineOptions {
    std::filesystem::path contentDirectory;
    std::filesystem::path dataDirectory;
    std::uint64_t seed = 0;
    std::string version = "1.0.0";
};

/// One running game: the frame loop and every engine service. Many can live in one process.
/// A frame: platform events, time, pointer dispatch, update (components, then each scene's tickables),
/// tweens, the task waits, late update, drawing, and the end-of-frame clean-up.
class Engine {
public:
    static constexpr int DEFAULT_FRAME_RATE = 60;

    /// `log` belongs to the caller, so that the platform can report through it before the engine exists.
    Engine(PlatformPorts ports, EngineOptions options, Log& log);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Log& GetLog() { return _log; }
    Time& GetTime() { return _time; }
    Scheduler& GetScheduler() { return _scheduler; }
    Random& GetRandom() { return _random; }
    World& GetWorld() { return *_world; }
    Container& EngineContainer() { return _container; }
    Screen& GetScreen() { return _screen; }
    Input& GetInput() { return _input; }
    RenderSystem& GetRenderSystem() { return *_renderSystem; }
    TweenRunner& GetTweens() { return _tweens; }
    EventSystem& GetEventSystem() { return *_eventSystem; }
    /// The last frame's draw list. A display that shows nothing is handed none, so it is built here on
    /// asking, from the world as that frame left it.
    const DrawList& LastFrame();
    const PlatformPorts& Ports() const { return _ports; }
    const EngineOptions& Options() const { return _options; }

    /// Frames per second the loop aims at; it sleeps out the rest of each frame. 0 or less: as fast as it
    /// can.
    void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }
    int TargetFrameRate() const { return _targetFrameRate; }

    /// Makes the backend's ports available to the game: bound in the engine's container, updated every
    /// frame before the game's own code, and flushed on pause and quit.
    void AttachBackend(ICloudBackend& cloud, ISocialSdk& social, INotifications& notifications);
    ICloudBackend* Backend() const { return _backend; }

    /// Runs one frame; false once the game has been asked to quit.
    bool RunFrame();
    /// Runs frames at the target rate until the game quits.
    void Run();
    void Quit() { _quitRequested = true; }
    bool IsPaused() const { return _paused; }

    /// Raised with true when the application goes to the background and false when it returns.
    Event<void(bool)> OnApplicationPause;
    /// Raised once, before the scenes unload, when the game quits.
    Event<void()> OnApplicationQuit;

private:
    void HandleEvents();
    void Pause(bool paused);

    PlatformPorts _ports;
    EngineOptions _options;
    Log& _log;
    Time _time;
    Scheduler _scheduler{_time, _log};
    Random _random;
    IdSource _ids{_random};
    ContentStore _content;
    Screen _screen;
    Input _input{_screen};
    SortingLayers _sortingLayers;
    TweenRunner _tweens{_random, _log};
    Container _container{_log, nullptr, "Engine"};
    std::unique_ptr<SpriteStore> _sprites;
    Subscription _spritesFit;
    std::unique_ptr<TextEngine> _text;
    std::unique_ptr<AudioClips> _audioClips;
    std::unique_ptr<World> _world;
    std::unique_ptr<RenderSystem> _renderSystem;
    std::unique_ptr<EventSystem> _eventSystem;
    DrawList _frame;
    bool _frameBuilt = false;
    std::vector<InputEvent> _events;
    Microseconds _lastFrameStart{0};
    bool _started = false;
    int _targetFrameRate = DEFAULT_FRAME_RATE;
    bool _quitRequested = false;
    bool _quitAnnounced = false;
    bool _paused = false;
    ICloudBackend* _backend = nullptr;
};

} // namespace quill
