/*
 * Builds the desktop services from the settings, keeps them for its own lifetime and hands them
 * out together through Ports. A fixed frame step swaps the real frame clock for a stepping one,
 * and preferences stay in memory unless UsePreferences has named another store by the time Ports
 * is called.
 */
#include "platform/DesktopPlatform.h"

#include "platform/desktop/GlDisplay.h"
#include "platform/desktop/OpenAlAudio.h"
#include "platform/desktop/SdlBrowser.h"
#include "platform/desktop/SdlImageCodec.h"
#include "platform/desktop/SdlWindow.h"
#include "platform/desktop/SteadyFrameClock.h"
#include "platform/desktop/SystemClock.h"
#include "platform/desktop/TtfFontRasterizer.h"
#include "platform/headless/MemoryPreferences.h"
#include "platform/headless/VirtualClocks.h"

#include <SDL.h>

namespace quill {

// The image codec comes first because it decodes the icon the window is created with, and the
// window precedes the display, which is built on it.
DesktopPlatform::DesktopPlatform(const DesktopSettings& settings, Log& log) {
    WindowSettings window;
    window.sizeInPoints = settings.windowSizeInPoints;
    window.offscreen = settings.offscreen;
    _images = std::make_unique<SdlImageCodec>();
    const std::filesystem::path icon = settings.contentDirectory / "icons" / "window.png";
    // A missing icon is passed over in silence; one that exists but cannot be decoded earns a
    // warning, and construction goes on either way.
    if (std::filesystem::exists(icon)) {
        window.icon = _images->Load(icon);
        if (!window.icon) {
            log.Warning("The window's icon {} could not be read; the system's is shown", icon.string());
        }
    }
    _window = std::make_unique<SdlWindow>(window);
    _display = std::make_unique<GlDisplay>(*_window);
    if (settings.fixedFrameStep) {
        _frameClock = std::make_unique<SteppingFrameClock>(*settings.fixedFrameStep);
    } else {
        _frameClock = std::make_unique<SteadyFrameClock>();
    }
    _clock = std::make_unique<SystemClock>();
    _audio = CreateDesktopAudio(log);
    _fonts = std::make_unique<TtfFontRasterizer>(settings.contentDirectory / "fonts" / "Quicksand-Bold.ttf");
    _preferences = std::make_unique<MemoryPreferences>();
    _browser = std::make_unique<SdlBrowser>();
}

// Defined here, where SdlWindow and GlDisplay are complete types, as unique_ptr needs to delete
// them; the header only declares their names.
DesktopPlatform::~DesktopPlatform() = default;

PlatformPorts DesktopPlatform::Ports() {
    return PlatformPorts{
        *_window, *_display, *_frameClock, *_clock,
        *_audio,  *_fonts,   *_images,     _preferencesPort != nullptr ? *_preferencesPort : *_preferences,
        *_browser};
}

bool DesktopPlatform::ShowFatalError(const std::string& text) {
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Quillmoor", text.c_str(), nullptr) == 0;
}

std::filesystem::path DesktopPlatform::DefaultDataDirectory() {
    char* path = SDL_GetPrefPath("Quillmoor", "Quillmoor");
    if (path == nullptr) {
        return std::filesystem::current_path() / "quillmoor-data";
    }
    std::filesystem::path folder{path};
    // The path has its own copy by now, so SDL's buffer can be released.
    SDL_free(path);
    return folder;
}

} // namespace quill
