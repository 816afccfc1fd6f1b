/*
 * Builds the engine's services on the platform's ports, binds them in one container and drives
 * them frame by frame. Run repeats RunFrame until a quit event ends the loop; RunFrame takes in
 * events, advances time, updates the world, tweens and waits, then draws. The backend is optional
 * and its pointer is tested before use. RunFrame and the destructor share the quit flag, so
 * OnApplicationQuit fires once, whichever comes first.
 */
#include "engine/Engine.h"

#include "engine/animation/AnimationComponents.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/text/GlyphTextEngine.h"
#include "engine/render/text/TextRenderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiComponents.h"

namespace quill {

Engine::Engine(PlatformPorts ports, EngineOptions options, Log& log)
    : _ports(ports), _options(std::move(options)), _log(log), _random(_options.seed),
      _content(_options.contentDirectory) {
    // Keeps this engine's scheduler in use until the constructor returns; the destructor and
    // RunFrame do the same for their own length.
    const Scheduler::Use use{_scheduler};
    // The shape comes first, because fitSprites reads the viewport that follows from it.
    _screen.ChooseShape(_ports.display.DrawableSize(), _ports.display.SafeArea(),
                        _ports.display.PixelDensity());
    _sprites = std::make_unique<SpriteStore>(_content, _ports.display, _ports.images, _log);
    const auto fitSprites = [this] {
        const glm::ivec4 viewport = _screen.Viewport();
        _sprites->FitToCanvas({viewport.z, viewport.w});
    };
    fitSprites();
    _spritesFit = _screen.OnResized.connect(fitSprites);
    _text = std::make_unique<GlyphTextEngine>(_ports.fonts, _ports.display, _log);
    _world = std::make_unique<World>(_scheduler, _log, _content, _container);
    _renderSystem = std::make_unique<RenderSystem>(*_world, *_sprites, _screen);
    // The UI sees every pointer event first, so it is made before anything else listens.
    _eventSystem = std::make_unique<EventSystem>(*_world, _input, _screen, *_renderSystem);
    _audioClips = std::make_unique<AudioClips>(_content, _ports.audio, _log);
    RegisterRenderComponents(_world->Components());
    _world->Components().Register<AudioSource>("AudioSource");
    RegisterTextComponents(_world->Components());
    RegisterAnimationComponents(_world->Components());
    RegisterUiComponents(_world->Components());

    _container.BindInstance(*this);
    _container.BindInstance(_log);
    _container.BindInstance(_time);
    _container.BindInstance(_scheduler);
    _container.BindInstance(_random);
    _container.BindInstance(_ids);
    _container.BindInstance(_content);
    _container.BindInstance(_screen);
    _container.BindInstance(_input);
    _container.BindInstance(_sortingLayers);
    _container.BindInstance(*_sprites);
    _container.BindInstance(*_text);
    _container.BindInstance(*_world);
    _container.BindInstance(*_renderSystem);
    _container.BindInstance(_tweens);
    _container.BindInstance(*_audioClips);
    _container.BindInstance(*_eventSystem);
    _container.BindInstance(_ports.window);
    _container.BindInstance(_ports.display);
    _container.BindInstance(_ports.clock);
    _container.BindInstance(_ports.audio);
    _container.BindInstance(_ports.preferences);
    _container.BindInstance(_ports.browser);
    _container.BuildAndInitialize();
}

// Keeps a plain pointer to the backend, which has to outlive the engine: the destructor still
// flushes it.
void Engine::AttachBackend(ICloudBackend& cloud, ISocialSdk& social, INotifications& notifications) {
    _backend = &cloud;
    _container.BindInstance(cloud);
    _container.BindInstance(social);
    _container.BindInstance(notifications);
}

Engine::~Engine() {
    const Scheduler::Use use{_scheduler};
    if (!_quitAnnounced) {
        _quitAnnounced = true;
        OnApplicationQuit();
    }
    // Comes after the quit signal, so that whatever its listeners hand to the backend precedes the
    // flush.
    if (_backend != nullptr) {
        _backend->Flush();
    }
    // The event system goes first, as it was built on the world and the render system; the sprites
    // go last, after the render system that was given them.
    _eventSystem.reset();
    _world.reset();
    _container.Teardown();
    _scheduler.CollectGarbage();
    _renderSystem.reset();
    _text.reset();
    _sprites.reset();
}

void Engine::Pause(bool paused) {
    // A repeated Paused or Resumed event changes nothing, so listeners hear one call per real
    // change.
    if (_paused == paused) {
        return;
    }
    _paused = paused;
    _ports.audio.SetSuspended(paused);
    OnApplicationPause(paused);
    if (paused && _backend != nullptr) {
        _backend->Flush();
    }
}

void Engine::HandleEvents() {
    _events.clear();
    _ports.window.PollEvents(_events);
    for (const InputEvent& event : _events) {
        switch (event.type) {
        case InputEventType::Quit:
            // Only noted here: the rest of the batch is still handled, and RunFrame stops
            // afterwards.
            _quitRequested = true;
            break;
        case InputEventType::Paused:
            Pause(true);
            break;
        case InputEventType::Resumed:
            Pause(false);
            break;
        case InputEventType::Resized:
            _screen.Resize(_ports.display.DrawableSize(), _ports.display.SafeArea());
            break;
        default:
            _input.Feed(event);
            break;
        }
    }
}

bool Engine::RunFrame() {
    const Scheduler::Use use{_scheduler};
    HandleEvents();
    if (_quitRequested) {
        if (!_quitAnnounced) {
            _quitAnnounced = true;
            OnApplicationQuit();
            if (_backend != nullptr) {
                _backend->Flush();
            }
        }
        return false;
    }
    const Microseconds now = _ports.frameClock.Now();
    // The first frame has no predecessor and gets a delta of 0.
    const Microseconds delta = _started ? now - _lastFrameStart : Microseconds{0};
    _started = true;
    // Updated in paused frames too: if the last paused call came at 2000 ms and the next frame
    // runs at 2016 ms, the delta is 16 ms.
    _lastFrameStart = now;
    if (_paused) {
        // In the background nothing runs; the time spent there does not count as game time.
        return true;
    }
    _time.Advance(delta);
    if (_backend != nullptr) {
        _backend->Update();
    }
    _ports.audio.Update(_time.UnscaledDeltaSeconds());
    _input.BeginFrame();
    _world->Update();
    for (Scene* scene : _world->LoadedScenes()) {
        scene->GetContainer().Tick();
    }
    // Tweens and waits run between the two world updates, so LateUpdate sees what they changed.
    _tweens.Tick(_time.DeltaSeconds(), _time.UnscaledDeltaSeconds());
    _scheduler.RunWaits();
    _world->LateUpdate();
    if (_ports.display.ShowsFrames()) {
        _renderSystem->BuildFrame(_frame);
        _frameBuilt = true;
        _ports.display.Render(_frame);
    } else {
        // Layout still runs: the game reads back where its canvases and text were placed.
        _renderSystem->PrepareFrame();
        _frameBuilt = false;
    }
    _ports.display.Present();
    _scheduler.CollectGarbage();
    return true;
}

// When the display shows no frames, the draw list is built on request, at most once until another
// unpaused frame runs. The reference is to the engine's own list, which the next build overwrites.
const DrawList& Engine::LastFrame() {
    if (!_frameBuilt) {
        const Scheduler::Use use{_scheduler};
        _renderSystem->BuildFrame(_frame);
        _frameBuilt = true;
    }
    return _frame;
}

void Engine::Run() {
    while (true) {
        const Microseconds frameStart = _ports.frameClock.Now();
        if (!RunFrame()) {
            break;
        }
        // The wait counts from the frame's start, so the work is part of the budget: at 60 a frame
        // gets 16666 microseconds, and after 10000 of work 6666 are left to sleep. A rate of 0 or
        // less means no wait.
        if (_targetFrameRate > 0) {
            _ports.frameClock.SleepUntil(frameStart + Microseconds{1'000'000 / _targetFrameRate});
        }
    }
}

} // namespace quill
