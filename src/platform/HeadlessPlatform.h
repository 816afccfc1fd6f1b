#pragma once

#include "engine/Engine.h"

#include <chrono>
#include <filesystem>
#include <memory>

namespace quill {

class HeadlessWindow;
class NullDisplay;
class VirtualFrameClock;
class VirtualCalendar;
class SilentAudio;
class MemoryPreferences;
class RecordingBrowser;

struct HeadlessSettings {
    glm::ivec2 drawableSize{1080, 1920};
    std::filesystem::path contentDirectory;
    /// The font; by default the one baked into the content folder.
    std::filesystem::path fontFile;
    Microseconds frameStep{10'000};
    std::chrono::system_clock::time_point calendarStart{
        std::chrono::sys_days{std::chrono::year{2026} / 1 / 1}};
};

/// The game's ports with no screen, sound card or real time: frames take no time, the clocks move
/// only as the loop does, and input comes from whoever pushes it.
class HeadlessPlatform {
public:
    HeadlessPlatform(const HeadlessSettings& settings, Log& log);
    ~HeadlessPlatform();
    HeadlessPlatform(const HeadlessPlatform&) = delete;
    HeadlessPlatform& operator=(const HeadlessPlatform&) = delete;

    PlatformPorts Ports();
    /// Serves preferences from elsewhere (the local backend's store) instead of memory.
    void UsePreferences(IPreferences& preferences) { _preferencesPort = &preferences; }

    HeadlessWindow& Window() { return *_window; }
    NullDisplay& Display() { return *_display; }
    VirtualFrameClock& FrameClock() { return *_frameClock; }
    VirtualCalendar& Calendar() { return *_calendar; }
    MemoryPreferences& Preferences() { return *_preferences; }
    RecordingBrowser& Browser() { return *_browser; }

private:
    IPreferences* _preferencesPort = nullptr;
    std::unique_ptr<HeadlessWindow> _window;
    std::unique_ptr<NullDisplay> _display;
    std::unique_ptr<VirtualFrameClock> _frameClock;
    std::unique_ptr<VirtualCalendar> _calendar;
    std::unique_ptr<SilentAudio> _audio;
    std::unique_ptr<IFontRasterizer> _fonts;
    std::unique_ptr<IImageCodec> _images;
    std::unique_ptr<MemoryPreferences> _preferences;
    std::unique_ptr<RecordingBrowser> _browser;
};

} // namespace quill
