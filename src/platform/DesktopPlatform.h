#pragma once

#include "engine/Engine.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace quill {

class SdlWindow;
class GlDisplay;

struct DesktopSettings {
    glm::ivec2 windowSizeInPoints{540, 960};
    std::filesystem::path contentDirectory;
    /// Draws into an invisible surface, for tools that read the pixels back.
    bool offscreen = false;
    /// Frames that each take exactly this long, whatever the machine does; for tools and tests.
    std::optional<Microseconds> fixedFrameStep;
};

/// The game's ports on a desktop: an SDL window with OpenGL ES 3, OpenAL sound, the system clocks.
/// Construction throws `std::runtime_error` with one line when there is no display or no OpenGL ES 3.
class DesktopPlatform {
public:
    DesktopPlatform(const DesktopSettings& settings, Log& log);
    ~DesktopPlatform();
    DesktopPlatform(const DesktopPlatform&) = delete;
    DesktopPlatform& operator=(const DesktopPlatform&) = delete;

    PlatformPorts Ports();
    /// Serves preferences from elsewhere (the local backend's store) instead of memory.
    void UsePreferences(IPreferences& preferences) { _preferencesPort = &preferences; }

    /// Tells the player something that stops the game, in a dialog over the window; false when no
    /// dialog could be shown (the caller prints it as well).
    bool ShowFatalError(const std::string& text);

    /// Where a player's saves go when no folder is given.
    static std::filesystem::path DefaultDataDirectory();

private:
    IPreferences* _preferencesPort = nullptr;
    std::unique_ptr<SdlWindow> _window;
    std::unique_ptr<GlDisplay> _display;
    std::unique_ptr<IFrameClock> _frameClock;
    std::unique_ptr<IClock> _clock;
    std::unique_ptr<IAudio> _audio;
    std::unique_ptr<IFontRasterizer> _fonts;
    std::unique_ptr<IImageCodec> _images;
    std::unique_ptr<IPreferences> _preferences;
    std::unique_ptr<IBrowser> _browser;
};

} // namespace quill
