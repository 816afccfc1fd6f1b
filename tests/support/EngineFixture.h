#pragma once

#include "engine/Engine.h"
#include "platform/HeadlessPlatform.h"
#include "platform/headless/HeadlessWindow.h"
#include "platform/headless/NullDisplay.h"
#include "platform/headless/VirtualClocks.h"
#include "support/WorldFixture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>

namespace quill::testkit {

/// The font the tests lay text out with: the baked one when the build made it, else the system's.
inline std::filesystem::path TestFontFile() {
    if (const char* baked = std::getenv("QUILL_CONTENT_DIR")) {
        const std::filesystem::path font = std::filesystem::path{baked} / "fonts" / "Quicksand-Bold.ttf";
        if (std::filesystem::exists(font)) {
            return font;
        }
    }
    return "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
}

/// A real engine on the headless platform over a scratch content folder, with a virtual clock of
/// 10 ms frames; tests write the content they need and drive frames and pointer events.
class EngineFixture {
public:
    EngineFixture() : contentRoot(UniqueTempFolder("quill-engine")) {
        std::filesystem::create_directories(contentRoot);
        log.SetEcho(false);
    }
    virtual ~EngineFixture() {
        use.reset();
        engine.reset();
        platform.reset();
        std::filesystem::remove_all(contentRoot);
    }

    void WriteContent(const std::string& relative, const std::string& text) {
        const auto path = contentRoot / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }

    /// Makes the engine; call once the content it starts with is written.
    Engine& Start(std::uint64_t seed = 1) {
        HeadlessSettings settings;
        settings.contentDirectory = contentRoot;
        settings.fontFile = TestFontFile();
        platform = std::make_unique<HeadlessPlatform>(settings, log);
        if (preferences != nullptr) {
            platform->UsePreferences(*preferences);
        }
        EngineOptions options;
        options.contentDirectory = contentRoot;
        options.dataDirectory = contentRoot / "data";
        options.seed = seed;
        engine = std::make_unique<Engine>(platform->Ports(), options, log);
        // What the test body does between frames runs as the game would, on this engine.
        use.emplace(engine->GetScheduler());
        // The first frame only starts the clock; every later one is a full step.
        engine->RunFrame();
        return *engine;
    }

    void Frame() {
        platform->FrameClock().Step();
        engine->RunFrame();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Frame();
        }
    }
    void RunFor(Microseconds span) {
        const Microseconds step = platform->FrameClock().FrameStep();
        for (Microseconds done{0}; done < span; done += step) {
            Frame();
        }
    }

    /// A pointer event at a point of the canvas in screen coordinates (from the bottom-left).
    void Pointer(InputEventType type, glm::vec2 screen, int pointerId = 0) {
        const glm::ivec4 viewport = engine->GetScreen().Viewport();
        const glm::ivec2 drawable = engine->GetScreen().DrawableSize();
        const glm::vec2 drawablePixel{screen.x + static_cast<float>(viewport.x),
                                      static_cast<float>(drawable.y) -
                                          (screen.y + static_cast<float>(viewport.y))};
        platform->Window().Push(InputEvent{type, pointerId, drawablePixel});
    }

    Log log;
    std::filesystem::path contentRoot;
    std::unique_ptr<HeadlessPlatform> platform;
    std::unique_ptr<Engine> engine;
    std::optional<Scheduler::Use> use;
    /// Preferences to serve in place of the platform's memory, set before `Start`.
    IPreferences* preferences = nullptr;
};

} // namespace quill::testkit
