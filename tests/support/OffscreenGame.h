#pragma once

#include "engine/Engine.h"
#include "platform/DesktopPlatform.h"
#include "platform/desktop/PinnedLibraries.h"
#include "platform/desktop/ScopedEnvironment.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quill::testkit {

/// A real engine on the desktop platform, drawing offscreen with OpenGL ES 3, for tests that check
/// pixels. Error lines of the log are kept in `errors`.
class OffscreenGame {
protected:
    /// Opens the platform and an engine over `content`; gives the reason when no offscreen display can
    /// be made, so that the test can skip.
    std::optional<std::string> OpenOffscreen(const std::filesystem::path& content, glm::ivec2 windowInPoints,
                                             std::optional<Microseconds> frameStep = std::nullopt) {
        environment.Set("SDL_VIDEODRIVER", "offscreen");
        try {
            testing::KeepingLoadedLibraries([&] {
                DesktopSettings settings;
                settings.windowSizeInPoints = windowInPoints;
                settings.contentDirectory = content;
                settings.offscreen = true;
                settings.fixedFrameStep = frameStep;
                platform = std::make_unique<DesktopPlatform>(settings, log);
            });
        } catch (const std::runtime_error& error) {
            return std::string{error.what()};
        }
        log.SetEcho(false);
        log.OnLogReceived.connect([this](LogLevel level, const std::string& text) {
            if (level == LogLevel::Error) {
                errors.push_back(text);
            }
        });
        EngineOptions options;
        options.contentDirectory = content;
        options.dataDirectory = content / "data";
        engine = std::make_unique<Engine>(platform->Ports(), options, log);
        use.emplace(engine->GetScheduler());
        return std::nullopt;
    }

    void CloseOffscreen() {
        use.reset();
        engine.reset();
        platform.reset();
    }

    /// Runs one frame and reads it back, rows from the top.
    Image Draw() {
        engine->RunFrame();
        IDisplay& display = platform->Ports().display;
        display.Render(engine->LastFrame());
        Image frame = display.ReadPixels();
        display.Present();
        return frame;
    }

    testing::ScopedEnvironment environment;
    Log log;
    std::unique_ptr<DesktopPlatform> platform;
    std::unique_ptr<Engine> engine;
    std::optional<Scheduler::Use> use;
    std::vector<std::string> errors;
};

} // namespace quill::testkit
